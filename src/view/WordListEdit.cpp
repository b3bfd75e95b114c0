#include "WordListEdit.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>

WordListEdit::WordListEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void WordListEdit::moveCaretToStart()
{
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    QTextCursor cursor = textCursor();
    cursor.setPosition(0);
    setTextCursor(cursor); // scrolls the caret into view...
    verticalScrollBar()->setValue(top); // ...so the view is put back
    horizontalScrollBar()->setValue(left);
}

void WordListEdit::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    reportPress(event);
}

void WordListEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives as this event alone.
    QPlainTextEdit::mouseDoubleClickEvent(event);
    reportPress(event);
}

void WordListEdit::reportPress(QMouseEvent *event)
{
    // A read-only box moves its caret only for a single left press; any press marks.
    if (event->type() != QEvent::MouseButtonPress || event->button() != Qt::LeftButton)
        setTextCursor(cursorForPosition(event->position().toPoint()));
    emit pressed();
}

void WordListEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    emit released();
}
