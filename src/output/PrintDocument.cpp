#include "PrintDocument.h"

#include "PdfExporter.h"
#include "PrintLayout.h"
#include "engine/Puzzle.h"
#include "view/SolutionTables.h"

#include <algorithm>

PrintDocument::PrintDocument(QString author, QString title) : m_author(std::move(author)), m_title(std::move(title))
{
}

PrintGrid PrintDocument::layout(const Puzzle &puzzle, const WorksheetOptions &worksheet, const QStringList &clues)
{
    const Board &board = puzzle.board();
    SolutionTables tables;
    tables.BuildSolutionTables(puzzle.wordcount(), puzzle.result());
    PrintLayout::Input in;
    in.H = board.hsize();
    in.V = board.vsize();
    in.cellText = [&board](int c, int r) { return QString(board.ch(c + 1, r + 1)); };
    in.wordList = puzzle.wordList();
    in.solutionLines = tables.sgSol();
    in.N = puzzle.wordcount();
    in.placements = puzzle.Usedwords();
    in.options = worksheet;
    in.clues = clues;
    PrintGrid grid;
    PrintLayout::FillPrintGrid(grid, in);
    return grid;
}

void PrintDocument::add(PrintGrid grid, const QString &header, const QString &footer)
{
    const int pageCount = PdfExporter::pageCount(grid);
    m_puzzles.append(Laid{std::move(grid), header, footer, pageCount});
}

QList<PrintPage> PrintDocument::pages(PageOrder order) const
{
    QList<PrintPage> out;
    auto pageOf = [](const Laid &laid, int index) { return PrintPage{&laid.grid, index, laid.header, laid.footer}; };
    switch (order) {
    case PageOrder::PuzzleByPuzzle:
        for (const Laid &laid : m_puzzles)
            for (int i = 0; i < laid.pageCount; ++i)
                out.append(pageOf(laid, i));
        break;
    case PageOrder::PageByPage: {
        int most = 0;
        for (const Laid &laid : m_puzzles)
            most = std::max(most, laid.pageCount);
        for (int i = 0; i < most; ++i)
            for (const Laid &laid : m_puzzles)
                if (i < laid.pageCount)
                    out.append(pageOf(laid, i));
        break;
    }
    }
    return out;
}

QByteArray PrintDocument::render(PageOrder order) const
{
    return PdfExporter::renderPages(pages(order), m_author, m_title);
}
