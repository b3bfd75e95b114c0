#include "PrintLayout.h"

#include "PdfExporter.h"

#include <algorithm>
#include <cmath>

namespace {
const QColor Silver(192, 192, 192);
constexpr int ListRowHeight = 16;
const QString NameLine = QStringLiteral("Nome: ________  Turma: ______  Data: ____________");
// A large board is drawn for boards of up to this many columns and rows.
constexpr int LargeBoardMost = 15;
} // namespace

void PrintLayout::FillPrintGrid(PrintGrid &grid, const Input &in)
{
    const WorksheetOptions &options = in.options;
    const int off = (PrintGrid::Columns - in.H) / 2;
    const int top = options.nameLine ? 1 : 0; // the row of the column numbers
    grid.clear();

    if (options.nameLine) {
        grid.merge(2, 0, 24, 1);
        grid.setCellText(2, 0, NameLine);
    }

    PrintGrid::AnswerKey key;
    key.columns = in.H;
    key.rows = in.V;
    for (int y = 1; y <= in.V; ++y)
        for (int x = 1; x <= in.H; ++x)
            key.letters.append(in.cellText(x - 1, y - 1));
    for (const TUsed &u : in.placements) {
        const int d = ordinal(u.direction);
        key.words.append(PrintGrid::KeyWord{u.start, QPoint(xoffset[d], yoffset[d]), int(u.word.size())});
    }
    grid.setAnswerKey(key);

    // Word list: three columns of 8 cells; the first columns take the remainder.
    // Given as clues, the list keeps its rows and the clues are drawn over them.
    const int q = in.N / 3;
    const int rem = in.N % 3;
    const int listCounts[3] = {q + (rem >= 1 ? 1 : 0), q + (rem >= 2 ? 1 : 0), q};
    const int listBases[3] = {2, 10, 18};
    const int listRow = top + in.V + 2;
    PrintGrid::ClueList clues;
    clues.row = listRow;
    int i = 0;
    for (int col = 0; col < 3; ++col) {
        PrintGrid::ClueColumn clueColumn{listBases[col], 8, {}};
        for (int j = 0; j < listCounts[col]; ++j) {
            const int r = listRow + j;
            grid.setRowHeight(r, ListRowHeight);
            grid.merge(listBases[col], r, 8, 1);
            const QString word = in.wordList.value(i);
            if (options.clues) {
                const QString clue = in.clues.value(i);
                clueColumn.entries.append(clue.isEmpty() ? word : clue);
            } else {
                grid.setCellText(listBases[col], r, word);
            }
            ++i;
        }
        if (!clueColumn.entries.isEmpty())
            clues.columns.append(clueColumn);
    }
    grid.setClueList(clues);

    // Solution: two columns of 12 cells, the first with the larger half.
    const int solutionCounts[2] = {in.N - in.N / 2, in.N / 2};
    const int solutionBases[2] = {2, 15};
    i = 0;
    for (int col = 0; col < 2; ++col) {
        for (int j = 0; j < solutionCounts[col]; ++j) {
            const int r = SolutionRow + j;
            grid.setRowHeight(r, ListRowHeight);
            grid.merge(solutionBases[col], r, 12, 1);
            grid.setCellText(solutionBases[col], r, in.solutionLines.value(i));
            ++i;
        }
    }

    // A large board: its cells as large as the grid's width and page 1 allow
    // beside the name line, the empty row under the board and the list. Page
    // 1 keeps the height it has with the page's own cells, so that page 2
    // keeps its rows where they are: the empty rows between the list and the
    // solution give up what the board takes more.
    if (options.large && in.H <= LargeBoardMost && in.V <= LargeBoardMost) {
        const QList<int> pages = PdfExporter::rowPages(grid);
        int pageOne = 0;
        int firstOnPageTwo = 0;
        for (; pages[firstOnPageTwo] == 0; ++firstOnPageTwo)
            pageOne += grid.rowHeight(firstOnPageTwo);
        const double listHeight = std::max(double(listCounts[0] * ListRowHeight),
                                           clues.columns.isEmpty() ? 0.0 : PdfExporter::clueListHeight(clues));
        const double others = (top + 1) * PrintGrid::CellSize + listHeight;
        const double width = double(PrintGrid::Columns) * PrintGrid::CellSize;
        const int cell = int(std::floor(std::min(width / (in.H + 1), (pageOne - others) / (in.V + 1))));
        if (cell > PrintGrid::CellSize) {
            for (int r = top; r <= top + in.V; ++r)
                grid.setRowHeight(r, cell);
            const int firstEmpty = listRow + listCounts[0];
            int taken = 0;
            for (int r = 0; r < firstEmpty; ++r)
                taken += grid.rowHeight(r);
            // Page 1 holds at least 41 rows, and such a board and its list fewer.
            const int empties = firstOnPageTwo - firstEmpty;
            Q_ASSERT(empties > 0);
            const int left = pageOne - taken;
            for (int r = firstEmpty; r < firstOnPageTwo; ++r)
                grid.setRowHeight(r, left / empties + (r == firstOnPageTwo - 1 ? left % empties : 0));
            grid.setLargeBoard(PrintGrid::LargeBoard{top, cell});
            return;
        }
    }

    for (int x = 1; x <= in.H; ++x) {
        grid.setCellText(off + x, top, QString::number(x));
        grid.setCellColor(off + x, top, Silver);
    }
    for (int y = 1; y <= in.V; ++y) {
        grid.setCellText(off, top + y, QString::number(y));
        grid.setCellColor(off, top + y, Silver);
    }
    for (int x = 1; x <= in.H; ++x)
        for (int y = 1; y <= in.V; ++y)
            grid.setCellText(off + x, top + y, key.letter(x, y));
}
