#pragma once

#include <QPlainTextEdit>

// The visible word list: a read-only text box that reports mouse presses and
// releases after it has moved its caret, so the pressed line is known.
class WordListEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

signals:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
