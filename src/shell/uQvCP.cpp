#include "uQvCP.h"

#include "output/AuthorCredit.h"
#include "output/gui/uLote.h"
#include "platform/Artwork.h"
#include "platform/EnterClicksButton.h"
#include "platform/Interaction.h"
#include "platform/RulerAccessible.h"
#include "platform/SystemFonts.h"
#include "platform/WheelNeedsFocus.h"
#include "platform/WindowParts.h"
#include "platform/WindowPlacement.h"
#include "session/gui/uDirecoes.h"
#include "themes/ImportReport.h"
#include "themes/ThemeCatalogue.h"
#include "themes/ThemeFileDecoder.h"
#include "themes/ThemeFileReader.h"
#include "themes/gui/uImportar.h"
#include "themes/gui/uPalavras.h"
#include "view/gui/BoardCellDelegate.h"
#include "view/gui/BoardCellItem.h"
#include "view/gui/WordListEdit.h"
#include "uSobre.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBlock>

#include <algorithm>
#include <iterator>

namespace {
// A cell is 22 pixels inside its grid line, so cells repeat every 23 pixels.
constexpr int CellSize = 22;
constexpr int GridLine = 1;
constexpr int CellPitch = CellSize + GridLine;
// The grids' sunken border.
constexpr int GridBorder = 2;
constexpr int RulerCells = PuzzleParameters::BoardSize.max;

// The directions box's presets, in the order of its items; the free choice follows them.
constexpr DirectionSet DirectionPresets[] = {DirectionSet::facil(), DirectionSet::medio(), DirectionSet::dificil()};
constexpr int FreeDirectionsItem = int(std::size(DirectionPresets));
const QString FreeDirectionsText = QStringLiteral("Outras...");

const QString ReadyMessage = QStringLiteral(
    "Os ingredientes foram selecionados, preparados e cozinhados.\nA sopa está pronta para ser gerada!");

// Returns the widget with its own type, so it can be created, named and placed in one expression.
// Without a width only its position is set.
template <typename T>
T *place(T *w, const char *name, int x, int y, int width = -1, int height = -1)
{
    w->setObjectName(QString::fromLatin1(name));
    if (width < 0)
        w->move(x, y);
    else
        w->setGeometry(x, y, width, height);
    return w;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y, const QFont &font)
{
    auto *l = place(new QLabel(text, parent), name, x, y);
    l->setFont(font);
    // Comes after setFont(), because the size is worked out from the text in the current font.
    l->adjustSize();
    return l;
}

QSpinBox *spin(QWidget *parent, const char *name, int x, int y, ParameterRange range, int value)
{
    auto *s = place(new QSpinBox(parent), name, x, y, 50, 26);
    s->setFont(SystemFonts::tahoma(13));
    s->setRange(range.min, range.max);
    s->setValue(value);
    return s;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h)
{
    auto *b = place(new QPushButton(text, parent), name, x, y, w, h);
    b->setFont(SystemFonts::tahoma(13));
    return b;
}

QTableWidget *grid(QWidget *parent, const char *name, int rows, int columns)
{
    auto *g = new QTableWidget(rows, columns, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // The minimum otherwise comes from the style; it is lowered first so that it cannot stand in
    // the way of 23-pixel sections.
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setMinimumSectionSize(1);
    g->horizontalHeader()->setDefaultSectionSize(CellPitch);
    g->verticalHeader()->setDefaultSectionSize(CellPitch);
    g->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    g->setLineWidth(GridBorder);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setShowGrid(true);
    // showboard() and writeRulers() use item() without testing for null, so each cell must have an
    // item from the start. The table owns them.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            g->setItem(r, c, new QTableWidgetItem);
    return g;
}

QTableWidget *ruler(QWidget *parent, const char *name, int rows, int columns)
{
    QTableWidget *g = grid(parent, name, rows, columns);
    g->setEnabled(false);
    g->setFont(SystemFonts::tahoma(11, true));
    QPalette pal = g->palette();
    // Maroon numbers on silver, in every state: the rulers are always disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, QColor(192, 192, 192));
        pal.setColor(group, QPalette::Text, QColor(128, 0, 0));
    }
    g->setPalette(pal);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    return g;
}
} // namespace

TForm1::TForm1(Random &random, Clock &clock, Interaction &interaction, QWidget *parent)
    : QWidget(parent), m_clock(clock), m_interaction(interaction), m_session(random), m_saver(clock),
      m_batchRun(m_session, clock, m_saver)
{
    buildLayout();
    listenToDocument();
    FormCreate();
    // Created after the first theme has loaded and kept hidden until "Sobre".
    frmSobre = new TfrmSobre(this);
}

TForm1::~TForm1() = default;

void TForm1::buildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lumarro Sopa de Letras"));
    setFont(SystemFonts::arial(13));
    setFixedSize(ClientSize);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    Panel1 = place(new QFrame(this), "Panel1", 0, 0, 380, 507);
    Panel2 = place(new QFrame(this), "Panel2", 380, 0, 514, 507);
    Panel3 = place(new QFrame(this), "Panel3", 0, 507, 894, 35);
    for (QFrame *p : {Panel1, Panel2, Panel3})
        p->setFrameStyle(QFrame::Panel | QFrame::Plain);

    WindowParts::bevel(Panel1, 5, 3, 175, 69);
    WindowParts::bevel(Panel1, 5, 75, 175, 82);
    WindowParts::bevel(Panel1, 5, 162, 175, 80);
    WindowParts::bevel(Panel1, 5, 248, 175, 65);

    label(Panel1, "Label10", QStringLiteral("&Tema:"), 12, 20, SystemFonts::tahoma(13));
    sCat = place(new QComboBox(Panel1), "sCat", 12, 40, 160, 24);
    sCat->setFont(SystemFonts::tahoma(13));
    sCat->setEditable(true);
    sCat->lineEdit()->setReadOnly(true);
    sCat->setInsertPolicy(QComboBox::NoInsert);
    sCat->addItems(ThemeCatalogue::items());
    sCat->setMaxVisibleItems(ThemeCatalogue::Count);
    sCat->setCurrentIndex(0);

    label(Panel1, "Label5", QStringLiteral("Tabuleiro:"), 12, 78, SystemFonts::tahoma(13));
    label(Panel1, "Label6", QStringLiteral("&Horizontal"), 12, 100, SystemFonts::tahoma(13));
    label(Panel1, "Label7", QStringLiteral("V&ertical"), 80, 100, SystemFonts::tahoma(13));
    // The settings' ranges and first values are the session's; showParameters() keeps them in step.
    const PuzzleParameters &settings = m_session.parameters();
    Hsizeedt = spin(Panel1, "Hsizeedt", 12, 122, PuzzleParameters::BoardSize, settings.columns);
    VSizeedt = spin(Panel1, "VSizeedt", 80, 122, PuzzleParameters::BoardSize, settings.rows);

    label(Panel1, "Label1", QStringLiteral("Tamanho da palavra:"), 12, 167, SystemFonts::tahoma(13));
    label(Panel1, "Label3", QStringLiteral("&Min"), 12, 187, SystemFonts::tahoma(13));
    label(Panel1, "Label4", QStringLiteral("Ma&x"), 80, 187, SystemFonts::tahoma(13));
    MinWordSize = spin(Panel1, "MinWordSize", 12, 205, PuzzleParameters::MinWordSizes, settings.minWordSize);
    MaxWordSize = spin(Panel1, "MaxWordSize", 80, 205, PuzzleParameters::MaxWordSizes, m_session.maxWordSize());

    label(Panel1, "Label2", QStringLiteral("&Número de palavras (Máx):"), 12, 254, SystemFonts::arial(13));
    Maxwords = spin(Panel1, "Maxwords", 12, 276, PuzzleParameters::WordCounts, settings.words);
    CountLbl = place(new QLabel(QStringLiteral("00"), Panel1), "CountLbl", 80, 281, 50, 16);
    CountLbl->setFont(SystemFonts::tahoma(13));
    CountLbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    btSobre = button(Panel1, "btSobre", QStringLiteral("S&obre"), 14, 319, 150, 32);
    btSobre->setCursor(Qt::PointingHandCursor);
    bPDF = button(Panel1, "bPDF", QStringLiteral("G&ravar"), 14, 355, 150, 32);
    bPDF->setCursor(Qt::PointingHandCursor);
    bPDF->setEnabled(false);
    WordSearchBtn = button(Panel1, "WordSearchBtn", QStringLiteral("&Gerar"), 14, 392, 150, 32);
    bLote = button(Panel1, "bLote", QStringLiteral("Gerar &Lote"), 14, 428, 150, 32);
    btSair = button(Panel1, "btSair", QStringLiteral("&Sair"), 14, 465, 150, 32);

    Memo3 = place(new WordListEdit(Panel1), "Memo3", 184, 3, 186, 496);
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo3->viewport()->setCursor(Qt::PointingHandCursor);
    Memo3->setFont(SystemFonts::arial(11));
    {
        QPalette pal = Memo3->palette();
        pal.setColor(QPalette::Base, QColor(230, 252, 241));
        Memo3->setPalette(pal);
    }

    // The rulers keep their thickness; their length follows the board.
    sH = ruler(Panel2, "sH", 1, RulerCells);
    sH->setGeometry(32, 5, 465, 24);
    sV = ruler(Panel2, "sV", RulerCells, 1);
    sV->setGeometry(4, 32, 26, 465);
    BoardGrid = grid(Panel2, "BoardGrid", 20, 20);
    BoardGrid->move(32, 32);
    // The cells tell assistive technology the board model's letters.
    BoardGrid->setItemPrototype(new BoardCellItem(m_session.puzzle().board(), m_showdata));
    for (int r = 0; r < BoardGrid->rowCount(); ++r)
        for (int c = 0; c < BoardGrid->columnCount(); ++c)
            BoardGrid->setItem(r, c, BoardGrid->itemPrototype()->clone());
    BoardGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    BoardGrid->setItemDelegate(new BoardCellDelegate(m_session.puzzle().board(), m_showdata, m_highlightmode, BoardGrid));
    BoardGrid->setFont(SystemFonts::tahoma(13));

    label(Panel3, "Label8", QStringLiteral("&Pasta para PDF:"), 5, 11, SystemFonts::tahoma(13));
    bpSaida = button(Panel3, "bpSaida", QStringLiteral("..."), 102, 6, 25, 25);
    sEPasta = place(new QLineEdit(Panel3), "sEPasta", 133, 6, 564, 24);
    sEPasta->setFont(SystemFonts::tahoma(13));
    sEPasta->setEnabled(false);
    WindowParts::bevel(Panel3, 709, 4, 170, 25);
    label(Panel3, "lbAuthor", authorCredit(), 720, 10, SystemFonts::arial(11));

    // Page 1 as a worksheet. The saver takes the options as they change; a
    // batch saves through it too.
    Panel4 = place(new QFrame(this), "Panel4", 0, 542, 894, 30);
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Plain);
    label(Panel4, "Label11", QStringLiteral("Página 1 do PDF:"), 5, 8, SystemFonts::tahoma(13));
    auto worksheetBox = [this](const char *name, const QString &text, int x, int width, const QString &about) {
        auto *box = place(new QCheckBox(text, Panel4), name, x, 6, width, 18);
        box->setFont(SystemFonts::tahoma(13));
        box->setToolTip(about);
        box->setAccessibleDescription(about);
        connect(box, &QCheckBox::toggled, this, [this] {
            m_saver.setWorksheet({ckNome->isChecked(), ckPistas->isChecked(), ckGrandes->isChecked()}, m_session.themes());
        });
        return box;
    };
    ckNome = worksheetBox("ckNome", QStringLiteral("Linha para o nome"), 120, 150,
                          QStringLiteral("Uma linha para o nome, a turma e a data, por baixo do título"));
    ckPistas = worksheetBox("ckPistas", QStringLiteral("Mostrar as pistas"), 290, 150,
                            QStringLiteral("A lista dá a pista de cada palavra em vez da palavra; só para temas "
                                           "com pistas (linhas PALAVRA=pista)"));
    ckGrandes = worksheetBox("ckGrandes", QStringLiteral("Letras grandes"), 460, 150,
                             QStringLiteral("O tabuleiro com as casas tão grandes quanto a página permite, até 15 × 15"));
    m_saver.setWorksheet(WorksheetOptions{}, m_session.themes());

    // The directions words may run in, for pupils of every age.
    Panel5 = place(new QFrame(this), "Panel5", 0, 572, 894, 32);
    Panel5->setFrameStyle(QFrame::Panel | QFrame::Plain);
    label(Panel5, "Label12", QStringLiteral("&Direções das palavras:"), 5, 8, SystemFonts::tahoma(13));
    sDirecoes = place(new QComboBox(Panel5), "sDirecoes", 160, 4, 200, 24);
    sDirecoes->setFont(SystemFonts::tahoma(13));
    for (const DirectionSet &preset : DirectionPresets)
        sDirecoes->addItem(preset.displayName());
    sDirecoes->addItem(FreeDirectionsText);
    const QString aboutDirections = QStringLiteral(
        "Fácil: da esquerda para a direita e de cima para baixo. Médio: também nas diagonais, nunca ao contrário. "
        "Difícil: as oito direções. Outras: as direções que escolheres.");
    sDirecoes->setToolTip(aboutDirections);
    sDirecoes->setAccessibleDescription(aboutDirections);
    frmDirecoes = new TfrmDirecoes(this);

    bImportar = button(this, "bImportar", QStringLiteral("&Importar"), 100, 12, 75, 25);
    bImportar->raise();

    pCoz = place(new QLabel(this), "pCoz", 146, 101, 602, 340);
    pCoz->setScaledContents(true); // the 600 x 338 picture stretched over the panel
    pCoz->setPixmap(Artwork::picture(Artwork::Cooking, QSize(600, 338)));
    pCoz->setCursor(Qt::WaitCursor);
    pCoz->hide();

    pMsgLote = place(new QLabel(QStringLiteral("Estou a gerar as sopas. Aproveita e bebe um café..."), this),
                     "pMsgLote", 95, 213, 705, 115);
    pMsgLote->setAlignment(Qt::AlignCenter);
    pMsgLote->setFont(SystemFonts::arial(24, true));
    pMsgLote->setAutoFillBackground(true);
    pMsgLote->setFrameStyle(QFrame::Panel | QFrame::Raised);
    {
        QPalette pal = pMsgLote->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
        pMsgLote->setPalette(pal);
    }
    pMsgLote->hide();

    frmImportar = new TfrmImportar(m_interaction, this);
    frmPalavras = new TfrmPalavras(m_interaction, this);

    buildAccess();

    connect(sCat, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            sCatChange();
    });
    connect(Hsizeedt, &QSpinBox::valueChanged, this, [this] { SizeedtChange(); });
    connect(VSizeedt, &QSpinBox::valueChanged, this, [this] { SizeedtChange(); });
    connect(MinWordSize, &QSpinBox::valueChanged, this, [this] { MinWordSizeChange(); });
    connect(MaxWordSize, &QSpinBox::valueChanged, this, [this] { MaxWordSizeChange(); });
    connect(Maxwords, &QSpinBox::valueChanged, this, [this] { MaxwordsChange(); });
    // Activated, not changed: choosing "Outras..." again opens its window again.
    connect(sDirecoes, &QComboBox::activated, this, [this](int index) { sDirecoesChange(index); });
    connect(WordSearchBtn, &QPushButton::clicked, this, [this] { WordSearchBtnClick(); });
    connect(btSair, &QPushButton::clicked, this, [this] { btSairClick(); });
    connect(btSobre, &QPushButton::clicked, this, [this] { btSobreClick(); });
    connect(bImportar, &QPushButton::clicked, this, [this] { bImportarClick(); });
    connect(bPDF, &QPushButton::clicked, this, [this] { bPDFClick(); });
    connect(bLote, &QPushButton::clicked, this, [this] { bLoteClick(); });
    connect(bpSaida, &QPushButton::clicked, this, [this] { bpSaidaClick(); });
    connect(Memo3, &WordListEdit::pressed, this, [this] { Memo3MouseDown(); });
    connect(Memo3, &WordListEdit::released, this, [this] { Memo3MouseUp(); });
}

void TForm1::buildAccess()
{
    // Tab goes down the settings column, along the commands, to the folder
    // button, the word list and the board, each once; the board's arrows move
    // among its cells and Tab leaves it.
    const QList<QWidget *> chain{
        sCat,    bImportar, Hsizeedt, VSizeedt, MinWordSize, MaxWordSize, Maxwords, // the settings
        btSobre, bPDF,      WordSearchBtn, bLote, btSair, bpSaida,                  // the commands
        ckNome,  ckPistas,  ckGrandes,                                              // page 1 of the PDF
        sDirecoes,                                                                  // the directions
        Memo3,   BoardGrid,                                                         // the puzzle
    };
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    BoardGrid->setTabKeyNavigation(false);
    Memo3->setTabChangesFocus(true);

    // Each label's mnemonic goes to its field, and its text names the field.
    const std::pair<const char *, QWidget *> buddies[] = {
        {"Label10", sCat},       {"Label6", Hsizeedt}, {"Label7", VSizeedt}, {"Label3", MinWordSize},
        {"Label4", MaxWordSize}, {"Label2", Maxwords}, {"Label8", bpSaida},   {"Label12", sDirecoes},
    };
    for (const auto &[name, field] : buddies)
        findChild<QLabel *>(QString::fromLatin1(name))->setBuddy(field);

    const std::pair<QWidget *, QString> names[] = {
        {sCat, QStringLiteral("Tema")},
        {Hsizeedt, QStringLiteral("Colunas do tabuleiro")},
        {VSizeedt, QStringLiteral("Linhas do tabuleiro")},
        {MinWordSize, QStringLiteral("Tamanho mínimo da palavra")},
        {MaxWordSize, QStringLiteral("Tamanho máximo da palavra")},
        {Maxwords, QStringLiteral("Número máximo de palavras")},
        {sDirecoes, QStringLiteral("Direções das palavras")},
        {Memo3, QStringLiteral("Lista de palavras")},
        {BoardGrid, QStringLiteral("Tabuleiro")},
        {bpSaida, QStringLiteral("Escolher a pasta para PDF")},
        {sEPasta, QStringLiteral("Pasta para PDF")},
        {pCoz, QStringLiteral("A preparar o tema")},
    };
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(name);
    bpSaida->setToolTip(bpSaida->accessibleName());
    // The count is read as its number, described as what it counts.
    CountLbl->setAccessibleDescription(QStringLiteral("Palavras colocadas"));
    Memo3->setAccessibleDescription(QStringLiteral(
        "Com as setas escolhe-se uma palavra; mantendo Espaço ou Enter premido, a palavra é destacada no tabuleiro."));
    RulerAccessible::describe(sH, QStringLiteral("Numeração das colunas"));
    RulerAccessible::describe(sV, QStringLiteral("Numeração das linhas"));

    // The usual shortcuts of the three main commands, besides their mnemonics.
    const std::pair<QKeyCombination, QPushButton *> shortcuts[] = {
        {Qt::CTRL | Qt::Key_G, WordSearchBtn},
        {Qt::CTRL | Qt::Key_S, bPDF},
        {Qt::CTRL | Qt::Key_Q, btSair},
    };
    for (const auto &[keys, target] : shortcuts) {
        auto *shortcut = new QShortcut(QKeySequence(keys), this);
        connect(shortcut, &QShortcut::activated, target, &QPushButton::click);
    }

    auto *enter = new EnterClicksButton(this);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->installEventFilter(enter);
    auto *wheel = new WheelNeedsFocus(this);
    for (QWidget *box : std::initializer_list<QWidget *>{sCat, Hsizeedt, VSizeedt, MinWordSize, MaxWordSize, Maxwords,
                                                                 sDirecoes})
        wheel->install(box);
}

void TForm1::disableGravar()
{
    if (focusWidget() == bPDF)
        WordSearchBtn->setFocus(Qt::OtherFocusReason);
    bPDF->setEnabled(false);
}

void TForm1::listenToDocument()
{
    ThemeSelection &themes = m_session.themes();
    Puzzle &puzzle = m_session.puzzle();
    // Every long action of the document makes the window busy until it ends,
    // however it ends; nested ones (the fills of a batch) keep it busy.
    connect(&m_busyTracker, &BusyTracker::busyChanged, this, &TForm1::setBusy);
    connect(&themes, &ThemeSelection::preparationStarted, &m_busyTracker, &BusyTracker::begin);
    connect(&puzzle, &Puzzle::fillStarted, &m_busyTracker, &BusyTracker::begin);
    connect(&puzzle, &Puzzle::fillEnded, &m_busyTracker, &BusyTracker::end);
    connect(&m_batchRun, &BatchRun::runStarted, &m_busyTracker, &BusyTracker::begin);
    connect(&m_batchRun, &BatchRun::runEnded, &m_busyTracker, &BusyTracker::end);

    // The busy picture covers a theme's whole preparation: it is painted
    // before the preparation starts.
    connect(&themes, &ThemeSelection::preparationStarted, this, [this] {
        m_highlightmode = false;
        QCoreApplication::processEvents();
        pCoz->show();
        pCoz->raise();
        QCoreApplication::processEvents();
    });
    connect(&themes, &ThemeSelection::preparationEnded, this, [this] { pCoz->hide(); });
    connect(&themes, &ThemeSelection::preparationEnded, &m_busyTracker, &BusyTracker::end);

    // A refused theme leaves the puzzle on show, and "Gravar" with it.
    connect(&themes, &ThemeSelection::themeReady, this, [this] {
        disableGravar();
        Memo3->clear();
        ckPistas->setEnabled(!busy() && m_session.themes().hasClues());
    });
    connect(&m_session, &PuzzleSession::parametersChanged, this, &TForm1::showParameters);
    connect(&puzzle, &Puzzle::boardReset, this, [this] {
        m_boardScreenStale = true;
        fitGridToBoard();
    });
    connect(&puzzle, &Puzzle::fillStarted, this, [this] {
        m_highlightmode = false;
        Memo3->raise();
        Memo3->clear();
        m_fillShown.invalidate();
        const QScreen *shownOn = screen();
        m_frameMs = shownOn && shownOn->refreshRate() > 1 ? qMax(1, qRound(1000.0 / shownOn->refreshRate())) : 16;
        m_showdata = true;
    });
    // A new board drops the puzzle: there is nothing left to save or to list.
    connect(&puzzle, &Puzzle::boardReset, this, [this] {
        disableGravar();
        Memo3->clear();
        CountLbl->setText(QStringLiteral("00"));
    });
    // The fill is shown as it happens. The window handles its events after
    // every laying of a word, but shows the count, the newly recorded words
    // and the board's changed cells at most once a screen frame: painting
    // after each of a big board's hundred-odd layings took longer than
    // making the puzzle. The first laying of a fill is always shown, and the
    // finished puzzle is shown whole when the fill ends.
    connect(&puzzle, &Puzzle::wordRecorded, this, [this](const QString &word) { m_wordsToShow.append(word); });
    connect(&puzzle, &Puzzle::wordPlaced, this, [this](int count) {
        const bool frameDue = !m_fillShown.isValid() || m_fillShown.elapsed() >= m_frameMs;
        if (frameDue) {
            CountLbl->setText(QString::number(count));
            for (const QString &word : std::as_const(m_wordsToShow))
                Memo3->appendPlainText(word);
            m_wordsToShow.clear();
        }
        QCoreApplication::processEvents();
        if (frameDue) {
            showboard();
            m_fillShown.start();
        }
    });
    connect(&puzzle, &Puzzle::generated, this, [this] {
        m_wordsToShow.clear(); // the whole sorted list replaces them below
        showboard();
        CountLbl->setText(QString::number(m_session.puzzle().wordcount()));
        const QStringList &list = m_session.puzzle().wordList();
        Memo3->setPlainText(list.isEmpty() ? QString() : list.join(u'\n') + u'\n');
    });
    connect(&m_session, &PuzzleSession::puzzleReady, this, [this] {
        QTextCursor cursor = Memo3->textCursor();
        cursor.setPosition(0);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        Memo3->setTextCursor(cursor);
        bPDF->setEnabled(true);
    });
}

void TForm1::FormCreate()
{
    m_highlightmode = false;
    LoadWordList();
    showParameters();
    FitGridToCells(BoardGrid);
    sH->resize(BoardGrid->width(), sH->height());
    sV->resize(sV->width(), BoardGrid->height());
    writeRulers();
}

void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event also comes when the window loses activation; only the gain counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_placed && !event->spontaneous()) {
        m_placed = true; // where the user moves it afterwards is theirs
        WindowPlacement::centreOnScreen(this);
    }
    // Some window systems never report activation; the board must exist anyway.
    FormActivate();
}

void TForm1::FormActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    SizeedtChange();
    m_session.seedFromClock(m_clock);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram();
}

void TForm1::btSairClick()
{
    endProgram();
}

// Shared by "Sair" and the window's close button. quit() only ends the application's event loop,
// whereas a batch runs inside a click handler called from that loop, so it has to be told to stop
// separately.
void TForm1::endProgram()
{
    m_batchRun.stop(); // a running batch stops at its next board
    QApplication::quit();
}

void TForm1::btSobreClick()
{
    m_interaction.showModal(frmSobre);
}

void TForm1::LoadWordList()
{
    m_session.themes().LoadWordList();
}

void TForm1::showParameters()
{
    const PuzzleParameters &p = m_session.parameters();
    const std::pair<QSpinBox *, int> shown[] = {{Hsizeedt, p.columns},
                                                {VSizeedt, p.rows},
                                                {MinWordSize, p.minWordSize},
                                                {MaxWordSize, m_session.maxWordSize()},
                                                {Maxwords, m_session.words()}};
    for (const auto &[box, value] : shown) {
        const QSignalBlocker quiet(box);
        if (box == Maxwords)
            box->setRange(PuzzleParameters::WordCounts.min, m_session.themeWordBound());
        box->setValue(value);
    }
    showDirections();
}

void TForm1::showDirections()
{
    const DirectionSet directions = m_session.parameters().directions;
    const auto preset = std::find(std::begin(DirectionPresets), std::end(DirectionPresets), directions);
    const bool free = preset == std::end(DirectionPresets);
    // The free item names the set in force, so the box always shows it.
    sDirecoes->setItemText(FreeDirectionsItem,
                           free ? QStringLiteral("Outras: ") + directions.displayName() : FreeDirectionsText);
    const QSignalBlocker quiet(sDirecoes);
    sDirecoes->setCurrentIndex(free ? FreeDirectionsItem : int(preset - std::begin(DirectionPresets)));
}

void TForm1::sDirecoesChange(int index)
{
    if (busy())
        return;
    PuzzleParameters p = m_session.parameters();
    if (index >= 0 && index < FreeDirectionsItem) {
        p.directions = DirectionPresets[index];
    } else {
        frmDirecoes->setDirections(p.directions);
        frmDirecoes->setResult(QDialog::Rejected);
        m_interaction.showModal(frmDirecoes);
        if (frmDirecoes->result() != QDialog::Accepted) {
            showDirections(); // the set in force stays, and the box shows it
            return;
        }
        p.directions = frmDirecoes->directions();
    }
    // Shown back through the session's signal; a set chosen freely that
    // is a preset shows as the preset.
    applyParameters(p);
}

void TForm1::applyParameters(const PuzzleParameters &parameters)
{
    if (const std::optional<PuzzleParameters::Problem> problem = m_session.setParameters(parameters)) {
        showParameters();
        m_interaction.message(this, problem->message);
    }
}

void TForm1::MaxwordsChange()
{
    // The field's bound is the theme's number of words; more than the most
    // a puzzle takes is brought down at once, and this handler runs again.
    if (Maxwords->value() > PuzzleParameters::WordCounts.max) {
        Maxwords->setValue(PuzzleParameters::WordCounts.max);
        return;
    }
    changeParameters([this](PuzzleParameters &p) { p.words = Maxwords->value(); });
}

void TForm1::MinWordSizeChange()
{
    changeParameters([this](PuzzleParameters &p) { p.minWordSize = MinWordSize->value(); });
}

void TForm1::MaxWordSizeChange()
{
    changeParameters([this](PuzzleParameters &p) { p.maxWordSize = MaxWordSize->value(); });
}

void TForm1::changeParameters(const std::function<void(PuzzleParameters &)> &change)
{
    if (busy())
        return;
    PuzzleParameters p = m_session.parameters();
    change(p);
    applyParameters(p);
}

void TForm1::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    // "Gravar" keeps its own state; its handler ignores clicks while busy.
    const std::initializer_list<QWidget *> commands{sCat,     bImportar,     Hsizeedt, VSizeedt, MinWordSize,
                                                    MaxWordSize, Maxwords, WordSearchBtn, bLote, bpSaida,
                                                    ckNome,   ckPistas,      ckGrandes, sDirecoes};
    if (busy) {
        // A control being disabled would pass the focus on down the tab
        // chain, to "Sair" among others, where Space would act. The window
        // itself holds the focus meanwhile: it ignores keys.
        QWidget *focused = focusWidget();
        for (QWidget *w : commands) {
            if (focused && (w == focused || w->isAncestorOf(focused))) {
                m_focusBeforeBusy = focused;
                setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    for (QWidget *w : commands)
        w->setEnabled(!busy);
    ckPistas->setEnabled(!busy && m_session.themes().hasClues()); // only a theme with clues can show them
    if (!busy && m_focusBeforeBusy) {
        // Given back unless the user has put it elsewhere meanwhile.
        if (!focusWidget() || focusWidget() == this)
            m_focusBeforeBusy->setFocus(Qt::OtherFocusReason);
        m_focusBeforeBusy = nullptr;
    }
}

void TForm1::sCatChange()
{
    if (busy())
        return;
    const int index = sCat->currentIndex();
    prepareTheme([this, index] { return m_session.selectBuiltInTheme(index); });
}

void TForm1::prepareTheme(const std::function<std::optional<QString>()> &select)
{
    if (const std::optional<QString> problem = select()) {
        showThemeChoice();
        m_interaction.message(this, *problem);
        return;
    }
    SizeedtChange();
    m_interaction.message(this, ReadyMessage);
}

void TForm1::showThemeChoice()
{
    const QSignalBlocker quiet(sCat);
    const ThemeSelection &active = m_session.themes();
    if (active.importedtheme()) {
        sCat->setCurrentIndex(-1);
        sCat->setEditText(active.importedname());
    } else {
        sCat->setCurrentIndex(active.index());
    }
}

void TForm1::bImportarClick()
{
    if (busy())
        return;
    const std::optional<int> choice =
        m_interaction.choose(this, QStringLiteral("De onde vêm as palavras do tema a importar?"),
                             {QStringLiteral("De um &ficheiro..."), QStringLiteral("&Escrevê-las ou colá-las...")});
    if (!choice)
        return;
    QString source; // what the words came from, for a message about them
    std::optional<CompactStringList> lines = *choice == 0 ? readThemeFile(source) : typedThemeLines(source);
    if (!lines)
        return;
    // What no setting could use is told once the theme is ready; finding it
    // in millions of lines takes a few seconds, behind the hourglass.
    m_busyTracker.begin();
    const ImportReport report = ImportReport::of(*lines);
    m_busyTracker.end();

    frmImportar->setResult(QDialog::Rejected);
    m_interaction.showModal(frmImportar);
    // The prompt is accepted only with a name; should it close otherwise, nothing changes.
    if (frmImportar->result() != QDialog::Accepted)
        return;
    const QString name = frmImportar->importedname();

    // With no item selected, picking any built-in theme afterwards is a change.
    {
        const QSignalBlocker quiet(sCat);
        sCat->setCurrentIndex(-1);
    }
    sCat->setEditText(name);

    prepareTheme([this, &name, &lines, &source] { return m_session.importTheme(name, std::move(*lines), source); });
    if (!report.isEmpty())
        m_interaction.message(this, report.text());
}

std::optional<CompactStringList> TForm1::readThemeFile(QString &source)
{
    const std::optional<QString> chosen =
        m_interaction.openFile(this, QStringLiteral("Seleciona o ficheiro com o tema"),
                               QStringLiteral("Ficheiro Texto (*.TXT *.CSV *.txt *.csv)"), QStringLiteral("TXT"));
    if (!chosen || !QFileInfo::exists(*chosen))
        return std::nullopt;
    // A big file takes a while to read and decode: the hourglass shows from
    // the moment it is chosen, and the window takes no command meanwhile.
    m_busyTracker.begin();
    QCoreApplication::processEvents();
    ThemeFileReader::Result file = ThemeFileReader::read(*chosen);
    CompactStringList lines;
    if (file.ok())
        lines = ThemeFileDecoder::decode(file.bytes);
    file.bytes.clear(); // the lines are all that is needed from here on
    m_busyTracker.end();
    if (!file.ok()) {
        m_interaction.message(this, file.error);
        return std::nullopt;
    }
    source = QDir::toNativeSeparators(*chosen);
    return lines;
}

std::optional<CompactStringList> TForm1::typedThemeLines(QString &source)
{
    frmPalavras->setResult(QDialog::Rejected);
    m_interaction.showModal(frmPalavras);
    if (frmPalavras->result() != QDialog::Accepted)
        return std::nullopt;
    source = QStringLiteral("palavras escritas");
    return ThemeFileDecoder::decodeText(frmPalavras->words());
}

void TForm1::FitGridToCells(QTableWidget *g)
{
    // Each column and row holds its cell and grid line. Like a grid widened
    // pixel by pixel until its last cell shows whole, it keeps one pixel past
    // the last line inside its border: 20 cells make 465 pixels.
    int width = 0;
    for (int c = 0; c < g->columnCount(); ++c)
        width += g->columnWidth(c);
    int height = 0;
    for (int r = 0; r < g->rowCount(); ++r)
        height += g->rowHeight(r);
    // The border on both sides plus the extra pixel. With a 2-pixel border, 10 cells make 230 + 5
    // = 235 pixels.
    const int frame = 2 * g->frameWidth() + 1;
    g->resize(width + frame, height + frame);
    g->viewport()->update();
}

void TForm1::writeRulers()
{
    for (int i = 0; i < RulerCells; ++i) {
        for (QTableWidgetItem *item : {sH->item(0, i), sV->item(i, 0)}) {
            item->setText(QString::number(i + 1));
            item->setTextAlignment(Qt::AlignCenter);
            item->setForeground(QColor(128, 0, 0));
            item->setBackground(QColor(192, 192, 192));
        }
    }
}

void TForm1::SizeedtChange()
{
    if (busy())
        return;
    changeParameters([this](PuzzleParameters &p) {
        p.columns = Hsizeedt->value();
        p.rows = VSizeedt->value();
    });
    m_session.sizeBoard();
}

void TForm1::fitGridToBoard()
{
    m_highlightmode = false;
    const Board &board = m_session.puzzle().board();
    const int rows = std::max(1, board.vsize());
    const int columns = std::max(1, board.hsize());
    const int oldRows = BoardGrid->rowCount();
    const int oldColumns = BoardGrid->columnCount();
    if (rows == oldRows && columns == oldColumns)
        return;
    BoardGrid->setRowCount(rows);
    BoardGrid->setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (r >= oldRows || c >= oldColumns)
                BoardGrid->setItem(r, c, BoardGrid->itemPrototype()->clone());
    FitGridToCells(BoardGrid);
    sH->resize(BoardGrid->width(), sH->height());
    sV->resize(sV->width(), BoardGrid->height());
    writeRulers();
    sH->clearSelection();
    sV->clearSelection();
}

void TForm1::setboardsize()
{
    m_session.sizeBoard();
}

void TForm1::showboard()
{
    const Board &board = m_session.puzzle().board();
    // Once the screen shows the board model, only the cells whose letter
    // changed need painting again; the fill repaints after every word.
    QRegion changed;
    for (int c = 0; c < board.hsize() && c < BoardGrid->columnCount(); ++c) {
        for (int r = 0; r < board.vsize() && r < BoardGrid->rowCount(); ++r) {
            QTableWidgetItem *item = BoardGrid->item(r, c);
            const QString text(board.ch(c + 1, r + 1));
            if (item->text() != text) {
                item->setText(text);
                changed += BoardGrid->visualItemRect(item);
            }
        }
    }
    if (m_boardScreenStale)
        BoardGrid->viewport()->repaint();
    else if (!changed.isEmpty())
        BoardGrid->viewport()->repaint(changed);
    m_boardScreenStale = false;
}

void TForm1::WordSearchBtnClick()
{
    if (busy())
        return;
    makePuzzle();
}

void TForm1::makePuzzle()
{
    m_session.generate();
}

void TForm1::Memo3MouseDown()
{
    if (busy())
        return; // the board is being filled: there is nothing to mark yet
    QTextCursor cursor = Memo3->textCursor();
    const QTextBlock block = cursor.block();
    const int line = block.blockNumber();
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    Memo3->setTextCursor(cursor);
    Memo3->setFocus();
    if (line < m_session.puzzle().wordcount())
        HighlightPlacedWord(line);
}

void TForm1::HighlightPlacedWord(int row)
{
    const QList<QPoint> cells = m_session.tables().placementCells(row);
    for (const QPoint &cell : cells) {
        m_highlightmode = true;
        if (cell.x() >= 0 && cell.x() < BoardGrid->columnCount() && cell.y() >= 0 && cell.y() < BoardGrid->rowCount())
            BoardGrid->update(BoardGrid->model()->index(cell.y(), cell.x()));
    }
}

void TForm1::Memo3MouseUp()
{
    m_highlightmode = false;
    // The whole grid is redrawn, since the marked cells are not remembered here.
    BoardGrid->viewport()->update();
    Memo3->moveCaretToStart();
}

void TForm1::settleThemeKey()
{
    m_session.themes().settleThemeKey();
}

bool TForm1::bpSaidaClick()
{
    const std::optional<QString> folder =
        m_interaction.chooseFolder(this, QStringLiteral("Seleciona a Pasta para os ficheiros PDF"));
    if (!folder) {
        if (!m_folderchosen)
            m_interaction.message(this, QStringLiteral("Tens de indicar uma pasta para o ficheiro"));
        return false;
    }
    m_outputfolder = QDir::toNativeSeparators(*folder);
    sEPasta->setText(m_outputfolder);
    m_folderchosen = true;
    return true;
}

void TForm1::FillPrintGrid()
{
    m_saver.FillPrintGrid(m_session.puzzle());
}

std::optional<QString> TForm1::exportPuzzle()
{
    const PuzzleSaver::Result saved = m_saver.save(m_session.puzzle(), m_outputfolder, m_session.themes().themekey());
    if (!saved.ok()) {
        m_interaction.message(this, saved.error);
        return std::nullopt;
    }
    return saved.path;
}

void TForm1::bPDFClick()
{
    if (busy())
        return;
    if (!m_folderchosen && !bpSaidaClick())
        return;
    settleThemeKey();
    if (m_outputfolder.isEmpty())
        return;
    m_folderchosen = true;
    const std::optional<QString> path = exportPuzzle();
    if (!path)
        return; // "Gravar" stays enabled so another folder can be tried
    m_interaction.message(this, QStringLiteral("Ficheiro gravado:\n") + *path);
    disableGravar();
}

void TForm1::bLoteClick()
{
    if (busy())
        return;
    if (!m_folderchosen && !bpSaidaClick())
        return;
    if (m_outputfolder.isEmpty()) {
        m_interaction.message(this, QStringLiteral("Tens de indicar a pasta para os ficheiros"));
    } else {
        if (!frmLote)
            frmLote = new TfrmLote(m_batch, this);
        frmLote->setResult(QDialog::Rejected);
        m_interaction.showModal(frmLote);
        // Closed without its "Gerar" (Escape, the close box): nothing is made.
        if (frmLote->result() != QDialog::Accepted)
            return;
        pMsgLote->show();
        pMsgLote->raise();
        const bool finished = GenerateBatch();
        pMsgLote->hide();
        if (!finished)
            return;
    }
    // A fresh puzzle of the first size and count of words.
    const PuzzleParameters fresh;
    PuzzleParameters p = m_session.parameters();
    p.columns = fresh.columns;
    p.rows = fresh.rows;
    p.words = fresh.words;
    applyParameters(p);
    WordSearchBtnClick();
}

bool TForm1::GenerateBatch()
{
    // The session makes each board; the notice stays up while the board is
    // seen filling through the puzzle's signals, and the settings show each
    // board's size and count of words.
    const BatchRun::Result result = m_batchRun.run(m_batch, m_outputfolder);
    if (result.outcome != BatchRun::Outcome::Failed && result.saved > 0)
        bPDF->setEnabled(false); // the board on show has been saved
    switch (result.outcome) {
    case BatchRun::Outcome::Failed:
        m_interaction.message(this, result.error);
        return false;
    case BatchRun::Outcome::Stopped:
        return false;
    case BatchRun::Outcome::Finished:
        break;
    }
    m_interaction.message(this, result.booklet.isEmpty()
                                    ? QStringLiteral("As sopas foram gravadas na pasta :\n") + m_outputfolder
                                    : QStringLiteral("As sopas foram gravadas no ficheiro:\n") + result.booklet);
    return true;
}
