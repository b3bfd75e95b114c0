#include "WordListEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

WordListEdit::WordListEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setContextMenuPolicy(Qt::PreventContextMenu);
    setReadOnly(true); // before the flags: it resets them
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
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

void WordListEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton) {
        event->accept(); // the pressed line stays the one selected
        return;
    }
    QPlainTextEdit::mouseMoveEvent(event);
}

bool WordListEdit::isPressKey(const QKeyEvent *event)
{
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void WordListEdit::keyPressEvent(QKeyEvent *event)
{
    if (!isPressKey(event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (m_keyHeld || event->isAutoRepeat())
        return; // held down: still the same press
    m_keyHeld = event->key();
    emit pressed();
}

void WordListEdit::keyReleaseEvent(QKeyEvent *event)
{
    if (!isPressKey(event)) {
        QPlainTextEdit::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || event->key() != m_keyHeld)
        return;
    m_keyHeld = 0;
    const int line = textCursor().blockNumber();
    emit released();
    // The release handler may move the caret to the start; it goes back to its line.
    const int top = verticalScrollBar()->value();
    QTextCursor cursor(document()->findBlockByNumber(line));
    setTextCursor(cursor);
    verticalScrollBar()->setValue(top);
}

void WordListEdit::focusOutEvent(QFocusEvent *event)
{
    // A key held while the focus goes elsewhere will not be released here.
    if (m_keyHeld) {
        m_keyHeld = 0;
        emit released();
    }
    QPlainTextEdit::focusOutEvent(event);
}
