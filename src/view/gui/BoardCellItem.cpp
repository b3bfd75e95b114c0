/*
 * Answers the two accessibility roles from the board model and the show flag, and leaves all other
 * roles to the data stored in the item.
 */
#include "BoardCellItem.h"

#include "engine/Board.h"

BoardCellItem::BoardCellItem(const Board &board, const bool &showdata) : m_board(board), m_showdata(showdata)
{
}

QVariant BoardCellItem::data(int role) const
{
    if (role != Qt::AccessibleTextRole && role != Qt::AccessibleDescriptionRole)
        return QTableWidgetItem::data(role);
    const int c = column() + 1;
    const int r = row() + 1;
    if (role == Qt::AccessibleDescriptionRole)
        return QStringLiteral("Coluna %1, linha %2").arg(c).arg(r);
    // ch() is asked only for cells inside the playing area; a cell outside it reads as "vazia".
    const QChar letter = m_showdata && m_board.inPlayingArea(c, r) ? m_board.ch(c, r) : QChar(u' ');
    // An empty name would make the reader fall back on the cell's text.
    return letter == u' ' ? QStringLiteral("vazia") : QString(letter);
}

QTableWidgetItem *BoardCellItem::clone() const
{
    return new BoardCellItem(m_board, m_showdata);
}
