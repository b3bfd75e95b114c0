/*
 * Lets the user write or paste a theme's words and hands the text back untouched through words().
 * The button and the two shortcuts share bContinuarClick(), which accepts the dialog once there is
 * something other than blanks in the box; "Cancelar" rejects it. Cleaning and splitting into lines
 * are not done here.
 */
#include "uPalavras.h"

#include "platform/Interaction.h"
#include "platform/SystemFonts.h"
#include "platform/WindowPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TfrmPalavras::TfrmPalavras(Interaction &interaction, QWidget *parent)
    : QDialog(parent), m_interaction(interaction)
{
    setObjectName(QStringLiteral("frmPalavras"));
    setWindowTitle(QStringLiteral("Lumarro Sopa de Letras"));
    setFont(SystemFonts::tahoma(13));
    resize(420, 460);
    setMinimumSize(320, 300);

    // The "&" marks the Alt key letter. Since the box is set as this label's buddy below, Alt+P
    // moves the focus to the box. The three marked letters, P, C and N, must stay different.
    Label1 = new QLabel(QStringLiteral("Escreve ou cola as &palavras do tema, uma por linha:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(SystemFonts::tahoma(13, true));
    Label1->setWordWrap(true);

    sPalavras = new QPlainTextEdit(this);
    sPalavras->setObjectName(QStringLiteral("sPalavras"));
    sPalavras->setAccessibleName(QStringLiteral("Palavras do tema, uma por linha"));
    // A long entry stays on one line and scrolls sideways, so what looks like a line is one entry.
    sPalavras->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the box, so the buttons are reached from the keyboard.
    sPalavras->setTabChangesFocus(true);
    Label1->setBuddy(sPalavras);

    Label2 = new QLabel(QStringLiteral("Uma pista pode seguir a palavra depois de «=», como em «gato=animal de "
                                       "estimação». As linhas que começam por «*» não contam."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    // Screen readers get the same hint as the label shows; taking it from the label keeps the two
    // texts alike.
    sPalavras->setAccessibleDescription(Label2->text());

    bContinuar = new QPushButton(QStringLiteral("&Continuar"), this);
    bContinuar->setObjectName(QStringLiteral("bContinuar"));
    bContinuar->setAccessibleDescription(QStringLiteral("Segue para o nome do tema (Ctrl+Enter)"));
    bCancelar = new QPushButton(QStringLiteral("Ca&ncelar"), this);
    bCancelar->setObjectName(QStringLiteral("bCancelar"));
    // Enter makes a new line in the box; Ctrl+Enter continues from anywhere.
    bContinuar->setAutoDefault(false);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    bCancelar->setAutoDefault(false);
    // Qt tells the main Return key from the Enter key of the number pad, so each needs its own
    // shortcut.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { bContinuarClick(); });
    connect(bContinuar, &QPushButton::clicked, this, [this] { bContinuarClick(); });
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bContinuar);
    buttons->addWidget(bCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    // The stretch of 1 gives the box the extra height when the window grows; the labels and
    // buttons keep theirs.
    layout->addWidget(sPalavras, 1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
    setTabOrder(sPalavras, bContinuar);
    setTabOrder(bContinuar, bCancelar);
}

QString TfrmPalavras::words() const
{
    return sPalavras->toPlainText();
}

// The text is not cleared here, so an earlier list is still in the box; just the place and the
// focus are set anew.
void TfrmPalavras::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WindowPlacement::centreOnScreen(this);
    sPalavras->setFocus();
}

void TfrmPalavras::bContinuarClick()
{
    // The trimmed copy serves this test alone; words() still returns the blanks as typed.
    if (words().trimmed().isEmpty()) {
        m_interaction.message(this, QStringLiteral("Escreve pelo menos uma palavra."));
        sPalavras->setFocus();
        return;
    }
    accept();
}
