#include "WheelNeedsFocus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

void WheelNeedsFocus::install(QWidget *box)
{
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(this);
}

bool WheelNeedsFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *box = qobject_cast<QWidget *>(watched);
    if (!box)
        return false;
    // The focus may sit on the box's own text field rather than the box.
    const QWidget *focused = QApplication::focusWidget();
    const bool focusedBox = focused && (focused == box || box->isAncestorOf(focused));
    if (focusedBox)
        return false;
    event->ignore();
    return true;
}
