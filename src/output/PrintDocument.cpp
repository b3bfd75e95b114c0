/*
 * Collects puzzles with their headers and footers and renders them as one PDF. Each entry holds a
 * function that yields its grid, together with the page count taken when it was added, so plan()
 * can order the pages without touching a grid. render() then fetches grids one at a time as
 * PdfExporter asks for pages.
 */
#include "PrintDocument.h"

#include "PdfExporter.h"
#include "PrintLayout.h"
#include "engine/Puzzle.h"
#include "view/SolutionTables.h"

#include <algorithm>

PrintDocument::PrintDocument(QString author, QString title) : m_author(std::move(author)), m_title(std::move(title))
{
}

PrintLayout::Input PrintDocument::layoutInput(const Puzzle &puzzle, const WorksheetOptions &worksheet,
                                              const QStringList &clues)
{
    const Board &board = puzzle.board();
    SolutionTables tables;
    // The tables have to be built before sgSol() is read below.
    tables.BuildSolutionTables(puzzle.wordcount(), puzzle.result());
    PrintLayout::Input in;
    in.H = board.hsize();
    in.V = board.vsize();
    QString letters; // row by row
    letters.reserve(in.H * in.V);
    for (int r = 1; r <= in.V; ++r)
        for (int c = 1; c <= in.H; ++c)
            letters += board.ch(c, r);
    // The board counts from 1, this function from 0: with H = 10, c = 3 and r = 2 read
    // letters[23], which came from board.ch(4, 3). It holds its own copy of the letters and the
    // width, so it does not refer back to the board.
    in.cellText = [letters, H = in.H](int c, int r) { return QString(letters[qsizetype(r) * H + c]); };
    in.wordList = puzzle.wordList();
    in.solutionLines = tables.sgSol();
    in.N = puzzle.wordcount();
    in.placements = puzzle.Usedwords();
    in.options = worksheet;
    in.clues = clues;
    return in;
}

PrintGrid PrintDocument::layout(const Puzzle &puzzle, const WorksheetOptions &worksheet, const QStringList &clues)
{
    PrintGrid grid;
    PrintLayout::FillPrintGrid(grid, layoutInput(puzzle, worksheet, clues));
    return grid;
}

void PrintDocument::add(PrintGrid grid, const QString &header, const QString &footer)
{
    // Counted before the grid is moved into the function below.
    const int pageCount = PdfExporter::pageCount(grid);
    // The copies handed out share the grid's cells.
    m_puzzles.append(Laid{[grid = std::move(grid)] { return grid; }, header, footer, pageCount});
}

// Keeps the input instead of the grid, which saves memory at the cost of laying the puzzle out
// again in render().
void PrintDocument::addToLayOut(PrintLayout::Input input, const QString &header, const QString &footer)
{
    auto grid = [input = std::move(input)] {
        PrintGrid g;
        PrintLayout::FillPrintGrid(g, input);
        return g;
    };
    // This grid is made only to be counted and is then dropped. The count stays right as long as
    // the same input lays out to the same pages.
    const int pageCount = PdfExporter::pageCount(grid());
    m_puzzles.append(Laid{std::move(grid), header, footer, pageCount});
}

// For puzzles of 2 and 1 pages, PuzzleByPuzzle gives (0,0), (0,1), (1,0) as (puzzle, page), and
// PageByPage gives (0,0), (1,0), (0,1). Shorter puzzles drop out of the later rounds.
QList<PrintDocument::Slot> PrintDocument::plan(PageOrder order) const
{
    QList<Slot> out;
    switch (order) {
    case PageOrder::PuzzleByPuzzle:
        for (int k = 0; k < int(m_puzzles.size()); ++k)
            for (int i = 0; i < m_puzzles[k].pageCount; ++i)
                out.append(Slot{k, i, QString(), QString()});
        break;
    case PageOrder::PageByPage: {
        int most = 0;
        for (const Laid &laid : m_puzzles)
            most = std::max(most, laid.pageCount);
        for (int i = 0; i < most; ++i)
            for (int k = 0; k < int(m_puzzles.size()); ++k)
                if (i < m_puzzles[k].pageCount) {
                    // A puzzle's pages lie apart here: each says whose page it is.
                    const QString label =
                        (i == 0 ? QStringLiteral("Sopa %1") : QStringLiteral("Solução da sopa %1")).arg(k + 1);
                    // The number is left empty until the total is known.
                    out.append(Slot{k, i, QString(), label});
                }
        // And the pages are numbered through the whole document.
        for (qsizetype n = 0; n < out.size(); ++n)
            out[n].number = QStringLiteral("página %1 de %2").arg(n + 1).arg(out.size());
        break;
    }
    }
    return out;
}

QByteArray PrintDocument::render(PageOrder order) const
{
    const QList<Slot> pages = plan(order);
    // One grid at a time: the current puzzle's, laid out again when the next
    // page belongs to another puzzle.
    int current = -1;
    // Lives outside the callback because each page points to it. Replacing it on a later call is
    // allowed, since renderPages() needs a page's grid only until it asks for the next.
    PrintGrid grid;
    return PdfExporter::renderPages(
        int(pages.size()),
        [&](int n) {
            const Slot &slot = pages[n];
            const Laid &laid = m_puzzles[slot.puzzle];
            // Two puzzles of two pages each are fetched twice in all when kept together, but four
            // times when their pages alternate.
            if (slot.puzzle != current) {
                grid = laid.grid();
                current = slot.puzzle;
            }
            PrintPage page;
            page.grid = &grid;
            page.index = slot.index;
            page.header = laid.header;
            page.footer = laid.footer;
            page.number = slot.number;
            page.label = slot.label;
            return page;
        },
        m_author, m_title);
}
