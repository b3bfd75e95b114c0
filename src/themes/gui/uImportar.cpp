/*
 * Asks for the name of an imported theme and holds it until the caller reads it. Each showing
 * clears the stored name but not the text box; "OK" then stores the converted name and closes the
 * dialog if it is not empty.
 */
#include "uImportar.h"

#include "platform/Interaction.h"
#include "platform/SystemFonts.h"
#include "platform/WindowPlacement.h"
#include "themes/ThemeFileDecoder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmImportar::TfrmImportar(Interaction &interaction, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_interaction(interaction)
{
    setObjectName(QStringLiteral("frmImportar"));
    setWindowTitle(QStringLiteral("Lumarro Sopa de Letras"));
    setFixedSize(276, 121);

    setFont(SystemFonts::tahoma(13));

    Label1 = new QLabel(QStringLiteral("Indica o nome do Tema:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(SystemFonts::tahoma(16, true));
    // The font must be set and the label sized before the move, which centres by the final width:
    // a label 180 wide goes to x = 48.
    Label1->adjustSize();
    Label1->move((width() - Label1->width()) / 2, 14);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(21, 46, 233, 24);
    Label1->setBuddy(Edit1);
    Edit1->setAccessibleName(QStringLiteral("Nome do tema"));

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(100, 83, 75, 27);
    // Makes Enter in the text box act as "OK".
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TfrmImportar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WindowPlacement::centreOnScreen(this);
    FormActivate();
    Edit1->setFocus();
}

void TfrmImportar::FormActivate()
{
    m_importedname.clear();
}

void TfrmImportar::BitBtn1Click()
{
    // The check is made on the converted name, not on the typed text, so a refused name leaves
    // m_importedname empty.
    m_importedname = ThemeFileDecoder::themeName(Edit1->text());
    if (m_importedname.isEmpty()) {
        m_interaction.message(this, QStringLiteral("Indica o nome do tema"));
        Edit1->setFocus();
        return;
    }
    accept();
}

// QDialog sends both Escape and a request to close the window here. With nothing done, accept() is
// the way the prompt ends.
void TfrmImportar::reject()
{
}
