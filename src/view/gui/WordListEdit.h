#pragma once

#include <QPlainTextEdit>

// The visible word list: a read-only text box (read-only from its creation) that reports mouse presses and
// releases after it has moved its caret, so the pressed line is known. Every
// press counts, whatever the button and whether or not it completes a double
// click. It has no context menu: a menu would take the release of the press
// that opened it, and the release would never be reported. Dragging with a
// button held does not stretch the selection over other lines.
//
// From the keyboard the arrows move the caret from line to line, and Space
// or Enter held down is a press until the key is released; the caret then
// stays on its line, so the next word is one arrow away.
class WordListEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit WordListEdit(QWidget *parent = nullptr);

    // Puts the caret on the first character, removing any selection, and
    // leaves the part of the list in view where it is.
    void moveCaretToStart();

signals:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void reportPress(QMouseEvent *event);
    static bool isPressKey(const QKeyEvent *event);

    int m_keyHeld = 0; // the key that pressed, while it is held down
};
