#include "WordListEdit.h"

#include <QMouseEvent>
#include <QTextCursor>

void WordListEdit::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    // A read-only box moves its caret only for the left button; any button marks.
    if (event->button() != Qt::LeftButton)
        setTextCursor(cursorForPosition(event->position().toPoint()));
    emit pressed();
}

void WordListEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    emit released();
}
