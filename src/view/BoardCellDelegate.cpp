/*
 * Paints one board cell at a time in one of two styles, chosen by the highlight flag at the moment
 * of painting. Highlighted cells show the model's text in bold on green; the others go through
 * fillCanvascell(), which takes the letter from the board.
 */
#include "BoardCellDelegate.h"

#include "engine/Board.h"
#include "shell/SystemFonts.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

const QColor BoardCellDelegate::NormalFill(255, 255, 255);
const QColor BoardCellDelegate::HighlightFill(0, 255, 0);

BoardCellDelegate::BoardCellDelegate(const Board &board, const bool &showdata, const bool &highlightmode,
                                     QObject *parent)
    : QStyledItemDelegate(parent), m_board(board), m_showdata(showdata), m_highlightmode(highlightmode)
{
}

// Just the rectangle is taken from the option, so selection and focus leave no mark on the cell.
void BoardCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    BoardGridDrawCell(painter, option.rect, index);
}

void BoardCellDelegate::BoardGridDrawCell(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    if (m_highlightmode) {
        painter->fillRect(rect, HighlightFill);
        // Ten points in pixels at the device's resolution, rounded down: 96 dpi gives 960 / 72 =
        // 13.
        painter->setFont(SystemFonts::tahoma(painter->device()->logicalDpiY() * 10 / 72, true));
        painter->setPen(Qt::black);
        const QRect inner = rect.adjusted(5, 5, -5, -5);
        // The clip lasts until the restore() below; without that, later cells would be cut to this
        // one's area.
        painter->setClipRect(inner);
        painter->drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    } else {
        fillCanvascell(painter, index.column(), index.row(), rect, text);
    }
    painter->restore();
}

void BoardCellDelegate::fillCanvascell(QPainter *painter, int acol, int arow, const QRect &rect,
                                       const QString &cell) const
{
    const QFont font = SystemFonts::tahoma(painter->device()->logicalDpiY() * 10 / 72);
    painter->setFont(font);
    // The fill comes before the early return, so cells outside the playing area are still painted
    // white.
    painter->fillRect(rect, NormalFill);
    // The grid counts from 0 and the board from 1, hence the + 1 on both.
    if (!m_showdata || !m_board.inPlayingArea(acol + 1, arow + 1))
        return;
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(cell);
    const int h = fm.height();
    // In a cell 24 wide, a letter 9 wide starts at 15 / 2 + 2 = 9 from the left.
    const int x = rect.left() + (rect.width() - w) / 2 + 2;
    const int y = rect.top() + (rect.height() - h) / 2 + 2;
    painter->setPen(Qt::black);
    // drawText() at a point expects the baseline, so the ascent is added to the top edge.
    painter->drawText(QPoint(x, y + fm.ascent()), QString(m_board.ch(acol + 1, arow + 1)));
}
