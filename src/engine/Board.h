#pragma once

#include "TSquare.h"

#include <QList>

// The puzzle board: hsize columns by vsize rows of playing area, inside a
// frame one cell wide. Cells are addressed (column, row) with the playing
// area at 1..hsize, 1..vsize; the frame is column/row 0 and hsize+1/vsize+1.
class Board
{
public:
    // Drops the old contents and allocates a blank board of the given size.
    // Sizes below 0 are treated as 0.
    void allocate(int hsize, int vsize);

    int hsize() const { return m_hsize; }
    int vsize() const { return m_vsize; }

    // Precondition: 0 <= c <= hsize+1 and 0 <= r <= vsize+1.
    TSquare &at(int c, int r) { return m_cells[index(c, r)]; }
    const TSquare &at(int c, int r) const { return m_cells[index(c, r)]; }
    QChar ch(int c, int r) const { return at(c, r).ch; }

    // Distance between two cells of the same row in neighbouring columns.
    qsizetype columnStride() const { return m_vsize + 2; }

    bool inPlayingArea(int c, int r) const { return c >= 1 && c <= m_hsize && r >= 1 && r <= m_vsize; }

private:
    qsizetype index(int c, int r) const { return qsizetype(c) * (m_vsize + 2) + r; }

    int m_hsize = 0;
    int m_vsize = 0;
    QList<TSquare> m_cells;
};
