#pragma once

#include "Board.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

// A plain search of a finished board, independent of the generator's own
// searches: each word is looked for from every cell holding its first letter
// in each of the eight directions, letter by letter. A reading is a set of
// cells: a palindrome read both ways over the same cells is one reading.
class BoardSearch
{
public:
    // Indexes the cells of the playing area by their letter.
    explicit BoardSearch(const Board &board);

    // The number of different sets of cells that read `word` forwards in one
    // of the eight directions. Precondition: the word is not empty and
    // holds no blank; the frame of the board is blank.
    int readings(const QString &word) const;

    // The positions in `words` of the words that do not read exactly once.
    std::vector<int> notReadOnce(const QStringList &words) const;

private:
    const Board &m_board;
    // The cells in the order of the low byte of their letter: those of low
    // byte b are m_cells[m_first[b]] to m_cells[m_first[b + 1] - 1].
    struct Cell
    {
        int here; // index of the cell on the board
        short x;
        short y;
    };
    std::vector<Cell> m_cells;
    std::array<int, 257> m_first;
    mutable std::vector<std::pair<int, int>> m_found; // scratch of readings()
};
