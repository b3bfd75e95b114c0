#pragma once

#include "platform/SystemFonts.h"

#include <QStyledItemDelegate>

class Board;

// Paints the board cells. Normal style: the board model's letter centred on
// white. Highlight style (while the highlight flag is set): the cell's own
// text in bold on bright green. The selection is never drawn; the cell that
// has the keyboard focus gets a frame, in either style.
class BoardCellDelegate : public QStyledItemDelegate
{
public:
    // The delegate reads the three objects at paint time; they must outlive it.
    BoardCellDelegate(const Board &board, const bool &showdata, const bool &highlightmode, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static const QColor NormalFill;
    static const QColor HighlightFill;
    static const QColor FocusFrame;

private:
    void BoardGridDrawCell(QPainter *painter, const QRect &rect, const QModelIndex &index) const;
    void fillCanvascell(QPainter *painter, int acol, int arow, const QRect &rect, const QString &cell) const;
    // The letters' font: its character cell, internal leading included, is
    // 10 points high at the painter's resolution (13 pixels at 96 dpi).
    SystemFonts::CellFont letterFont(const QPainter *painter, bool bold) const;

    const Board &m_board;
    const bool &m_showdata;
    const bool &m_highlightmode;
    mutable SystemFonts::CellFont m_letterFont;
};
