#pragma once

#include "PrintGrid.h"
#include "PrintPage.h"
#include "WorksheetOptions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
        PageByPage,     // the first page of every puzzle, then the second of every puzzle, and so on
    };

    // `author` goes into the document's author and creator fields, `title`
    // (when not empty) into its title.
    explicit PrintDocument(QString author, QString title = QString());

    // The print grid of a puzzle: the numbered board, the word list, the
    // sorted solution lines and the answer key, page 1 as `worksheet` asks;
    // `clues` are the word list's clues, in its order, when
    // `worksheet.clues` is set.
    static PrintGrid layout(const Puzzle &puzzle, const WorksheetOptions &worksheet = {},
                            const QStringList &clues = {});

    // Adds a laid-out puzzle. The header's lines are separated by "\r\n" or "\n".
    void add(PrintGrid grid, const QString &header, const QString &footer);

    int puzzleCount() const { return int(m_puzzles.size()); }
    const PrintGrid &grid(int puzzle) const { return m_puzzles[puzzle].grid; }
    // Every page of the document, in `order`.
    QList<PrintPage> pages(PageOrder order) const;
    // The PDF file's bytes, or an empty array when cairo fails.
    QByteArray render(PageOrder order = PageOrder::PuzzleByPuzzle) const;

private:
    struct Laid
    {
        PrintGrid grid;
        QString header;
        QString footer;
        int pageCount = 0;
    };

    QString m_author;
    QString m_title;
    QList<Laid> m_puzzles;
};
