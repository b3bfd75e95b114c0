#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about window: the program's title and a help text, fixed but for the
// number of words of each theme, counted from the lists. Created once
// at start-up and kept hidden; "Sobre" shows it modally. The help text cannot
// be focused, selected or scrolled: "Fechar" is its only control that takes
// the focus.
class TfrmSobre : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSobre(QWidget *parent = nullptr);

    // Closes the window, which ends its modal showing.
    void btFecharClick();

    // The help text, one entry a line, exactly as the window shows it.
    static QStringList helpText();

    QLabel *Label1 = nullptr;
    QPushButton *btFechar = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

protected:
    // Every opening is centred on the screen.
    void showEvent(QShowEvent *event) override;
    // Keeps the wheel from scrolling the help text.
    bool eventFilter(QObject *watched, QEvent *event) override;
};
