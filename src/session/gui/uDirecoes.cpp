/*
 * Lets the user tick the directions words may run in. One table describes the eight check boxes,
 * and the constructor builds the grid, the object names and the tab order from it. The caller
 * fills the boxes with setDirections() and reads them back with directions(); the buttons only
 * close the dialog with accept or reject. An empty choice is not stopped here, but
 * PuzzleParameters::validate() refuses it.
 */
#include "uDirecoes.h"

#include "platform/SystemFonts.h"
#include "platform/WindowPlacement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
struct DirectionBox
{
    TDir direction;
    const char *name;
    const char *text; // with its mnemonic, unique in the window
    int row;
    int column; // forwards on the left, backwards on the right
};

// The order of the rows is also the tab order: down the left column, then down the right. The
// letters after "&" must also differ from the C of "&Cancelar".
constexpr DirectionBox Boxes[] = {
    {TDir::East, "ckE", "Para a &direita (E)", 0, 0},
    {TDir::South, "ckS", "Para &baixo (S)", 1, 0},
    {TDir::SouthEast, "ckSE", "Na diagonal, a desce&r para a direita (SE)", 2, 0},
    {TDir::NorthEast, "ckNE", "Na diagonal, a &subir para a direita (NE)", 3, 0},
    {TDir::West, "ckO", "Para a &esquerda (O)", 0, 1},
    {TDir::North, "ckN", "Para c&ima (N)", 1, 1},
    {TDir::NorthWest, "ckNO", "Na diagonal, a subir para a es&querda (NO)", 2, 1},
    {TDir::SouthWest, "ckSO", "Na diagonal, a descer para a esquerda (S&O)", 3, 1},
};
} // namespace

TfrmDirecoes::TfrmDirecoes(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDirecoes"));
    setWindowTitle(QStringLiteral("Direções das palavras"));
    setFont(SystemFonts::tahoma(13));

    auto *intro = new QLabel(QStringLiteral("As palavras podem correr:"), this);
    intro->setObjectName(QStringLiteral("Label1"));
    intro->setFont(SystemFonts::tahoma(13, true));

    auto *grid = new QGridLayout;
    QList<QWidget *> chain;
    for (const DirectionBox &b : Boxes) {
        auto *box = new QCheckBox(QString::fromUtf8(b.text), this);
        box->setObjectName(QString::fromLatin1(b.name));
        grid->addWidget(box, b.row, b.column);
        // Stored by the direction's ordinal, not by its place in the table. Each direction needs
        // its one row, since setDirections() and directions() go through all the ordinals and use
        // every slot.
        m_boxes[std::size_t(ordinal(b.direction))] = box;
        chain.append(box);
    }

    bOK = new QPushButton(QStringLiteral("OK"), this);
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setDefault(true);
    bCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    bCancelar->setObjectName(QStringLiteral("bCancelar"));
    connect(bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    chain << bOK << bCancelar;
    // Links each widget to the one before it, so the eight boxes and two buttons make nine pairs,
    // ending on Cancelar.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOK);
    buttons->addWidget(bCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Keeps the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmDirecoes::setDirections(DirectionSet directions)
{
    // Every box is written, ticked or not, so nothing is left over from an earlier use of the
    // dialog.
    for (int o = 0; o < DirectionCount; ++o)
        m_boxes[std::size_t(o)]->setChecked(directions.contains(directionFromOrdinal(o)));
}

DirectionSet TfrmDirecoes::directions() const
{
    DirectionSet set = DirectionSet::none();
    for (int o = 0; o < DirectionCount; ++o)
        if (m_boxes[std::size_t(o)]->isChecked())
            set.insert(directionFromOrdinal(o));
    return set;
}

void TfrmDirecoes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Comes after the base class's handler, which may place the dialog itself and would otherwise
    // undo the centring.
    WindowPlacement::centreOnScreen(this);
    // Puts the focus on the first box at each showing, wherever it was when the dialog last
    // closed.
    m_boxes[std::size_t(ordinal(TDir::East))]->setFocus();
}
