#pragma once

#include <QObject>

// Lets the mouse wheel change a box (a combo box, a spin box) only while the
// box has the keyboard focus. A wheel turned over the window on its way
// elsewhere would otherwise switch the theme or the board size, and either
// empties the board. install() also stops the wheel from giving such a box
// the focus.
class WheelNeedsFocus : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Filters `box` through this object.
    void install(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
