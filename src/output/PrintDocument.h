#pragma once

#include "PrintGrid.h"
#include "PrintLayout.h"
#include "WorksheetOptions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Puzzle;

// A printable document of one puzzle or many: each puzzle added is laid out
// (its puzzle page, then its solution page) under a header and footer of its
// own, after the puzzles added before it, and the whole document renders as
// one PDF. The order of the pages is chosen when it renders.
class PrintDocument
{
public:
    enum class PageOrder {
        PuzzleByPuzzle, // every page of the first puzzle, then of the next, and so on
        // The first page of every puzzle, then the second of every puzzle, and
        // so on. The pages are numbered through the document ("página k de
        // n"), and the footer of puzzle k's pages says "Sopa k" on its first
        // and "Solução da sopa k" on the others, so a loose sheet finds its match.
        PageByPage,
    };

    // `author` goes into the document's author and creator fields, `title`
    // (when not empty) into its title.
    explicit PrintDocument(QString author, QString title = QString());

    // What the print grid of a puzzle is laid out from: the numbered board,
    // the word list, the sorted solution lines and the answer key, page 1 as
    // `worksheet` asks; `clues` are the word list's clues, in its order, when
    // `worksheet.clues` is set. It holds copies, so it outlives the puzzle.
    static PrintLayout::Input layoutInput(const Puzzle &puzzle, const WorksheetOptions &worksheet = {},
                                          const QStringList &clues = {});
    // The print grid laid out from layoutInput().
    static PrintGrid layout(const Puzzle &puzzle, const WorksheetOptions &worksheet = {},
                            const QStringList &clues = {});

    // Adds a laid-out puzzle. The header's lines are separated by "\r\n" or "\n".
    void add(PrintGrid grid, const QString &header, const QString &footer);
    // Adds a puzzle laid out from `input` only while its pages are drawn: a
    // grid takes far more memory than the pages it gives, so a document of
    // many puzzles keeps their inputs instead.
    void addToLayOut(PrintLayout::Input input, const QString &header, const QString &footer);

    int puzzleCount() const { return int(m_puzzles.size()); }
    // The PDF file's bytes, or an empty array when cairo fails.
    QByteArray render(PageOrder order = PageOrder::PuzzleByPuzzle) const;

private:
    struct Laid
    {
        std::function<PrintGrid()> grid; // gives the same grid at every call
        QString header;
        QString footer;
        int pageCount = 0;
    };
    // One page of the document: page `index` of puzzle `puzzle`.
    struct Slot
    {
        int puzzle = 0;
        int index = 0;
        QString number; // empty: the puzzle's own page number
        QString label;
    };
    QList<Slot> plan(PageOrder order) const;

    QString m_author;
    QString m_title;
    QList<Laid> m_puzzles;
};
