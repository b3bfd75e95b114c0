/*
 * Allocates the blank cells: 20 by 10 takes 22 * 12 = 264, frame included.
 */
#include "Board.h"

#include <algorithm>

void Board::allocate(int hsize, int vsize)
{
    m_hsize = std::max(hsize, 0);
    m_vsize = std::max(vsize, 0);
    m_cells = QList<TSquare>(qsizetype(m_hsize + 2) * (m_vsize + 2), TSquare{});
}
