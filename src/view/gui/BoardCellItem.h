#pragma once

#include <QTableWidgetItem>

class Board;

// A cell of the board grid. Besides the text the grid paints in the
// highlight style, it tells assistive technology the letter the board model
// holds for it, with its column and row counted from 1: the cell's text can
// keep the letters of an earlier puzzle after a size change, while the
// screen shows the board model.
class BoardCellItem : public QTableWidgetItem
{
public:
    // The board and the flag are read whenever the cell is asked; they must outlive the item.
    BoardCellItem(const Board &board, const bool &showdata);

    QVariant data(int role) const override;
    // A new, empty cell of the same board: the grid makes its cells from a prototype.
    QTableWidgetItem *clone() const override;

private:
    const Board &m_board;
    const bool &m_showdata;
};
