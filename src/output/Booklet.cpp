/*
 * Holds each puzzle's layout input and header until save() turns them, in the order added, into
 * one document.
 */
#include "Booklet.h"

#include "AuthorCredit.h"

void Booklet::add(const PuzzleSaver &saver, const Puzzle &puzzle, const QString &themekey)
{
    if (m_puzzles.isEmpty())
        m_title = PuzzleSaver::documentTitle(themekey);
    m_puzzles.append(Kept{saver.layoutInput(puzzle), PuzzleSaver::header(themekey)});
}

PuzzleSaver::Result Booklet::save(PuzzleSaver &saver, const QString &folder) const
{
    // The name is known only inside saveDocument, so the document is built in a callback that
    // receives it for the footers.
    return saver.saveDocument(
        folder,
        [this](const QString &filename) {
            PrintDocument document(authorCredit(), m_title);
            for (const Kept &kept : m_puzzles)
                document.addToLayOut(kept.input, kept.header, PuzzleSaver::footer(filename));
            return document;
        },
        PrintDocument::PageOrder::PageByPage);
}
