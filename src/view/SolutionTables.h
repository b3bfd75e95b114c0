#pragma once

#include "engine/GeneratedPuzzle.h"

#include <QList>
#include <QPoint>
#include <QStringList>

// The two hidden tables a generation leaves, row i of each belonging to
// line i of the sorted word list: the solution lines (for the printed
// solution page) and the placements split into word, column, row and
// direction (for marking a word on the board).
class SolutionTables
{
public:
    static constexpr int PlacementRows = 60;
    static constexpr int PlacementColumns = 5;

    SolutionTables();

    // Rebuilds both tables. The solution table gets maxWords rows (at least
    // one); rows past the puzzle's word count are empty.
    // Precondition: the puzzle holds at most PlacementRows words.
    void BuildSolutionTables(int maxWords, const GeneratedPuzzle &puzzle);

    const QStringList &sgSol() const { return m_sgSol; }
    const QList<QStringList> &sgx() const { return m_sgx; }

    // The grid cells (column, row, counted from 0) of the word in placement
    // row `row`; empty when the row holds no usable placement.
    QList<QPoint> placementCells(int row) const;

private:
    QStringList m_sgSol;
    QList<QStringList> m_sgx;
};
