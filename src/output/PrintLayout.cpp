/*
 * Turns a puzzle into grid cells in one pass: numbered board, answer key, word list, then solution
 * lines. The grid is cleared first, since each step sets only the cells it needs.
 */
#include "PrintLayout.h"

namespace {
const QColor Silver(192, 192, 192);
// At most 20 list rows shrink from 18 to 16, so rows 0 to 43 take at least 44 * 18 - 20 * 2 = 752
// points. A page holds 842 - 50 - 50 = 742, which pushes the solution to the second page.
constexpr int ListRowHeight = 16;
} // namespace

void PrintLayout::FillPrintGrid(PrintGrid &grid, const Input &in)
{
    // Column off holds the row numbers and the letters start one further right. With H = 20, off
    // is 4 and the letters fill columns 5 to 24.
    const int off = (PrintGrid::Columns - in.H) / 2;
    grid.clear();

    for (int x = 1; x <= in.H; ++x) {
        grid.setCellText(off + x, 0, QString::number(x));
        grid.setCellColor(off + x, 0, Silver);
    }
    for (int y = 1; y <= in.V; ++y) {
        grid.setCellText(off, y, QString::number(y));
        grid.setCellColor(off, y, Silver);
    }
    PrintGrid::AnswerKey key;
    key.columns = in.H;
    key.rows = in.V;
    // Row by row, the order AnswerKey::letter computes its index from; the board cells below are
    // read back through it.
    for (int y = 1; y <= in.V; ++y)
        for (int x = 1; x <= in.H; ++x)
            key.letters.append(in.cellText(x - 1, y - 1));
    for (int x = 1; x <= in.H; ++x)
        for (int y = 1; y <= in.V; ++y)
            grid.setCellText(off + x, y, key.letter(x, y));
    for (const TUsed &u : in.placements) {
        const int d = ordinal(u.direction);
        key.words.append(PrintGrid::KeyWord{u.start, QPoint(xoffset[d], yoffset[d]), int(u.word.size())});
    }
    grid.setAnswerKey(key);

    // Word list: three columns of 8 cells; the first columns take the remainder.
    const int q = in.N / 3;
    const int rem = in.N % 3;
    // With N = 20, q is 6 and rem is 2, giving 7, 7 and 6 lines.
    const int listCounts[3] = {q + (rem >= 1 ? 1 : 0), q + (rem >= 2 ? 1 : 0), q};
    const int listBases[3] = {2, 10, 18};
    int i = 0;
    for (int col = 0; col < 3; ++col) {
        for (int j = 0; j < listCounts[col]; ++j) {
            // Row V + 1 stays blank. The largest case, V = 20 and N = 60, uses rows 22 to 41 and
            // so ends above SolutionRow.
            const int r = in.V + 2 + j;
            grid.setRowHeight(r, ListRowHeight);
            grid.merge(listBases[col], r, 8, 1);
            // A list shorter than N leaves the cell empty, since value returns an empty string
            // past the end.
            grid.setCellText(listBases[col], r, in.wordList.value(i));
            ++i;
        }
    }

    // Solution: two columns of 12 cells, the first with the larger half.
    const int solutionCounts[2] = {in.N - in.N / 2, in.N / 2};
    const int solutionBases[2] = {2, 15};
    i = 0;
    for (int col = 0; col < 2; ++col) {
        for (int j = 0; j < solutionCounts[col]; ++j) {
            // With N = 60 each column has 30 lines, ending at row 73 of the grid's 80.
            const int r = SolutionRow + j;
            grid.setRowHeight(r, ListRowHeight);
            grid.merge(solutionBases[col], r, 12, 1);
            grid.setCellText(solutionBases[col], r, in.solutionLines.value(i));
            ++i;
        }
    }
}
