#include "FakeClock.h"
#include "PdfReader.h"
#include "engine/Puzzle.h"
#include "support/Random.h"
#include "output/BatchRun.h"
#include "output/PdfExporter.h"
#include "output/PrintLayout.h"
#include "output/PuzzleSaver.h"
#include "session/PuzzleSession.h"
#include "themes/ThemeCatalogue.h"
#include "themes/ThemeSelection.h"

#include <QRegularExpression>
#include <QSet>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Page 1 as a worksheet: the name line, the clues instead of the words and
// the large board, read back from the PDF; page 2 and the pages with the
// options off stay as they are.
namespace {
// Words of a vocabulary exercise with their clues; ZEBRA has none. No clue
// holds a word of the list, so a listed word on page 1 can only be one
// shown in place of its clue.
const QList<QPair<QString, QString>> Vocabulary{
    {"GATO", "ANIMAL DOMÉSTICO QUE MIA E CAÇA RATOS"},
    {"VACA", "DÁ-NOS O LEITE"},
    {"OVELHA", "DÁ-NOS A LÃ"},
    {"GALINHA", "PÕE OVOS NA CAPOEIRA"},
    {"COELHO", "TEM ORELHAS COMPRIDAS E GOSTA DE CENOURAS"},
    {"PATO", "AVE QUE NADA NO LAGO E FAZ QUÁ-QUÁ"},
    {"PORCO", "VIVE NA POCILGA E GOSTA DE LAMA"},
    {"ABELHA", "INSETO QUE FAZ O MEL"},
    {"CARACOL", "ANDA DEVAGAR COM A CASA ÀS COSTAS"},
    {"BALEIA", "O MAIOR ANIMAL DO MAR"},
    {"LEÃO", "O REI DA SELVA"},
    {"GIRAFA", "O ANIMAL COM O PESCOÇO MAIS COMPRIDO DE TODOS OS QUE HÁ NO JARDIM ZOOLÓGICO"},
    {"ZEBRA", ""},
    {"CORUJA", "AVE NOTURNA DE OLHOS GRANDES"},
    {"SAPO", "ANFÍBIO QUE COAXA"},
};

QString letterAt(int c, int r)
{
    return QString(QChar(u'A' + (c * 5 + r * 3) % 26));
}

PrintLayout::Input inputFor(int h, int v, int n, WorksheetOptions options = {})
{
    PrintLayout::Input in;
    in.H = h;
    in.V = v;
    in.N = n;
    in.cellText = letterAt;
    in.options = options;
    for (int i = 0; i < n; ++i) {
        const auto &[word, clue] = Vocabulary[i % Vocabulary.size()];
        in.wordList.append(word);
        in.clues.append(clue);
        in.solutionLines.append(word + QStringLiteral(" (C%1,L%2,E )").arg(i % h + 1).arg(i % v + 1));
    }
    return in;
}

struct Rendered
{
    PrintGrid grid;
    QByteArray pdf;
    PdfReader read;
};

Rendered render(const PrintLayout::Input &in)
{
    Rendered r;
    PrintLayout::FillPrintGrid(r.grid, in);
    r.pdf = PdfExporter::render(r.grid, QStringLiteral("Lumarro Sopa de Letras\r\nANIMAIS"),
                                QStringLiteral("2023030153216  -  Equipa"), QStringLiteral("Equipa"));
    r.read = PdfReader::read(r.pdf);
    return r;
}

// The page's words in a band of its width, below `top` and above the bottom margin.
QList<PdfReader::Word> wordsIn(const PdfReader::Page &page, double left, double right, double top)
{
    QList<PdfReader::Word> out;
    for (const PdfReader::Word &w : page.words)
        if (w.box.left() >= left - 0.5 && w.box.left() < right && w.box.top() >= top - 2 && w.box.bottom() <= 792)
            out.append(w);
    std::sort(out.begin(), out.end(), [](const PdfReader::Word &a, const PdfReader::Word &b) {
        return qAbs(a.box.top() - b.box.top()) > 1 ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    return out;
}

// The top of the grid row on page 1 (rows before it all lie on page 1).
double rowTop(const PrintGrid &grid, int row)
{
    double y = PdfExporter::MarginTop;
    for (int r = 0; r < row; ++r)
        y += grid.rowHeight(r);
    return y;
}

const PdfReader::Word *find(const PdfReader::Page &page, const QString &text)
{
    for (const PdfReader::Word &w : page.words)
        if (w.text == text)
            return &w;
    return nullptr;
}
} // namespace

class TestWorksheet : public QObject
{
    Q_OBJECT
private slots:
    void optionsLeavePageTwoAsItIs_data();
    void optionsLeavePageTwoAsItIs();
    void nameLineUnderTheHeader_data();
    void nameLineUnderTheHeader();
    void cluesInOrderWrappedInTheirColumns_data();
    void cluesInOrderWrappedInTheirColumns();
    void aWordWiderThanItsColumnIsCut();
    void largeBoardFillsThePage_data();
    void largeBoardFillsThePage();
    void cluesOfThePlacedWords();
    void saverShowsCluesOnlyForAThemeWithClues_data();
    void saverShowsCluesOnlyForAThemeWithClues();
    void batchSavesWorksheets();
};

void TestWorksheet::optionsLeavePageTwoAsItIs_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("nameLine");
    QTest::addColumn<bool>("clues");
    QTest::addColumn<bool>("large");
    QTest::newRow("20x20 n60 name line") << 20 << 20 << 60 << true << false << false;
    QTest::newRow("20x20 n60 clues") << 20 << 20 << 60 << false << true << false;
    QTest::newRow("20x20 n60 all") << 20 << 20 << 60 << true << true << true;
    QTest::newRow("15x15 n60 large") << 15 << 15 << 60 << false << false << true;
    QTest::newRow("15x15 n30 all") << 15 << 15 << 30 << true << true << true;
    QTest::newRow("10x10 n12 large") << 10 << 10 << 12 << false << false << true;
    QTest::newRow("12x14 n1 name line and large") << 12 << 14 << 1 << true << false << true;
    QTest::newRow("10x13 n0 all") << 10 << 13 << 0 << true << true << true;
}

// Each option changes page 1 only: page 2 draws the same solution and
// answer key at the same places, pixel for pixel.
void TestWorksheet::optionsLeavePageTwoAsItIs()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, n);
    QFETCH(bool, nameLine);
    QFETCH(bool, clues);
    QFETCH(bool, large);
    const Rendered plain = render(inputFor(h, v, n));
    const Rendered sheet = render(inputFor(h, v, n, WorksheetOptions{nameLine, clues, large}));
    QCOMPARE(sheet.read.pages.size(), 2);
    QCOMPARE(plain.read.pages.size(), 2);
    QCOMPARE(PdfReader::renderPage(sheet.pdf, 1, 72), PdfReader::renderPage(plain.pdf, 1, 72));
    QCOMPARE(PdfExporter::answerKeyArea(sheet.grid), PdfExporter::answerKeyArea(plain.grid));
    QVERIFY(PdfReader::renderPage(sheet.pdf, 0, 72) != PdfReader::renderPage(plain.pdf, 0, 72));
    QCOMPARE(PdfExporter::rowPages(sheet.grid).mid(PrintLayout::SolutionRow - 3),
             PdfExporter::rowPages(plain.grid).mid(PrintLayout::SolutionRow - 3));
}

void TestWorksheet::nameLineUnderTheHeader_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("clues");
    QTest::addColumn<bool>("large");
    QTest::newRow("20x20 n60, the fullest page") << 20 << 20 << 60 << false << false;
    QTest::newRow("19x20 n59 with clues") << 19 << 20 << 59 << true << false;
    QTest::newRow("10x10 n5") << 10 << 10 << 5 << false << false;
    QTest::newRow("15x15 n60 large") << 15 << 15 << 60 << false << true;
}

void TestWorksheet::nameLineUnderTheHeader()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, n);
    QFETCH(bool, clues);
    QFETCH(bool, large);
    const Rendered r = render(inputFor(h, v, n, WorksheetOptions{true, clues, large}));
    QCOMPARE(r.read.pages.size(), 2);
    const PdfReader::Page &page = r.read.pages[0];
    QVERIFY2(page.contains(QStringLiteral("Nome: ________ Turma: ______ Data: ____________")), qPrintable(page.text));
    QVERIFY(!r.read.pages[1].contains(QStringLiteral("Nome:")));
    // Between the header's theme line and the column numbers, in the page's 8-point type.
    const PdfReader::Word *name = find(page, QStringLiteral("Nome:"));
    const PdfReader::Word *theme = find(page, QStringLiteral("ANIMAIS"));
    const PdfReader::Word *firstColumn = nullptr;
    for (const PdfReader::Word &w : page.words)
        if (w.text == QStringLiteral("1") && (!firstColumn || w.box.top() < firstColumn->box.top()))
            firstColumn = &w;
    QVERIFY(name && theme && firstColumn);
    QVERIFY(name->box.top() >= theme->box.bottom());
    QVERIFY(name->box.bottom() <= firstColumn->box.top());
    QVERIFY2(qAbs(name->box.height() - 8 * 1.2) < 2, qPrintable(QString::number(name->box.height())));
    // Nothing leaves page 1: the whole list is there, above the bottom margin.
    const QList<PdfReader::Word> list = wordsIn(page, 0, 595, rowTop(r.grid, 1 + v + 2));
    if (clues) {
        for (int i = 1; i <= n; ++i)
            QVERIFY2(find(page, QString::number(i) + u'.'), qPrintable(QString::number(i)));
    } else {
        QCOMPARE(list.size(), qsizetype(n));
    }
}

void TestWorksheet::cluesInOrderWrappedInTheirColumns_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("nameLine");
    QTest::newRow("20x20 n15") << 20 << 20 << 15 << false;
    QTest::newRow("20x20 n60 with the name line") << 20 << 20 << 60 << true;
    QTest::newRow("10x10 n2") << 10 << 10 << 2 << false;
    QTest::newRow("13x17 n40") << 13 << 17 << 40 << false;
}

// Each entry is its number and then its clue (or the word that has none),
// the entries numbered down the first column and on into the next, every
// line within its column.
void TestWorksheet::cluesInOrderWrappedInTheirColumns()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, n);
    QFETCH(bool, nameLine);
    const PrintLayout::Input in = inputFor(h, v, n, WorksheetOptions{nameLine, true, false});
    const Rendered r = render(in);
    const PdfReader::Page &page = r.read.pages[0];
    const double top = rowTop(r.grid, (nameLine ? 1 : 0) + v + 2);
    const int q = n / 3;
    const QList<int> counts{q + (n % 3 >= 1), q + (n % 3 >= 2), q};
    const QRegularExpression number(QStringLiteral("^[0-9]+\\.$"));
    int entry = 0;
    int wrappedEntries = 0;
    for (int col = 0; col < 3; ++col) {
        const double left = PdfExporter::MarginLeft + (2 + 8 * col) * PrintGrid::CellSize;
        const double right = left + 8 * PrintGrid::CellSize;
        const QList<PdfReader::Word> words = wordsIn(page, left, right, top);
        QStringList texts;
        QList<QSet<int>> lines;
        for (const PdfReader::Word &w : words) {
            QVERIFY2(w.box.right() <= right + 0.5, qPrintable(w.text));
            if (number.match(w.text).hasMatch() && w.box.left() < left + 20) {
                QCOMPARE(w.text, QString::number(entry + int(texts.size()) + 1) + u'.');
                texts.append(QString());
                lines.append(QSet<int>());
                continue;
            }
            QVERIFY2(!texts.isEmpty(), qPrintable(w.text));
            texts.back() += (texts.back().isEmpty() ? QString() : QStringLiteral(" ")) + w.text;
            lines.back().insert(qRound(w.box.top()));
        }
        QCOMPARE(texts.size(), qsizetype(counts[col]));
        for (int j = 0; j < counts[col]; ++j, ++entry) {
            const QString expected = in.clues[entry].isEmpty() ? in.wordList[entry] : in.clues[entry];
            QCOMPARE(texts[j], expected);
            wrappedEntries += lines[j].size() > 1;
        }
    }
    QCOMPARE(entry, n);
    if (n >= 12) // the longest clues take more than a line
        QVERIFY(wrappedEntries > 0);
    // The words themselves are not listed, except the one without a clue.
    for (int i = 0; i < n; ++i)
        QCOMPARE(find(page, in.wordList[i]) != nullptr, in.clues[i].isEmpty());
    for (const QString &line : in.solutionLines)
        QVERIFY2(r.read.pages[1].text.simplified().contains(line.simplified()), qPrintable(line));
}

// A clue word longer than a line is cut between its letters, each piece
// within the column, and nothing of it is lost.
void TestWorksheet::aWordWiderThanItsColumnIsCut()
{
    const QString longWord = QStringLiteral("PNEUMOULTRAMICROSCOPICOSSILICOVULCANOCONIÓTICO");
    PrintLayout::Input in = inputFor(20, 20, 1, WorksheetOptions{false, true, false});
    in.clues[0] = QStringLiteral("DOENÇA: ") + longWord;
    const Rendered r = render(in);
    const double left = PdfExporter::MarginLeft + 2 * PrintGrid::CellSize;
    const double right = left + 8 * PrintGrid::CellSize;
    QStringList pieces;
    QSet<int> lines;
    for (const PdfReader::Word &w : wordsIn(r.read.pages[0], left, right, rowTop(r.grid, 22))) {
        QVERIFY2(w.box.right() <= right + 0.5, qPrintable(w.text));
        if (w.text != QStringLiteral("1.") && w.text != QStringLiteral("DOENÇA:")) {
            pieces.append(w.text);
            lines.insert(qRound(w.box.top()));
        }
    }
    QCOMPARE(pieces.join(QString()), longWord);
    QVERIFY(lines.size() >= 2);
}

void TestWorksheet::largeBoardFillsThePage_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("nameLine");
    QTest::addColumn<bool>("clues");
    QTest::addColumn<bool>("drawnLarge");
    QTest::newRow("10x10 n10: as wide as the grid") << 10 << 10 << 10 << false << false << true;
    QTest::newRow("15x15 n60: as high as page 1") << 15 << 15 << 60 << false << false << true;
    QTest::newRow("15x15 n45 all options") << 15 << 15 << 45 << true << true << true;
    QTest::newRow("12x15 n20 name line") << 12 << 15 << 20 << true << false << true;
    QTest::newRow("15x10 n60 clues") << 15 << 10 << 60 << false << true << true;
    QTest::newRow("16x15: too wide") << 16 << 15 << 20 << false << false << false;
    QTest::newRow("15x16: too high") << 15 << 16 << 20 << false << false << false;
    QTest::newRow("20x20 all options") << 20 << 20 << 40 << true << true << false;
}

void TestWorksheet::largeBoardFillsThePage()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, n);
    QFETCH(bool, nameLine);
    QFETCH(bool, clues);
    QFETCH(bool, drawnLarge);
    const Rendered r = render(inputFor(h, v, n, WorksheetOptions{nameLine, clues, true}));
    const Rendered small = render(inputFor(h, v, n, WorksheetOptions{nameLine, clues, false}));
    QCOMPARE(r.read.pages.size(), 2);
    if (!drawnLarge) {
        QCOMPARE(r.grid.largeBoard().cell, 0);
        QCOMPARE(r.pdf.size(), small.pdf.size());
        QCOMPARE(PdfReader::renderPage(r.pdf, 0, 72), PdfReader::renderPage(small.pdf, 0, 72));
        return;
    }
    const PdfReader::Page &page = r.read.pages[0];
    // The column numbers stand one cell apart, more than the page's own 18 points.
    const double cell = r.grid.largeBoard().cell;
    QVERIFY2(cell > PrintGrid::CellSize, qPrintable(QString::number(cell)));
    const double numbersY = rowTop(r.grid, nameLine ? 1 : 0);
    QList<double> centres;
    for (const PdfReader::Word &w : page.words)
        if (w.box.top() >= numbersY && w.box.bottom() <= numbersY + cell && w.text.toInt() == int(centres.size()) + 1)
            centres.append(w.box.center().x());
    QCOMPARE(centres.size(), qsizetype(h));
    const double pitch = (centres.back() - centres.front()) / (h - 1);
    QVERIFY2(qAbs(pitch - cell) < 0.01, qPrintable(QString::number(pitch)));
    // The letters are larger too, and the board is whole within the grid's width.
    const PdfReader::Word *letter = nullptr;
    for (const PdfReader::Word &w : page.words)
        if (w.text == letterAt(0, 0) && w.box.top() > numbersY + cell * 0.9 && w.box.bottom() < numbersY + cell * 2.1)
            letter = &w;
    QVERIFY(letter);
    QVERIFY2(letter->box.height() > 12, qPrintable(QString::number(letter->box.height())));
    QVERIFY(centres.front() - 1.5 * cell >= PdfExporter::MarginLeft - 0.01);
    QVERIFY(centres.back() + 0.5 * cell <= PdfExporter::MarginLeft + PrintGrid::Columns * PrintGrid::CellSize + 0.01);
    // Below the board, the list whole on page 1; one point more per cell
    // would leave no room for it, either across or down.
    const double boardBottom = numbersY + cell * (v + 1);
    double listBottom = 0;
    int listed = 0;
    for (const PdfReader::Word &w : page.words) {
        if (w.box.top() < boardBottom || w.box.bottom() > 792)
            continue;
        listBottom = std::max(listBottom, w.box.bottom());
        listed += clues ? w.text.endsWith(u'.') && w.text.chopped(1).toInt() > 0 : 1;
    }
    QCOMPARE(listed, n);
    const bool fillsTheWidth = (h + 1) * (cell + 1) > PrintGrid::Columns * PrintGrid::CellSize;
    // Page 1 keeps its height without the option, up to a row short of the
    // bottom margin, and a line's box lies a little inside its row.
    const bool fillsTheHeight = 792 - listBottom < (v + 1) + PrintGrid::CellSize + 6;
    QVERIFY2(fillsTheWidth || fillsTheHeight, qPrintable(QStringLiteral("cell %1, list ends at %2").arg(cell).arg(listBottom)));
}

void TestWorksheet::cluesOfThePlacedWords()
{
    Random random(3);
    ThemeSelection themes(random);
    // Lines as an import leaves them: upper case, a word given twice, a
    // clue with blanks around it, a comment, an empty clue.
    themes.selectImported(QStringLiteral("ANIMAIS"),
                          CompactStringList::fromStringList(
                              {"GATO=ANIMAL QUE MIA", "GATO=FELINO", "CÃO", "CÃO=ANIMAL QUE LADRA", "VACA=",
                               "PATO =   AVE QUE NADA", "*RATO=ROEDOR", "BOA VISTA=CIDADE", "URSO= "}));
    QVERIFY(themes.hasClues());
    QCOMPARE(themes.cluesOf({"CÃO", "GATO", "VACA", "PATO", "RATO", "BOAVISTA", "URSO", "GATO", "LOBO"}),
             (QStringList{"ANIMAL QUE LADRA", "ANIMAL QUE MIA", "", "AVE QUE NADA", "", "CIDADE", "", "ANIMAL QUE MIA",
                          ""}));
    // Empty clues, and a clue of no word, give the theme none.
    themes.selectImported(QStringLiteral("SEM PISTAS"),
                          CompactStringList::fromStringList({"GATO", "VACA=", "URSO=   ", "=SÓ PISTA"}));
    QVERIFY(!themes.hasClues());
    QCOMPARE(themes.cluesOf({"GATO", "VACA", "URSO", ""}), (QStringList{"", "", "", ""}));
    for (int i = 0; i < ThemeCatalogue::Count; ++i) {
        themes.selectBuiltIn(i);
        QVERIFY2(!themes.hasClues(), qPrintable(ThemeCatalogue::items()[i]));
    }
}

void TestWorksheet::saverShowsCluesOnlyForAThemeWithClues_data()
{
    QTest::addColumn<bool>("importWithClues");
    QTest::newRow("imported theme with clues") << true;
    QTest::newRow("built-in theme") << false;
}

// A save takes the clues of the puzzle's words from the theme, and with a
// theme without clues the option leaves the page as it is off.
void TestWorksheet::saverShowsCluesOnlyForAThemeWithClues()
{
    QFETCH(bool, importWithClues);
    Random random(9);
    ThemeSelection themes(random);
    if (importWithClues) {
        QStringList lines;
        for (const auto &[word, clue] : Vocabulary)
            lines.append(clue.isEmpty() ? word : word + u'=' + clue);
        themes.selectImported(QStringLiteral("ANIMAIS"), CompactStringList::fromStringList(lines));
    } else {
        themes.selectBuiltIn(0);
    }
    Puzzle puzzle(random);
    puzzle.resize(15, 15);
    puzzle.generate(themes.Words().sequence(), GeneratorSettings{3, 15, 12});
    QVERIFY(puzzle.wordcount() > 0);
    FakeClock clock;
    PuzzleSaver saver(clock);
    saver.FillPrintGrid(puzzle);
    const PrintGrid plain = saver.sPDF();
    saver.setWorksheet(WorksheetOptions{false, true, false}, themes);
    saver.FillPrintGrid(puzzle);
    const PrintGrid &sheet = saver.sPDF();
    QCOMPARE(sheet.clueList().columns.isEmpty(), !importWithClues);
    QStringList shown;
    for (const PrintGrid::ClueColumn &c : sheet.clueList().columns)
        shown += c.entries;
    // Only the list's own cells are emptied, for the clues drawn over them.
    for (int row = 0; row < PrintGrid::Rows; ++row) {
        const bool listRow = row >= 15 + 2 && row < PrintLayout::SolutionRow;
        for (int c = 0; c < PrintGrid::Columns; ++c)
            QCOMPARE(sheet.cellText(c, row), importWithClues && listRow ? QString() : plain.cellText(c, row));
    }
    if (!importWithClues)
        return;
    QCOMPARE(shown.size(), qsizetype(puzzle.wordcount()));
    for (int i = 0; i < puzzle.wordcount(); ++i) {
        const QString &word = puzzle.wordList()[i];
        const auto at = std::find_if(Vocabulary.begin(), Vocabulary.end(), [&](const auto &p) { return p.first == word; });
        QVERIFY(at != Vocabulary.end());
        QCOMPARE(shown[i], at->second.isEmpty() ? word : at->second);
    }
}

// A batch saves through the saver, so its boards take the options too.
void TestWorksheet::batchSavesWorksheets()
{
    Random random(4);
    PuzzleSession session(random);
    QVERIFY(!session.selectBuiltInTheme(0));
    FakeClock clock;
    PuzzleSaver saver(clock);
    saver.setWorksheet(WorksheetOptions{true, false, true}, session.themes());
    BatchRun batch(session, clock, saver);
    QTemporaryDir dir;
    const BatchRun::Result result = batch.run(BatchSettings{10, 12, 15, false, false}, dir.path());
    QCOMPARE(result.saved, 10);
    for (const QString &file : QDir(dir.path()).entryList(QDir::Files)) {
        const PdfReader pdf = PdfReader::readFile(dir.filePath(file));
        QCOMPARE(pdf.pages.size(), 2);
        QVERIFY2(pdf.pages[0].contains(QStringLiteral("Nome: ________")), qPrintable(file));
        QVERIFY(!pdf.pages[1].contains(QStringLiteral("Nome:")));
    }
}

QTEST_GUILESS_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
