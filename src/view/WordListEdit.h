#pragma once

#include <QPlainTextEdit>

// The visible word list: a read-only text box that reports mouse presses and
// releases after it has moved its caret, so the pressed line is known. Every
// press counts, whatever the button and whether or not it completes a double
// click. It has no context menu: a menu would take the release of the press
// that opened it, and the release would never be reported.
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

private:
    void reportPress(QMouseEvent *event);
};
