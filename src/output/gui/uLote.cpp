/*
 * Builds the batch window in code and carries its choices into the BatchSettings object it was
 * given. Showing the window takes a copy of the settings; "Gerar" writes the controls into them
 * and accepts, while reject() puts the copy back. The size items and their "Aleatório" box exclude
 * each other through the click handlers, which also write the random-size switch at once, so that
 * switch can change before "Gerar". Button ids are list positions, and BitBtn1Click() turns them
 * back into counts and sizes.
 */
#include "uLote.h"

#include "output/BatchSettings.h"
#include "platform/SystemFonts.h"
#include "platform/WheelNeedsFocus.h"
#include "platform/WindowParts.h"
#include "platform/WindowPlacement.h"
#include "session/PuzzleParameters.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QShowEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {
// A captioned group of radio items laid out in four columns.
QButtonGroup *radioGroup(QWidget *parent, const char *name, const QString &caption, const QRect &place,
                         const QStringList &items)
{
    // The items must not be empty, because item 0 is checked at the end. Each button's id is its
    // position in the list, which the click handlers rely on.
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(SystemFonts::tahoma(13));
    auto *group = new QButtonGroup(box);
    group->setObjectName(QString::fromLatin1(name) + QStringLiteral("Items"));
    // Rounds up to whole rows of four: 4 items give (4 + 3) / 4 = 1 row, 5 items give 2. For the
    // count group, 217 wide and 57 high, each cell is (217 - 16) / 4 = 50 by (57 - 24) / 1 = 33.
    const int rows = int((items.size() + 3) / 4);
    const int colWidth = (place.width() - 16) / 4;
    const int rowHeight = (place.height() - 24) / std::max(rows, 1);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], box);
        b->setGeometry(8 + (i % 4) * colWidth, 20 + (i / 4) * rowHeight, colWidth, rowHeight);
        group->addButton(b, i);
    }
    group->button(0)->setChecked(true);
    return group;
}
} // namespace

// Keeps a reference to the settings, so they must outlive the window. The controls start from
// fixed defaults, not from the values in the settings.
TfrmLote::TfrmLote(BatchSettings &settings, QWidget *parent) : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("frmLote"));
    setWindowTitle(QStringLiteral("Lumarro Sopa de Letras"));
    setFixedSize(470, 290);
    setFont(SystemFonts::tahoma(11));

    auto *title = new QLabel(QStringLiteral("Ficheiros em Lote"), this);
    title->setObjectName(QStringLiteral("Label2"));
    title->setGeometry(153, 8, 164, 25);
    title->setFont(SystemFonts::tahoma(21));

    WindowParts::bevel(this, 8, 40, 233, 75, "Bevel3");
    // The order of these texts must match the counts table in BitBtn1Click(), which is indexed by
    // button id.
    rNumeroT = radioGroup(this, "rNumeroT", QStringLiteral("Número de Tabuleiros a Gerar:"), QRect(17, 50, 217, 57),
                          {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("100")});

    WindowParts::bevel(this, 264, 40, 193, 75, "Bevel2");
    auto *words = new QLabel(QStringLiteral("Número Máximo de Palavras:"), this);
    words->setObjectName(QStringLiteral("Label3"));
    words->setGeometry(274, 50, 168, 16);
    words->setFont(SystemFonts::tahoma(13));
    nMaxP = new QSpinBox(this);
    nMaxP->setObjectName(QStringLiteral("nMaxP"));
    nMaxP->setGeometry(274, 74, 73, 26);
    nMaxP->setFont(SystemFonts::tahoma(13));
    nMaxP->setRange(PuzzleParameters::WordCounts.min, PuzzleParameters::WordCounts.max);
    nMaxP->setValue(PuzzleParameters{}.words);
    words->setBuddy(nMaxP);
    nMaxP->setAccessibleName(QStringLiteral("Número máximo de palavras"));
    (new WheelNeedsFocus(this))->install(nMaxP);
    ckNumPaAleat = new QCheckBox(QStringLiteral("Aleatório"), this);
    ckNumPaAleat->setObjectName(QStringLiteral("ckNumPaAleat"));
    ckNumPaAleat->setGeometry(367, 78, 97, 17);
    ckNumPaAleat->setFont(SystemFonts::tahoma(13));
    ckNumPaAleat->setAccessibleName(QStringLiteral("Número de palavras aleatório"));

    WindowParts::bevel(this, 10, 121, 447, 112, "Bevel1");
    QStringList sizes;
    // Runs from the largest size down, so id i stands for BoardSize.max - i; BitBtn1Click()
    // reverses it with the same subtraction.
    for (int s = PuzzleParameters::BoardSize.max; s >= PuzzleParameters::BoardSize.min; --s)
        sizes.append(QStringLiteral("%1x%1").arg(s));
    rTamTab = radioGroup(this, "rTamTab", QStringLiteral("Tamanho do Tabuleiro"), QRect(17, 127, 424, 97), sizes);
    ckTamTab = new QCheckBox(QStringLiteral("Aleatório"), this);
    ckTamTab->setObjectName(QStringLiteral("ckTamTab"));
    ckTamTab->setGeometry(334, 198, 97, 17);
    ckTamTab->setFont(SystemFonts::tahoma(13));
    ckTamTab->setAccessibleName(QStringLiteral("Tamanho do tabuleiro aleatório"));
    // The box is a sibling of the size group and lies within its rectangle, so it has to be on top
    // to be seen and clicked.
    ckTamTab->raise();

    // Before "Gerar", so that Tab reaches it on the way there.
    ckUmFicheiro = new QCheckBox(QStringLiteral("Num só ficheiro"), this);
    ckUmFicheiro->setObjectName(QStringLiteral("ckUmFicheiro"));
    ckUmFicheiro->setGeometry(17, 256, 140, 17);
    ckUmFicheiro->setFont(SystemFonts::tahoma(13));
    ckUmFicheiro->setAccessibleName(QStringLiteral("Num só ficheiro"));
    ckUmFicheiro->setAccessibleDescription(
        QStringLiteral("Todas as sopas num só PDF: primeiro as sopas, depois as soluções"));

    auto *gerar = new QPushButton(QStringLiteral("&Gerar"), this);
    gerar->setObjectName(QStringLiteral("BitBtn1"));
    gerar->setGeometry(175, 246, 120, 36);
    gerar->setFont(SystemFonts::tahoma(13));

    // These signals come from clicks, not from setChecked(), so the handlers can change each
    // other's controls without calling one another in a loop.
    connect(rTamTab, &QButtonGroup::idClicked, this, [this](int id) { rTamTabClick(id); });
    connect(ckTamTab, &QCheckBox::clicked, this, [this] { ckTamTabClick(); });
    connect(ckNumPaAleat, &QCheckBox::clicked, this, [this] { ckNumPaAleatClick(); });
    connect(gerar, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TfrmLote::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The event arrives both when the window gains and when it loses activation; only the gain
    // counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmLote::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising. Taking
    // the copy again then would overwrite the values from the opening with switches already
    // changed.
    if (!event->spontaneous()) {
        WindowPlacement::centreOnScreen(this);
        m_atOpening = m_settings;
    }
    FormActivate();
}

void TfrmLote::reject()
{
    // Restored before the base class ends the dialog, so whoever waits for it finds the old
    // settings. The controls are left as they are.
    m_settings = m_atOpening;
    QDialog::reject();
}

void TfrmLote::FormActivate()
{
    // After an activation, unticking the random-size box with no size clicked in between selects
    // item 0, the largest board.
    m_lastsizeindex = 0;
}

void TfrmLote::clearSelection(QButtonGroup *group)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

void TfrmLote::rTamTabClick(int index)
{
    m_lastsizeindex = index;
    ckTamTab->setChecked(false);
    m_settings.batchrandomsize = false;
}

void TfrmLote::ckTamTabClick()
{
    if (ckTamTab->isChecked()) {
        clearSelection(rTamTab);
        m_settings.batchrandomsize = true;
    } else {
        // Brings back the size clicked last, since ticking the box had cleared the whole group.
        if (QAbstractButton *b = rTamTab->button(m_lastsizeindex))
            b->setChecked(true);
        m_settings.batchrandomsize = false;
    }
}

void TfrmLote::ckNumPaAleatClick()
{
    nMaxP->setEnabled(!ckNumPaAleat->isChecked());
}

void TfrmLote::BitBtn1Click()
{
    static constexpr int counts[4] = {10, 20, 50, 100};
    // checkedId() is -1 when nothing is checked; the setting then keeps its former value.
    const int countIndex = rNumeroT->checkedId();
    if (countIndex >= 0 && countIndex < 4)
        m_settings.batchcount = counts[countIndex];
    // The sizes are listed from the largest down.
    const int sizeIndex = rTamTab->checkedId();
    const ParameterRange sizes = PuzzleParameters::BoardSize;
    // With random size no item is checked, so the id is -1 and batchsize stays as it was.
    // Otherwise id 0 gives the largest size and id 2 the largest less 2.
    if (sizeIndex >= 0 && sizeIndex <= sizes.max - sizes.min)
        m_settings.batchsize = sizes.max - sizeIndex;
    m_settings.batchwords = nMaxP->value();
    m_settings.batchrandomwords = ckNumPaAleat->isChecked();
    m_settings.batchbooklet = ckUmFicheiro->isChecked();
    // Written here as well as by the size items and the box: a window closed
    // without "Gerar" puts back the switch as it was at opening.
    m_settings.batchrandomsize = ckTamTab->isChecked();
    // Keeps the items blank while the box is ticked, even if it was ticked without a click and
    // ckTamTabClick() never ran.
    if (m_settings.batchrandomsize)
        clearSelection(rTamTab);
    accept();
}
