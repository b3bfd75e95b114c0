#pragma once

#include <QDialog>

class Interaction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The box for typing or pasting a theme's words, one per line ("word=clue"
// too), as the lines of a theme file. It lives for the whole run, so the last
// list typed is there to edit when the box opens again.
class TfrmPalavras : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPalavras(Interaction &interaction, QWidget *parent = nullptr);

    // The text of the box, as typed.
    QString words() const;

    // "Continuar": accepts unless the box holds nothing but blanks, which
    // gives a message and keeps the box open.
    void bContinuarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Interaction &m_interaction;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *sPalavras = nullptr;
    QPushButton *bContinuar = nullptr;
    QPushButton *bCancelar = nullptr;
};
