#include "BoardCellDelegate.h"

#include "engine/Board.h"
#include "platform/SystemFonts.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>

const QColor BoardCellDelegate::NormalFill(255, 255, 255);
const QColor BoardCellDelegate::HighlightFill(0, 255, 0);
const QColor BoardCellDelegate::FocusFrame(0x1f, 0x5f, 0x9f);

BoardCellDelegate::BoardCellDelegate(const Board &board, const bool &showdata, const bool &highlightmode,
                                     QObject *parent)
    : QStyledItemDelegate(parent), m_board(board), m_showdata(showdata), m_highlightmode(highlightmode)
{
}

SystemFonts::CellFont BoardCellDelegate::letterFont(const QPainter *painter, bool bold) const
{
    // Measured once per resolution: the face does not change while the window lives.
    const int cellHeight = painter->device()->logicalDpiY() * 10 / 72;
    if (cellHeight != m_letterFont.height)
        m_letterFont = SystemFonts::withCellHeight(SystemFonts::tahoma(13), cellHeight);
    SystemFonts::CellFont f = m_letterFont;
    f.font.setBold(bold);
    return f;
}

void BoardCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    BoardGridDrawCell(painter, option.rect, index);
    if (option.state & QStyle::State_HasFocus) {
        // Two pixels inside the cell, clear of the letter's ink.
        painter->save();
        painter->setPen(QPen(FocusFrame, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

void BoardCellDelegate::BoardGridDrawCell(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    if (m_highlightmode) {
        painter->fillRect(rect, HighlightFill);
        const SystemFonts::CellFont f = letterFont(painter, true);
        painter->setFont(f.font);
        painter->setPen(Qt::black);
        // The letter's cell starts 5 pixels in from the corner. It is clipped
        // to the grid cell, not to the 12-pixel square inside the inset: that
        // square is smaller than the letter's cell and would cut off accents
        // and cedillas.
        painter->setClipRect(rect);
        painter->drawText(QPoint(rect.left() + 5, rect.top() + 5 + f.ascent), text);
    } else {
        fillCanvascell(painter, index.column(), index.row(), rect, text);
    }
    painter->restore();
}

void BoardCellDelegate::fillCanvascell(QPainter *painter, int acol, int arow, const QRect &rect,
                                       const QString &cell) const
{
    const SystemFonts::CellFont f = letterFont(painter, false);
    painter->setFont(f.font);
    painter->fillRect(rect, NormalFill);
    if (!m_showdata || !m_board.inPlayingArea(acol + 1, arow + 1))
        return;
    // The letter's cell, as wide as the text measured and as high as the
    // font's cell, is centred in the grid cell and then moved 2 pixels right
    // and down; truncating halves as integer division does.
    const int w = QFontMetrics(f.font).horizontalAdvance(cell);
    const int x = rect.left() + (rect.width() - w) / 2 + 2;
    const int y = rect.top() + (rect.height() - f.height) / 2 + 2;
    painter->setPen(Qt::black);
    painter->drawText(QPoint(x, y + f.ascent), QString(m_board.ch(acol + 1, arow + 1)));
}
