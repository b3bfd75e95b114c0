/*
 * Drives the main window of a word-search program as a user would, with clicks, keys and changed
 * controls, and compares what it shows, holds and writes to disk with what is expected. Before a
 * test, init() builds a new window on a fake clock and a ScriptedInteraction, which answers folder
 * choices and dialogs from queues and records messages; cleanup() then rejects interactions
 * counted as unexpected. Answers must be queued before the click that needs them, because a fill
 * or a batch runs inside that click. To act during such work, tests use zero-interval timers or
 * the document's signals. checkPuzzleIntact() is the shared test of a finished puzzle, and saved
 * files are read back through PdfReader.
 */
#include "FakeClock.h"
#include "PdfReader.h"
#include "PuzzleChecker.h"
#include "ScriptedInteraction.h"
#include "engine/Board.h"
#include "output/PrintLayout.h"
#include "platform/SystemFonts.h"
#include "shell/uQvCP.h"
#include "themes/ThemeCatalogue.h"
#include "themes/WordListPreparation.h"
#include "view/gui/BoardCellDelegate.h"
#include "view/gui/WordListEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QCheckBox>
#include <QSet>
#include <QDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtMath>

#include <memory>

namespace {
// The exact text, line break included, that a successful theme change must give. It is compared as
// the whole message list, so a second message would fail the test too.
const QString ReadyMessage = QStringLiteral(
    "Os ingredientes foram selecionados, preparados e cozinhados.\nA sopa está pronta para ser gerada!");

// One board cell of 22 x 22 pixels at (Margin, Margin) on a white canvas
// with room around it, painted by the board's own painter at `dpi`.
constexpr int Margin = 10;
// The canvas is 42 x 42 pixels and the delegate is told of the middle 22 x 22 alone, so a letter
// drawn partly outside its cell has room to show up. No window is needed: the delegate paints
// straight into the image.
QImage paintCell(QChar letter, bool highlight, int dpi = 96)
{
    Board board;
    board.allocate(1, 1);
    // The board counts its cells from 1 and the table from 0, so board cell (1, 1) is table item
    // (0, 0).
    board.at(1, 1).ch = letter;
    QTableWidget grid(1, 1);
    grid.setItem(0, 0, new QTableWidgetItem(QString(letter)));
    const bool showdata = true;
    BoardCellDelegate delegate(board, showdata, highlight, nullptr);
    QImage canvas(22 + 2 * Margin, 22 + 2 * Margin, QImage::Format_RGB32);
    // QImage keeps its resolution in dots per metre: 96 dpi is 96 / 0.0254 = 3779.5, rounded to
    // 3780. This has to be set before the painter starts, since font sizes in points are scaled by
    // the resolution of the painted device.
    canvas.setDotsPerMeterX(qRound(dpi / 0.0254));
    canvas.setDotsPerMeterY(qRound(dpi / 0.0254));
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.rect = QRect(Margin, Margin, 22, 22);
    // The index is taken from the one-cell table, so the delegate meets a real model index as it
    // would in the window.
    delegate.paint(&painter, option, grid.model()->index(0, 0));
    return canvas;
}

// The box of the dark pixels of `image`, relative to the cell's corner.
QRect ink(const QImage &image)
{
    QRect box;
    // Uniting with a null rectangle gives the other one, so the first dark pixel becomes the box
    // and later ones widen it. A dark pixel at (19, 16) of the canvas counts as (9, 6) of the
    // cell; ink left of or above the cell gets negative coordinates. With no dark pixel the null
    // rectangle is returned.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80) // the letter, not the white or green fill
                box |= QRect(x - Margin, y - Margin, 1, 1);
    return box;
}
}

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// test of the same name, and init() and cleanup() run around every row of it, so no row sees a
// window that another row has used.
class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    // Seeded once for the whole test object and not renewed by init(), unlike the clock. Tests
    // should therefore check properties of a puzzle and not expect particular words or places.
    Random random{1};
    // One object for all tests, handed to each window. A test moves time by writing `current` and
    // reads in `slept` how much waiting was asked for, while the window is alive.
    FakeClock clock;
    std::unique_ptr<ScriptedInteraction> ui;
    // Declared after `ui`, so it is destroyed before it: the window is constructed on *ui and must
    // not outlive it.
    std::unique_ptr<TForm1> form;

    // Finds a control by its object name at any depth of the window. T may be a base class of the
    // real control, which is how Memo3 is read both as QPlainTextEdit and as WordListEdit.
    template <typename T>
    T *control(const char *name)
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        // A missing name aborts the whole run instead of returning null, so callers use the result
        // unchecked.
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // Splitting keeps empty parts. Two words each followed by a line break give three entries, the
    // last one empty, and an empty box gives one empty entry, not an empty list.
    QStringList memo3Lines() { return control<QPlainTextEdit>("Memo3")->toPlainText().split(u'\n'); }
    // The fill runs to its end within this click, so the result can be checked on the next line.
    // Events are let through meanwhile, which is what the tests with timers build on.
    void generate() { QTest::mouseClick(control<QPushButton>("WordSearchBtn"), Qt::LeftButton); }
    void checkPuzzleIntact();
    QImage screenshot();
    static int boardColumns(const PdfReader &pdf);
    static QStringList pdfFiles(const QString &folder);
    // Clicks the item of the batch window that reads `text`.
    static void clickItem(QDialog *d, const QString &text);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startupState();
    void controlPlaces_data();
    void controlPlaces();
    void sizeChangeResizesBoardAndRulers_data();
    void sizeChangeResizesBoardAndRulers();
    void themeChangePreparesWords_data();
    void themeChangePreparesWords();
    void maxwordsStaysWithinBounds();
    void wordLengthsThatCannotMeetAreRefused_data();
    void wordLengthsThatCannotMeetAreRefused();
    void generateFillsBoardAndLists();
    void directionsChosenBindEveryWord_data();
    void directionsChosenBindEveryWord();
    void boardIsSeenFilling();
    void pressingAWordMarksItsCells_data();
    void pressingAWordMarksItsCells();
    void pressBelowTheWordsMarksNothing();
    void releaseLeavesTheListInView();
    void letterPlacedAsLaidOut_data();
    void letterPlacedAsLaidOut();
    void markedLettersShowWhole_data();
    void markedLettersShowWhole();
    void longActionsLeaveTheFocusInPlace_data();
    void longActionsLeaveTheFocusInPlace();
    void commandsDuringAFillCannotDisturbIt();
    void busyStateFollowsTheDocument_data();
    void busyStateFollowsTheDocument();
    void sizeChangeAfterPuzzleLeavesNothingToSave();
    void printMatchesTheWindow();
    void saveAsksForFolderFirst();
    void saveWritesTwoPagePdfOnce();
    void saveToVanishedFolderKeepsGravar();
    void saveAfterTheClockIsSetBackDoesNotWait();
    void batchWritesItsBoards();
    void batchCancelledMakesNothing_data();
    void batchCancelledMakesNothing();
    void batchFolderCancelledAtFirstEndsIt();
    void batchStopsWhenItsFolderVanishes();
    void commandsDuringABatchCannotDisturbIt();
    void endingTheProgramStopsABatch_data();
    void endingTheProgramStopsABatch();
    void batchIntoOneFile_data();
    void batchIntoOneFile();
};

void TestMainWindow::initTestCase()
{
    // Done once, before the first window exists, because letter positions and control texts are
    // measured with these fonts. If it fails, Qt Test runs none of the tests.
    QVERIFY(SystemFonts::registerProgramFonts());
}

void TestMainWindow::init()
{
    // The scripted user must exist before the window that is built on it. Its queues and its
    // records of messages and titles start afresh here.
    ui = std::make_unique<ScriptedInteraction>();
    // Assigns into the same object rather than making a new one, so time starts from the same
    // moment in each test and file names taken from it can be written out in the tests.
    clock = FakeClock{};
    form = std::make_unique<TForm1>(random, clock, *ui);
    form->show();
    // Screenshots, cell rectangles and mouse positions mean something only once the window is
    // really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestMainWindow::cleanup()
{
    // Counts the interactions that the test had not prepared for. It is read before `ui` is
    // released, and the window goes before the object it was built on.
    QCOMPARE(ui->unexpected, 0);
    form.reset();
    ui.reset();
}

// The puzzle is held in several places at once: the board, the list of placed words, the lookup
// tables, the word box, the counter and the visible grid. This checks that they agree. QVERIFY and
// QCOMPARE leave only the function they stand in, so a failure here marks the test as failed but
// the caller runs on.
void TestMainWindow::checkPuzzleIntact()
{
    // The PuzzleChecker functions return an empty text when all is well and otherwise a
    // description, which becomes the failure message.
    const QString placed = PuzzleChecker::checkPlacements(form->board(), form->Usedwords());
    QVERIFY2(placed.isEmpty(), qPrintable(placed));
    // After a complete fill no cell may be blank: those not used by a word must hold a filler
    // letter.
    const QString filler = PuzzleChecker::checkNoBlank(form->board());
    QVERIFY2(filler.isEmpty(), qPrintable(filler));
    const int n = form->wordcount();
    QCOMPARE(form->Usedwords().size(), n);
    QCOMPARE(form->Memo2().size(), n);
    QCOMPARE(form->MX().size(), n);
    QStringList lines = memo3Lines();
    // With no words the box is empty and still splits into one empty entry, so the line count is
    // compared only when there are words. Three words give four lines.
    if (n > 0) {
        QCOMPARE(lines.size(), n + 1); // the text ends with a line break
        QVERIFY(lines.back().isEmpty());
    }
    // Line i of the box, placed word i and row i of the tables must be the same word, because a
    // press on a line marks the word with that index.
    for (int i = 0; i < n; ++i) {
        QCOMPARE(lines[i], form->Usedwords()[i].word);
        QCOMPARE(form->tables().sgx()[i][0], lines[i]);
    }
    // A plain number, such as 7; the "00" that startupState() sees stands only for having no
    // puzzle.
    QCOMPARE(control<QLabel>("CountLbl")->text(), QString::number(n));
    auto *grid = control<QTableWidget>("BoardGrid");
    QCOMPARE(grid->columnCount(), form->board().hsize());
    QCOMPARE(grid->rowCount(), form->board().vsize());
    // The two sides count differently: the board takes (column, row) from 1 and the table (row,
    // column) from 0, so board cell (1, 3) is table item (2, 0).
    for (int c = 0; c < form->board().hsize(); ++c)
        for (int r = 0; r < form->board().vsize(); ++r)
            QCOMPARE(grid->item(r, c)->text(), QString(form->board().ch(c + 1, r + 1)));
}

// The picture comes back in device pixels, so callers multiply window positions by
// devicePixelRatio() before they read a pixel.
QImage TestMainWindow::screenshot()
{
    // What the window last painted, without forcing a repaint.
    return form->screen()->grabWindow(form->winId()).toImage();
}

int TestMainWindow::boardColumns(const PdfReader &pdf)
{
    // The column numbers of the ruler above the board on page 1.
    int columns = 0;
    // A ruler number is recognised by its place and its text: its centre lies within 1 of height
    // 59 and it reads as a positive number. toInt() gives 0 for other text, which drops letters on
    // the same line. A board 12 wide gives 12.
    for (const PdfReader::Word &w : pdf.pages[0].words)
        if (qAbs(w.box.center().y() - 59) < 1 && w.text.toInt() > 0)
            ++columns;
    return columns;
}

QStringList TestMainWindow::pdfFiles(const QString &folder)
{
    // Hidden and system files are listed as well, whatever their ending, so a temporary file left
    // behind by a save shows up in the counts. The order is by name.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void TestMainWindow::clickItem(QDialog *d, const QString &text)
{
    // Matches the exact button text. If nothing matches, nothing is clicked and no failure is
    // reported here; tests notice through the width of the boards they get.
    for (QRadioButton *b : d->findChildren<QRadioButton *>())
        if (b->text() == text)
            QTest::mouseClick(b, Qt::LeftButton);
}

void TestMainWindow::startupState()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Lumarro Sopa de Letras"));
    // 542 high, a row of worksheet options under the folder bar and one of directions at the foot.
    QCOMPARE(form->size(), QSize(894, 604));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    auto *sCat = control<QComboBox>("sCat");
    QCOMPARE(sCat->count(), 17);
    QCOMPARE(sCat->currentIndex(), 0);
    QCOMPARE(sCat->currentText(), QStringLiteral("Animais"));
    QCOMPARE(sCat->itemText(15), QStringLiteral("Advérbios"));
    QCOMPARE(form->board().hsize(), 20);
    QCOMPARE(form->board().vsize(), 20);
    QVERIFY(!control<QPushButton>("bPDF")->isEnabled());
    QCOMPARE(control<QLabel>("CountLbl")->text(), QStringLiteral("00"));
    QVERIFY(control<QPlainTextEdit>("Memo3")->toPlainText().isEmpty());
    QVERIFY(control<QLineEdit>("sEPasta")->text().isEmpty());
    QVERIFY(!control<QLineEdit>("sEPasta")->isEnabled());
    QVERIFY(ui->messages.isEmpty()); // the first theme loads without a message
    // The key is still empty although the first theme is loaded. After a theme change
    // themeChangePreparesWords() expects the theme's own key, even on coming back to theme 0.
    QVERIFY(form->themekey().isEmpty());
    // The expected words are worked out directly from the catalogue, independently of the window.
    // Here only their number is compared; themeChangePreparesWords() compares the words
    // themselves.
    const QStringList animals = WordListPreparation::prepare(ThemeCatalogue::entries(0)).Words;
    QCOMPARE(form->Words().size(), animals.size());
    QVERIFY(form->secondaryWords().isEmpty());
    QCOMPARE(control<QSpinBox>("MaxWordSize")->value(), WordListPreparation::longestWordSetting(animals));
    QCOMPARE(control<QSpinBox>("MinWordSize")->value(), 3);
    // Starts at 30, or at the number of words when the theme has fewer: 22 words would give 22.
    QCOMPARE(control<QSpinBox>("Maxwords")->value(), std::min<int>(30, int(animals.size())));
    for (const char *name : {"sH", "sV"}) {
        auto *ruler = control<QTableWidget>(name);
        QVERIFY(!ruler->isEnabled());
        for (int i = 0; i < 20; ++i) {
            // The second letter of the name tells the shape: "sH" is a single row and its cells
            // are (0, i), "sV" a single column with cells (i, 0). Both are numbered from 1.
            QTableWidgetItem *item = name[1] == 'H' ? ruler->item(0, i) : ruler->item(i, 0);
            QCOMPARE(item->text(), QString::number(i + 1));
        }
    }
}

void TestMainWindow::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The rectangles are relative to each control's parent, as QWidget::geometry() gives them, so
    // controls on different panels may seem to overlap. An empty caption means that no caption is
    // checked.
    QTest::newRow("sCat") << "sCat" << QRect(12, 40, 160, 24) << "";
    QTest::newRow("bImportar") << "bImportar" << QRect(100, 12, 75, 25) << "&Importar";
    QTest::newRow("Hsizeedt") << "Hsizeedt" << QRect(12, 122, 50, 26) << "";
    QTest::newRow("VSizeedt") << "VSizeedt" << QRect(80, 122, 50, 26) << "";
    QTest::newRow("MinWordSize") << "MinWordSize" << QRect(12, 205, 50, 26) << "";
    QTest::newRow("MaxWordSize") << "MaxWordSize" << QRect(80, 205, 50, 26) << "";
    QTest::newRow("Maxwords") << "Maxwords" << QRect(12, 276, 50, 26) << "";
    QTest::newRow("btSobre") << "btSobre" << QRect(14, 319, 150, 32) << "S&obre";
    QTest::newRow("bPDF") << "bPDF" << QRect(14, 355, 150, 32) << "G&ravar";
    QTest::newRow("WordSearchBtn") << "WordSearchBtn" << QRect(14, 392, 150, 32) << "&Gerar";
    QTest::newRow("bLote") << "bLote" << QRect(14, 428, 150, 32) << "Gerar &Lote";
    QTest::newRow("btSair") << "btSair" << QRect(14, 465, 150, 32) << "&Sair";
    QTest::newRow("Memo3") << "Memo3" << QRect(184, 3, 186, 496) << "";
    QTest::newRow("bpSaida") << "bpSaida" << QRect(102, 6, 25, 25) << "...";
    QTest::newRow("sEPasta") << "sEPasta" << QRect(133, 6, 564, 24) << "";
    // Down the window the panels meet without gaps: 507 + 35 = 542, 542 + 30 = 572 and 572 + 32 =
    // 604, the window height that startupState() expects. Changing one height means moving the
    // panels below it.
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 380, 507) << "";
    QTest::newRow("Panel3") << "Panel3" << QRect(0, 507, 894, 35) << "";
    QTest::newRow("Panel4") << "Panel4" << QRect(0, 542, 894, 30) << "";
    QTest::newRow("Panel5") << "Panel5" << QRect(0, 572, 894, 32) << "";
    QTest::newRow("sDirecoes") << "sDirecoes" << QRect(160, 4, 200, 24) << "";
    QTest::newRow("BoardGrid") << "BoardGrid" << QRect(32, 32, 465, 465) << "";
    QTest::newRow("sH") << "sH" << QRect(32, 5, 465, 24) << "";
    QTest::newRow("sV") << "sV" << QRect(4, 32, 26, 465) << "";
}

void TestMainWindow::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    // Looked up as a plain QWidget, so the same test serves combo boxes, spin boxes, panels and
    // tables.
    auto *w = control<QWidget>(qPrintable(name));
    QCOMPARE(w->geometry(), geometry);
    // The cast gives null for anything but a push button, so only rows for push buttons may carry
    // a caption. The "&" in it is part of the text and marks the Alt key letter.
    if (!caption.isEmpty())
        QCOMPARE(qobject_cast<QPushButton *>(w)->text(), caption);
}

void TestMainWindow::sizeChangeResizesBoardAndRulers_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("expectedH");
    QTest::addColumn<int>("expectedV");
    QTest::newRow("10x20") << 10 << 20 << 10 << 20;
    QTest::newRow("15x12") << 15 << 12 << 15 << 12;
    // The size boxes accept 10 to 20. In this row 25 and 30 both become 20; in the next, 3 and 0
    // both become 10.
    QTest::newRow("clamped high") << 25 << 30 << 20 << 20;
    QTest::newRow("clamped low") << 3 << 0 << 10 << 10;
}

void TestMainWindow::sizeChangeResizesBoardAndRulers()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, expectedH);
    QFETCH(int, expectedV);
    auto *hs = control<QSpinBox>("Hsizeedt");
    auto *vs = control<QSpinBox>("VSizeedt");
    hs->setValue(h);
    vs->setValue(v);
    // Typing works the same way as setting.
    hs->selectAll();
    // The text was selected first, so the digits replace the old number instead of adding to it. A
    // number outside the range has to end on the same limit as it did through setValue().
    QTest::keyClicks(hs, QString::number(h));
    QCOMPARE(hs->value(), expectedH);
    QCOMPARE(form->board().hsize(), expectedH);
    QCOMPARE(form->board().vsize(), expectedV);
    auto *grid = control<QTableWidget>("BoardGrid");
    auto *sH = control<QTableWidget>("sH");
    auto *sV = control<QTableWidget>("sV");
    QCOMPARE(grid->columnCount(), expectedH);
    QCOMPARE(grid->rowCount(), expectedV);
    // Cells of 22 pixels and a grid line: 23 a cell, 4 of border and one
    // pixel past the last line (465 for 20 cells).
    QCOMPARE(grid->size(), QSize(23 * expectedH + 5, 23 * expectedV + 5));
    // The rulers keep their corners and follow the board's length: for 10 columns the horizontal
    // one is 235 x 24, as 23 * 10 + 5 = 235.
    QCOMPARE(sH->geometry(), QRect(32, 5, grid->width(), 24));
    QCOMPARE(sV->geometry(), QRect(4, 32, 26, grid->height()));
    // Every cell fully visible, and each ruler cell in line with its column or row.
    // A cell's rectangle leaves out its grid line.
    for (int c = 0; c < expectedH; ++c) {
        const QRect cell = grid->visualItemRect(grid->item(0, c));
        // Each column starts 23 pixels after the one before, so the 20th begins at 437. An offset
        // here would mean that the table has scrolled or that its columns have other widths.
        QCOMPARE(cell.x(), 23 * c);
        QCOMPARE(cell.width(), 22);
        QVERIFY(grid->viewport()->rect().contains(cell));
        const QRect mark = sH->visualItemRect(sH->item(0, c));
        // Ruler and board are separate widgets with their own viewports, so both corners are
        // turned into window coordinates before they are compared.
        QCOMPARE(sH->viewport()->mapTo(form.get(), mark.topLeft()).x(),
                 grid->viewport()->mapTo(form.get(), cell.topLeft()).x());
        QCOMPARE(mark.width(), 22);
    }
    for (int r = 0; r < expectedV; ++r) {
        const QRect cell = grid->visualItemRect(grid->item(r, 0));
        QCOMPARE(cell.y(), 23 * r);
        QCOMPARE(cell.height(), 22);
        QVERIFY(grid->viewport()->rect().contains(cell));
        const QRect mark = sV->visualItemRect(sV->item(r, 0));
        QCOMPARE(sV->viewport()->mapTo(form.get(), mark.topLeft()).y(),
                 grid->viewport()->mapTo(form.get(), cell.topLeft()).y());
        QCOMPARE(mark.height(), 22);
    }
    // On screen, the white insides of the cells along the first row are 22 pixels wide.
    QTest::qWait(20);
    // No puzzle has been made yet, so no letter breaks the white. Row 11 is halfway down the first
    // row of cells.
    const QImage shown = grid->viewport()->grab().toImage();
    int run = 0;
    QList<int> runs;
    // The scan ends on the last grid line: for 10 columns x runs to 229 and the tenth line is at
    // 229. That pixel closes the last run, so nothing needs to be added after the loop.
    for (int x = 0; x < 23 * expectedH; ++x) {
        if (QColor(shown.pixel(x, 11)) == BoardCellDelegate::NormalFill) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    // Checks number and width together: 10 columns must give ten runs of 22. One cell that is too
    // narrow, or two that have run together, changes the list.
    QCOMPARE(runs, QList<int>(expectedH, 22));
}

void TestMainWindow::themeChangePreparesWords_data()
{
    // Every theme's preparation is checked on the theme selection itself;
    // here the window shows a few of them.
    QTest::addColumn<int>("index");
    // Theme 0 is the one the window starts on, which the test has to handle separately. The rows
    // are named after the themes.
    for (int i : {0, 9, 16})
        QTest::newRow(qPrintable(ThemeCatalogue::items()[i])) << i;
}

void TestMainWindow::themeChangePreparesWords()
{
    QFETCH(int, index);
    auto *sCat = control<QComboBox>("sCat");
    // Setting a combo box to the index it already has emits no change signal, so without this
    // detour nothing would be prepared for theme 0.
    if (index == 0) // the window starts on it: come back from another theme
        sCat->setCurrentIndex(1);
    // Makes a puzzle first, so that the checks after the change show it really being cleared and
    // saving being switched off again.
    generate();
    QVERIFY(control<QPushButton>("bPDF")->isEnabled());
    // Drops the message of the detour through theme 1, which would otherwise stand before the one
    // expected below.
    ui->messages.clear();
    sCat->setCurrentIndex(index);
    QCOMPARE(ui->messages, QStringList{ReadyMessage});
    QCOMPARE(form->themekey(), ThemeCatalogue::key(index).value());
    const QStringList expected = WordListPreparation::prepare(ThemeCatalogue::entries(index)).Words;
    // Preparation must not lose entries: the window holds as many words as the catalogue lists for
    // the theme.
    QCOMPARE(form->Words().size(), ThemeCatalogue::entries(index).size());
    QStringList sortedWords = form->Words().toStringList();
    QStringList sortedExpected = expected;
    // Both lists are sorted because the order of the window's words is not part of this check.
    // Memo1 is compared unsorted just below, since it must have the same order as Words().
    sortedWords.sort();
    sortedExpected.sort();
    QCOMPARE(sortedWords, sortedExpected);
    QCOMPARE(form->Memo1().toStringList(), form->Words().toStringList());
    QCOMPARE(control<QSpinBox>("MaxWordSize")->value(), WordListPreparation::longestWordSetting(expected));
    // The upper limit follows the theme's number of words but does not drop below 1, even for an
    // empty theme.
    QCOMPARE(control<QSpinBox>("Maxwords")->maximum(), std::max<int>(1, int(expected.size())));
    QVERIFY(!control<QPushButton>("bPDF")->isEnabled());
    QVERIFY(control<QPlainTextEdit>("Memo3")->toPlainText().isEmpty());
    QCOMPARE(form->wordcount(), 0);
    QVERIFY(!form->highlightmode());
    QVERIFY(!form->busy());
    // A puzzle of the theme's own words follows.
    generate();
    QVERIFY(form->wordcount() > 0);
    checkPuzzleIntact();
    // Checks that the new puzzle draws on this theme alone and has no word left over from the one
    // before.
    for (const TUsed &u : form->Usedwords())
        QVERIFY2(expected.contains(u.word), qPrintable(u.word));
}

void TestMainWindow::maxwordsStaysWithinBounds()
{
    auto *maxwords = control<QSpinBox>("Maxwords");
    maxwords->setValue(75);
    const int words = int(form->Words().size());
    // A request for 75 is cut to the number of words and to 60, whichever is lower, but not below
    // 1: 40 words give 40 and 80 give 60.
    QCOMPARE(maxwords->value(), std::min(60, std::max(1, words)));
    // A size change keeps it within the number of playable words.
    control<QSpinBox>("Hsizeedt")->setValue(12);
    // The narrower board may lower the value, so just the bounds are checked here and not an exact
    // number.
    QVERIFY(maxwords->value() <= std::max(1, words));
    QVERIFY(maxwords->value() >= 1);
}

void TestMainWindow::wordLengthsThatCannotMeetAreRefused_data()
{
    // Steps "CONTROL VALUE" done in order ("sCat" picks a theme); the last is refused.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");
    QTest::newRow("shortest raised above the longest")
        << QStringList{"MaxWordSize 8", "MinWordSize 9"}
        << QStringLiteral("O tamanho mínimo das palavras (9) é maior do que o máximo (8).");
    QTest::newRow("longest lowered below the shortest")
        << QStringList{"MinWordSize 7", "MaxWordSize 6"}
        << QStringLiteral("O tamanho mínimo das palavras (7) é maior do que o máximo (6).");
    // The longest is raised to 20 first, since a shortest of 20 would otherwise be refused at the
    // second step. Theme 5 has no word longer than 15, as the message says, so it is the theme
    // change that is turned down.
    QTest::newRow("a theme whose words are all shorter")
        << QStringList{"MaxWordSize 20", "MinWordSize 20", "sCat 5"}
        << QStringLiteral("O tamanho mínimo das palavras (20) é maior do que o máximo do tema (15).");
}

// Settings that no word can meet are refused with the reason; the settings
// and the theme stay as they were.
void TestMainWindow::wordLengthsThatCannotMeetAreRefused()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    auto *sCat = control<QComboBox>("sCat");
    auto lengths = [this] {
        return QList<int>{control<QSpinBox>("MinWordSize")->value(), control<QSpinBox>("MaxWordSize")->value()};
    };
    QList<int> before;
    QStringList words;
    QString key;
    int index = -1;
    ui->messages.clear();
    // The state is noted again before each step, so after the loop the variables hold it as it was
    // just before the last step, the one refused. Earlier steps must pass in silence, because
    // exactly one message is expected in the end.
    for (const QString &step : steps) {
        const QStringList parts = step.split(u' ');
        before = lengths();
        words = form->Words().toStringList();
        key = form->themekey();
        index = sCat->currentIndex();
        // "sCat" is handled as the combo box; another name in a step must be that of a spin box.
        if (parts[0] == QStringLiteral("sCat"))
            sCat->setCurrentIndex(parts[1].toInt());
        else
            control<QSpinBox>(parts[0].toLatin1().constData())->setValue(parts[1].toInt());
    }
    QCOMPARE(ui->messages, QStringList{message});
    QCOMPARE(lengths(), before);
    // The combo box must show the old theme again, not the refused one, or it would disagree with
    // the words in use.
    QCOMPARE(sCat->currentIndex(), index);
    QCOMPARE(form->themekey(), key);
    QCOMPARE(form->Words().toStringList(), words);
}

void TestMainWindow::generateFillsBoardAndLists()
{
    for (int theme : {0, 16}) {
        control<QComboBox>("sCat")->setCurrentIndex(theme);
        // A square board, a tall one and a wide one, so a mix-up of columns and rows cannot go
        // unnoticed. The second theme starts from the size the first one ended with.
        for (auto size : {QSize(20, 20), QSize(10, 14), QSize(17, 11)}) {
            control<QSpinBox>("Hsizeedt")->setValue(size.width());
            control<QSpinBox>("VSizeedt")->setValue(size.height());
            generate();
            QVERIFY(form->wordcount() > 0);
            // Maxwords is an upper limit and not a promise: fewer words may fit on a small board.
            QVERIFY(form->wordcount() <= control<QSpinBox>("Maxwords")->value());
            checkPuzzleIntact();
            QVERIFY(control<QPushButton>("bPDF")->isEnabled());
            QVERIFY(!form->highlightmode());
            QVERIFY(form->showdata());
        }
    }
}

void TestMainWindow::directionsChosenBindEveryWord_data()
{
    QTest::addColumn<QList<int>>("keys");       // typed in the directions box
    QTest::addColumn<QStringList>("checked");   // the free choice's boxes left checked
    QTest::addColumn<QString>("button");        // how the free choice's window closes; empty: it does not open
    QTest::addColumn<QString>("shown");         // the box's text afterwards
    QTest::addColumn<QStringList>("allowed");   // the directions every listed word runs in
    QTest::addColumn<QString>("message");       // part of a message the user is given, if any

    // The eight abbreviations that directionAbbreviation() can be matched with here. The rows for
    // the hardest preset, and those where the choice does not change, allow the whole set.
    const QStringList all{"O", "N", "S", "E", "NO", "SO", "SE", "NE"};
    // Home goes to the first entry of the box and Down moves on from there, so the keys lead to
    // the same entry whatever was chosen before.
    QTest::newRow("Fácil") << QList<int>{Qt::Key_Home} << QStringList() << "" << "Fácil" << QStringList{"E", "S"}
                           << "";
    QTest::newRow("Médio") << QList<int>{Qt::Key_Home, Qt::Key_Down} << QStringList() << "" << "Médio"
                           << QStringList{"E", "S", "SE", "NE"} << "";
    QTest::newRow("Difícil again") << QList<int>{Qt::Key_Home, Qt::Key_Down, Qt::Key_Down} << QStringList() << ""
                                   << "Difícil" << all << "";
    // End goes to the last entry, the free choice, which opens a window with one check box for
    // each direction. Afterwards the box shows the chosen directions behind "Outras:".
    QTest::newRow("free: backwards only") << QList<int>{Qt::Key_End} << QStringList{"ckO", "ckN"} << "bOK"
                                          << "Outras: O,N" << QStringList{"O", "N"} << "";
    // South and east are exactly the set of the first preset, so the box must name the preset and
    // not list the directions.
    QTest::newRow("free: a preset's set shows as the preset")
        << QList<int>{Qt::Key_End} << QStringList{"ckS", "ckE"} << "bOK" << "Fácil" << QStringList{"E", "S"} << "";
    // After a cancelled window the box returns to the choice it had before, and all eight
    // directions stay in force.
    QTest::newRow("free: cancelled") << QList<int>{Qt::Key_End} << QStringList{"ckO"} << "bCancelar" << "Difícil"
                                     << all << "";
    // Confirming with nothing checked counts as refused: the user gets a message and the earlier
    // choice remains.
    QTest::newRow("free: none is refused") << QList<int>{Qt::Key_End} << QStringList() << "bOK" << "Difícil" << all
                                           << "As direções das palavras não podem ficar vazias";
}

void TestMainWindow::directionsChosenBindEveryWord()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, checked);
    QFETCH(QString, button);
    QFETCH(QStringList, allowed);
    QFETCH(QString, message);
    ui->messages.clear();
    if (!button.isEmpty()) {
        // Queued before the keys are sent, because the key that reaches the free choice opens the
        // window. The lambda keeps its own copies of the row's values.
        ui->dialogScripts.append([checked, button](QDialog *d) {
            // Presses Space only on boxes whose state differs from the wanted one, so the outcome
            // does not depend on what is checked when the window opens.
            for (QCheckBox *box : d->findChildren<QCheckBox *>())
                if (box->isChecked() != checked.contains(box->objectName()))
                    QTest::keyClick(box, Qt::Key_Space);
            QTest::mouseClick(d->findChild<QPushButton *>(button), Qt::LeftButton);
        });
    }
    auto *box = control<QComboBox>("sDirecoes");
    box->setFocus(Qt::TabFocusReason);
    for (int key : keys)
        QTest::keyClick(box, Qt::Key(key));
    // QTEST fetches the column "shown" by itself, which is why there is no QFETCH for it above.
    QTEST(box->currentText(), "shown");
    QCOMPARE(ui->messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY2(ui->messages.first().contains(message), qPrintable(ui->messages.first()));

    // Small boards, so that every direction allowed is used somewhere.
    control<QSpinBox>("Hsizeedt")->setValue(12);
    control<QSpinBox>("VSizeedt")->setValue(12);
    QSet<QString> seen;
    // One puzzle may miss a direction by chance, so twelve are made and the directions seen are
    // gathered over all of them.
    for (int puzzle = 0; puzzle < 12; ++puzzle) {
        generate();
        QVERIFY(form->wordcount() > 0);
        QCOMPARE(form->Usedwords().size(), form->wordcount());
        for (const TUsed &u : form->Usedwords()) {
            const QString d = directionAbbreviation(u.direction);
            QVERIFY2(allowed.contains(d), qPrintable(u.word + u' ' + d));
            seen.insert(d);
        }
    }
    // The loop has already shown that each direction seen is allowed, so equal sizes mean that
    // every allowed direction was also used. A generator that ignored one of them would fail here.
    QCOMPARE(seen.size(), allowed.size());
}

void TestMainWindow::boardIsSeenFilling()
{
    // The first laying of a fill is shown at once, and so is a laying that
    // comes a screen frame or more after the last showing; when shown, the
    // screen's board, the count and the word list are the puzzle as it stands.
    control<QComboBox>("sCat")->setCurrentIndex(16);
    // A long list gives many layings, so there is time to look at the screen before the fill ends.
    control<QSpinBox>("Maxwords")->setValue(60);
    generate(); // a full board on show, which the next fill must not leave on screen
    auto *grid = control<QTableWidget>("BoardGrid");
    auto *memo = control<QPlainTextEdit>("Memo3");
    const Board &board = form->board();
    // `recorded` is the list as the document announces it and `wrong` gathers differences. They
    // are collected and judged at the end, because QVERIFY inside a lambda would leave just the
    // lambda.
    QStringList recorded;
    QStringList wrong;
    // Compares the picture on screen with the board as it stands: a cell must show ink exactly
    // when the board has a letter there. A letter still showing from the puzzle before is reported
    // just like one that is missing.
    auto checkShown = [&](const QString &when) {
        const QImage shot = screenshot();
        for (int c = 0; c < board.hsize(); ++c) {
            for (int r = 0; r < board.vsize(); ++r) {
                // Leaves out two pixels on each side, so that a grid line or the edge of a
                // neighbouring cell is not taken for ink.
                const QRect cell = grid->visualItemRect(grid->item(r, c)).adjusted(2, 2, -2, -2);
                const QPoint corner = grid->viewport()->mapTo(form.get(), cell.topLeft());
                bool inked = false;
                for (int x = 0; x < cell.width() && !inked; ++x)
                    for (int y = 0; y < cell.height() && !inked; ++y)
                        inked = qGray(shot.pixel((corner + QPoint(x, y)) * form->devicePixelRatio())) < 80;
                if (inked != (board.ch(c + 1, r + 1) != u' '))
                    wrong << QStringLiteral("%1: cell (%2,%3)").arg(when).arg(c + 1).arg(r + 1);
            }
        }
        if (control<QLabel>("CountLbl")->text() != QString::number(form->wordcount()))
            wrong << when + QStringLiteral(": count ") + control<QLabel>("CountLbl")->text();
        // While the fill runs the list has no closing line break, so it equals the joined words.
        // The finished text ends with one, and so this comparison is made only while the window is
        // busy.
        if (form->busy() && memo->toPlainText() != recorded.join(u'\n'))
            wrong << when + QStringLiteral(": list ") + memo->toPlainText();
    };
    // The length of a screen frame, rounded up: 17 ms at 60 Hz, which makes the pause below 22 ms.
    const int frameMs = qCeil(1000.0 / form->screen()->refreshRate());
    int layings = 0;
    QObject watcher; // the connections end with the test
    connect(&form->puzzle(), &Puzzle::wordRecorded, &watcher, [&](const QString &word) { recorded << word; });
    // Qt calls slots in the order they were connected, so the window, connected earlier, has
    // already reacted when this listener looks at the screen.
    connect(&form->puzzle(), &Puzzle::wordPlaced, &watcher, [&] {
        // Only the first two layings are sure to be shown: the first at once, the second because
        // of the pause below. Later ones may follow within a frame and rightly stay unshown.
        if (++layings > 2)
            return;
        checkShown(QStringLiteral("laying %1").arg(layings));
        // Sleeps without handling events, so the window gets no chance to catch up by itself and
        // the next laying really has to trigger the showing.
        QTest::qSleep(frameMs + 5); // the next laying comes after a frame
    });
    generate();
    // Without more than two layings the checks inside the listener would have had too little to
    // look at.
    QVERIFY(layings > 2);
    QVERIFY(recorded.size() > 1);
    checkShown(QStringLiteral("after the fill"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    checkPuzzleIntact();
}

void TestMainWindow::pressingAWordMarksItsCells_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QSize>("board");
    QTest::newRow("left button") << Qt::LeftButton << false << QSize(20, 20);
    QTest::newRow("right button") << Qt::RightButton << false << QSize(20, 20);
    QTest::newRow("middle button") << Qt::MiddleButton << false << QSize(20, 20);
    // The second press stays down, so the word must be marked while the button is held and not
    // just for the length of a click.
    QTest::newRow("double click, held") << Qt::LeftButton << true << QSize(20, 20);
    // Boards longer one way than the other, in both orientations.
    QTest::newRow("left button, 20 x 10") << Qt::LeftButton << false << QSize(20, 10);
    QTest::newRow("left button, 10 x 20") << Qt::LeftButton << false << QSize(10, 20);
}

void TestMainWindow::pressingAWordMarksItsCells()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClick);
    QFETCH(QSize, board);
    control<QSpinBox>("Hsizeedt")->setValue(board.width());
    control<QSpinBox>("VSizeedt")->setValue(board.height());
    generate();
    QVERIFY(form->wordcount() > 0);
    auto *memo = control<WordListEdit>("Memo3");
    auto *grid = control<QTableWidget>("BoardGrid");
    QCOMPARE(grid->columnCount(), board.width());
    QCOMPARE(grid->rowCount(), board.height());
    // Takes the last word. Its line number in the box is also its index among the placed words.
    const int row = form->wordcount() - 1;
    const QRect lineRect = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(row)));
    // cursorRect() gives the narrow caret box at the start of the line, so two pixels to the right
    // of its centre is on the word itself.
    const QPoint at = lineRect.center() + QPoint(2, 0);
    const QPoint inWindow = memo->viewport()->mapTo(form.get(), at);
    if (doubleClick) {
        // Qt hands the widget the second press of a double click as a
        // double-click event only.
        QTest::mouseClick(memo->viewport(), button, {}, at);
        QTest::qWait(50); // the board repaints after the first release
        // No release is sent here, so the checks that follow see the button still held. The
        // release comes further down, by the same route as the press.
        QTest::mouseDClick(memo->viewport(), button, {}, at);
    } else {
        // Through the window, as the window system delivers a press: a
        // right press there also asks for a context menu.
        QTest::mousePress(form->windowHandle(), button, {}, inWindow);
    }
    // A right press must mark the word as the other buttons do and must not open the edit box's
    // own context menu.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(form->highlightmode());
    QCOMPARE(memo->textCursor().selectedText(), form->Usedwords()[row].word);
    QTest::qWait(50);
    // The cells come as points counted from 0, with x as the column and y as the row, hence
    // item(y, x) further down. There must be one for each letter of the word.
    const QList<QPoint> cells = form->tables().placementCells(row);
    QCOMPARE(cells.size(), form->Usedwords()[row].word.size());
    QImage shot = screenshot();
    // Despite its name this gives a point two pixels inside the cell's top left corner. The fill
    // shows there, clear of the letter, which starts about five pixels in when marked.
    auto centre = [&](QPoint cell) {
        const QRect r = grid->visualItemRect(grid->item(cell.y(), cell.x()));
        return grid->viewport()->mapTo(form.get(), r.topLeft() + QPoint(2, 2)) * form->devicePixelRatio();
    };
    for (const QPoint &cell : cells)
        QCOMPARE(QColor(shot.pixel(centre(cell))), BoardCellDelegate::HighlightFill);
    // A cell outside the word keeps its white fill.
    for (int c = 0; c < grid->columnCount(); ++c) {
        // Looks along the top row for a column where neither of the first two cells belongs to the
        // word, checks the top one and stops.
        if (!cells.contains(QPoint(c, 0)) && !cells.contains(QPoint(c, 1))) {
            QCOMPARE(QColor(shot.pixel(centre(QPoint(c, 0)))), BoardCellDelegate::NormalFill);
            break;
        }
    }
    if (doubleClick)
        QTest::mouseRelease(memo->viewport(), button, {}, at);
    else
        QTest::mouseRelease(form->windowHandle(), button, {}, inWindow);
    // Letting go takes everything back: the marks, the selection and the cursor's place, which
    // returns to the start of the text.
    QVERIFY(!form->highlightmode());
    QCOMPARE(memo->textCursor().position(), 0);
    QVERIFY(!memo->textCursor().hasSelection());
    // Whatever repaints the board afterwards (a window closed over it, say)
    // paints every cell in the normal style.
    grid->viewport()->repaint();
    // repaint() paints before it returns, so this picture shows the board as drawn after the
    // release and not as it was left while marked.
    shot = screenshot();
    for (int c = 0; c < grid->columnCount(); ++c)
        for (int r = 0; r < grid->rowCount(); ++r)
            QCOMPARE(QColor(shot.pixel(centre(QPoint(c, r)))), BoardCellDelegate::NormalFill);
    // Every cell of the board, past the shorter side too, shows its letter:
    // dark pixels in the middle of the cell.
    for (int c = 0; c < grid->columnCount(); ++c) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QRect cellRect = grid->visualItemRect(grid->item(r, c));
            const QPoint topLeft = grid->viewport()->mapTo(form.get(), cellRect.topLeft()) * form->devicePixelRatio();
            // Works on the middle half of the cell in device pixels: a side of 22 gives positions
            // 5 to 15 in both directions, well away from the grid lines.
            const int side = int(cellRect.width() * form->devicePixelRatio());
            int dark = 0;
            for (int y = side / 4; y < side * 3 / 4; ++y)
                for (int x = side / 4; x < side * 3 / 4; ++x)
                    dark += qGray(shot.pixel(topLeft + QPoint(x, y))) < 80 ? 1 : 0;
            QVERIFY2(dark > 0, qPrintable(QStringLiteral("cell %1,%2 shows no letter").arg(c).arg(r)));
        }
    }
}

void TestMainWindow::pressBelowTheWordsMarksNothing()
{
    generate();
    auto *memo = control<WordListEdit>("Memo3");
    // The text ends with a line break, so the line numbered like the word count is the empty one
    // after the last word.
    const int emptyLine = form->wordcount();
    const QRect lineRect = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(emptyLine)));
    QTest::mousePress(memo->viewport(), Qt::LeftButton, {}, lineRect.center());
    // The cursor has moved to the empty line, which proves that the press arrived. That nothing is
    // marked is then the window's decision and not a missed click.
    QCOMPARE(memo->textCursor().blockNumber(), emptyLine);
    QVERIFY(!form->highlightmode());
    QTest::mouseRelease(memo->viewport(), Qt::LeftButton, {}, lineRect.center());
    QCOMPARE(memo->textCursor().position(), 0);
}

void TestMainWindow::releaseLeavesTheListInView()
{
    control<QComboBox>("sCat")->setCurrentIndex(16);
    control<QSpinBox>("Maxwords")->setValue(60);
    generate();
    auto *memo = control<WordListEdit>("Memo3");
    QScrollBar *bar = memo->verticalScrollBar();
    // A precondition: if the whole list fitted in the box there would be nothing to scroll and the
    // test would pass without testing anything.
    QVERIFY2(bar->maximum() > 0, "the word list must be longer than its box");
    // Scrolled to the bottom, the user presses the last word.
    bar->setValue(bar->maximum());
    const QTextBlock last = memo->document()->findBlockByNumber(form->wordcount() - 1);
    const QRect lineRect = memo->cursorRect(QTextCursor(last));
    // Scrolled to the end, the last word must be visible, or the press would fall outside the box.
    QVERIFY(memo->viewport()->rect().contains(lineRect));
    QTest::mousePress(memo->viewport(), Qt::LeftButton, {}, lineRect.center());
    QVERIFY(form->highlightmode());
    QTest::mouseRelease(memo->viewport(), Qt::LeftButton, {}, lineRect.center());
    QVERIFY(!form->highlightmode());
    QCOMPARE(memo->textCursor().position(), 0);
    // Gives a delayed scroll time to happen. The text cursor is already back at the start, and the
    // view must not follow it.
    QTest::qWait(20);
    QCOMPARE(bar->value(), bar->maximum());
    // The same line must still lie at the same pixels, which catches a small shift that the scroll
    // bar's value might not show.
    QCOMPARE(memo->cursorRect(QTextCursor(last)), lineRect);
}

void TestMainWindow::letterPlacedAsLaidOut_data()
{
    // Where a letter's ink lies in a 22 x 22 cell. A letter of 8 x 13 pixels
    // (M at 96 dpi) is drawn 9 right of and 6 below the cell's corner, and
    // from 5, 5 when marked; its baseline is 11 pixels down its 13-pixel box.
    // The box is 16, 20 and 26 pixels high at 120, 144 and 192 dpi.
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("baseline");
    // The baseline is the top of the box plus 11: 6 + 11 = 17 for a plain letter and 5 + 11 = 16
    // for a marked one in the next row.
    QTest::newRow("M") << QChar(u'M') << false << 96 << QRect(9, 6, 8, 13) << 17;
    QTest::newRow("M marked") << QChar(u'M') << true << 96 << QRect(5, 5, 9, 13) << 16;
    // The box spans the full cell width, so only the vertical place is checked for this letter.
    QTest::newRow("accented capital") << QChar(u'Í') << false << 96 << QRect(0, 6, 22, 13) << 17;
    // A cedilla hangs below the baseline, so the lowest ink says nothing about where that is; -1
    // leaves the check out.
    QTest::newRow("cedilla") << QChar(u'Ç') << false << 96 << QRect(0, 6, 22, 13) << -1;
    QTest::newRow("M at 120 dpi") << QChar(u'M') << false << 120 << QRect(0, 5, 22, 16) << -1;
    // Here the box covers rows 3 to 22, one row past the cell's last row, 21. The margin of the
    // canvas is what makes such ink visible to the test.
    QTest::newRow("M at 144 dpi") << QChar(u'M') << false << 144 << QRect(0, 3, 22, 20) << -1;
    QTest::newRow("accented capital at 192 dpi") << QChar(u'Á') << false << 192 << QRect(0, 0, 22, 26) << -1;
}

void TestMainWindow::letterPlacedAsLaidOut()
{
    QFETCH(QChar, letter);
    QFETCH(bool, marked);
    QFETCH(int, dpi);
    QFETCH(QRect, box);
    QFETCH(int, baseline);
    const QRect drawn = ink(paintCell(letter, marked, dpi));
    // contains() is false for a null rectangle, so a cell without ink fails here as well. The
    // message gives the measured box, which helps when a font has changed.
    QVERIFY2(box.contains(drawn), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                                 .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
    // Filling most of its box, not a smaller letter that would also fit.
    QVERIFY(drawn.height() * 2 > box.height());
    // bottom() is the last row that holds ink, so the baseline is one further: ink down to row 16
    // gives 17.
    if (baseline >= 0)
        QCOMPARE(drawn.bottom() + 1, baseline);
}

void TestMainWindow::markedLettersShowWhole_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QChar>("plain");
    QTest::addColumn<bool>("markAbove");
    // The flag tells where the extra mark sits: above the letter for accents, below it for the
    // cedilla.
    QTest::newRow("Ã") << QChar(u'Ã') << QChar(u'A') << true;
    QTest::newRow("Á") << QChar(u'Á') << QChar(u'A') << true;
    QTest::newRow("Í") << QChar(u'Í') << QChar(u'I') << true;
    QTest::newRow("Ê") << QChar(u'Ê') << QChar(u'E') << true;
    QTest::newRow("Ç") << QChar(u'Ç') << QChar(u'C') << false;
}

void TestMainWindow::markedLettersShowWhole()
{
    // In the highlight style an accent or cedilla shows beyond its plain
    // letter, within the cell.
    QFETCH(QChar, letter);
    QFETCH(QChar, plain);
    QFETCH(bool, markAbove);
    // Letter and plain letter are painted in the same highlight style and at the same resolution,
    // so a difference in height comes from the mark alone.
    const QRect withMark = ink(paintCell(letter, true));
    const QRect without = ink(paintCell(plain, true));
    // The comparison is strict: an accent cut off at the height of the plain letter would give
    // equal tops and fail.
    if (markAbove)
        QVERIFY2(withMark.top() < without.top(), qPrintable(QString::number(withMark.top())));
    else
        QVERIFY2(withMark.bottom() > without.bottom(), qPrintable(QString::number(withMark.bottom())));
    QVERIFY(QRect(0, 0, 22, 22).contains(withMark));
}

void TestMainWindow::longActionsLeaveTheFocusInPlace_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("Gerar, clicked") << "WordSearchBtn" << false;
    QTest::newRow("Gerar, Space") << "WordSearchBtn" << true;
    QTest::newRow("Gerar Lote, clicked") << "bLote" << false;
}

void TestMainWindow::longActionsLeaveTheFocusInPlace()
{
    QFETCH(QString, command);
    QFETCH(bool, byKeyboard);
    // Keys sent to the window follow its focus, and that can be relied on only while the window is
    // active.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto *button = control<QPushButton>(qPrintable(command));
    QTemporaryDir dir;
    if (command == QStringLiteral("bLote")) {
        // The batch asks for a folder and then opens its window, so both answers are laid ready
        // before the command is given.
        ui->folderAnswers = {dir.path()};
        ui->dialogScripts = {[](QDialog *d) {
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        }};
    }
    QList<QSignalSpy *> clicks;
    // One spy for every push button of the window, so a click triggered by accident is counted
    // wherever it lands. They are made with new because a QSignalSpy cannot be copied, and are
    // deleted after counting.
    for (QPushButton *b : form->findChildren<QPushButton *>())
        clicks.append(new QSignalSpy(b, &QPushButton::clicked));
    // While the board fills, the user presses Space and Enter wherever the focus is.
    QWindow *window = form->windowHandle();
    QList<QWidget *> focusWhileBusy;
    QTimer presser;
    // With an interval of 0 the timer fires whenever events are handled, including those let
    // through during the fill. Ticks before and after the work are ignored by the busy test.
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (!form->busy())
            return;
        focusWhileBusy.append(form->focusWidget()); // where the window's keys go
        QTest::keyClick(window, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_Return);
    });
    presser.start(0);
    if (byKeyboard) {
        button->setFocus(Qt::TabFocusReason);
        // Sent to the window and not to the button, so the key takes the same way as a real one
        // and reaches whatever has the focus.
        QTest::keyClick(window, Qt::Key_Space);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    presser.stop();
    // Shows that the timer did act during the work. Otherwise the checks below would hold for an
    // empty list.
    QVERIFY(!focusWhileBusy.isEmpty());
    int clicked = 0;
    for (QSignalSpy *spy : clicks) {
        clicked += int(spy->count());
        delete spy;
    }
    QCOMPARE(clicked, 1); // the command itself, nothing the key presses reached
    // If the focus rested on a button during the work, Space would press it, so it must be
    // elsewhere. Afterwards it has to be back on the button that gave the command.
    for (QWidget *w : focusWhileBusy)
        QVERIFY2(!qobject_cast<QAbstractButton *>(w), qPrintable(w->objectName()));
    QCOMPARE(form->focusWidget(), button);
    QVERIFY(form->wordcount() > 0);
}

void TestMainWindow::commandsDuringAFillCannotDisturbIt()
{
    control<QComboBox>("sCat")->setCurrentIndex(16);
    generate(); // a puzzle on show, whose words a press during the next fill could mark
    ui->messages.clear();
    bool ran = false;
    bool busyDuringFill = false;
    bool markedDuringFill = false;
    // Queued now and run when the fill first lets events through, that is, in the middle of
    // generate(). `ran` and `busyDuringFill` prove below that it happened at that moment.
    QTimer::singleShot(0, form.get(), [&] {
        ran = true;
        busyDuringFill = form->busy();
        for (const char *name : {"WordSearchBtn", "bLote", "bImportar", "bpSaida"})
            QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
        // These calls go past the disabled controls straight to the handlers, which must
        // themselves do nothing while the board fills.
        form->WordSearchBtnClick();
        form->sCatChange();
        form->SizeedtChange();
        QTest::keyClicks(control<QSpinBox>("Hsizeedt"), QStringLiteral("1"));
        QVERIFY(!control<QSpinBox>("Hsizeedt")->isEnabled());
        QVERIFY(!control<QComboBox>("sCat")->isEnabled());
        QVERIFY(!control<QPushButton>("WordSearchBtn")->isEnabled());
        // Pressing a word of the list marks nothing while the board fills.
        auto *memo = control<WordListEdit>("Memo3");
        const QPoint firstLine = memo->cursorRect(QTextCursor(memo->document()->firstBlock())).center();
        QTest::mousePress(memo->viewport(), Qt::LeftButton, {}, firstLine);
        // Read while the button is still down, since the release below would clear a mark and hide
        // the fault.
        markedDuringFill = form->highlightmode();
        QTest::mouseRelease(memo->viewport(), Qt::LeftButton, {}, firstLine);
    });
    generate();
    QVERIFY(ran);
    QVERIFY(busyDuringFill);
    QVERIFY(!markedDuringFill);
    // None of the attempts may lead to a message, and the board must keep its size of 20 and end
    // as a complete puzzle.
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(form->board().hsize(), 20);
    checkPuzzleIntact();
    QVERIFY(control<QPushButton>("WordSearchBtn")->isEnabled());
    QVERIFY(control<QComboBox>("sCat")->isEnabled());
}

void TestMainWindow::busyStateFollowsTheDocument_data()
{
    QTest::addColumn<bool>("fill");
    QTest::newRow("a fill") << true;
    QTest::newRow("a theme's preparation") << false;
}

// Work started on the document itself, not through a command of the window,
// makes the window busy while it runs and idle once it ends.
void TestMainWindow::busyStateFollowsTheDocument()
{
    QFETCH(bool, fill);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto *sizeBox = control<QSpinBox>("Hsizeedt");
    // Puts the focus on a control that is disabled during the work, so the test can see it move
    // away and come back.
    sizeBox->setFocus(Qt::TabFocusReason);
    bool ran = false;
    bool busy = false;
    bool commandsDisabled = false;
    bool hourglass = false;
    bool picture = false;
    QWidget *focused = nullptr;
    // What the window shows while the work runs: the document's signals from
    // inside it reach this listener after the window's own.
    auto duringTheWork = [&] {
        // The signals may come many times; only the state at the first one is kept.
        if (ran)
            return;
        ran = true;
        busy = form->busy();
        commandsDisabled = true;
        for (const char *name : {"WordSearchBtn", "bLote", "bImportar", "bpSaida"})
            commandsDisabled = commandsDisabled && !control<QPushButton>(name)->isEnabled();
        commandsDisabled = commandsDisabled && !sizeBox->isEnabled() && !control<QComboBox>("sCat")->isEnabled() &&
                           !control<QComboBox>("sDirecoes")->isEnabled();
        // overrideCursor() is null when no cursor is set, so it is tested before its shape is
        // read.
        hourglass = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        picture = control<QLabel>("pCoz")->isVisible();
        focused = form->focusWidget();
    };
    // Both signals lead to the same listener. Which one arrives first depends on the work the row
    // starts.
    connect(&form->puzzle(), &Puzzle::wordPlaced, this, duringTheWork);
    connect(&form->themes(), &ThemeSelection::themeReady, this, duringTheWork);
    if (fill) {
        // Called on the document directly, without the window's boxes or button, so the window can
        // learn of the work only through signals.
        form->puzzle().resize(12, 12);
        form->puzzle().generate(form->themes().Words().sequence(), GeneratorSettings{3, 12, 20});
    } else {
        form->themes().selectBuiltIn(9);
    }
    QVERIFY(ran);
    QVERIFY(busy);
    QVERIFY(commandsDisabled);
    QVERIFY(hourglass);
    QCOMPARE(picture, !fill); // the busy picture is the theme's
    QCOMPARE(focused, form.get()); // parked on the window, which ignores keys
    // The work has ended by the time the call returns, so the window must be idle already, without
    // another turn of the event loop.
    QVERIFY(!form->busy());
    QVERIFY(control<QPushButton>("WordSearchBtn")->isEnabled());
    QVERIFY(sizeBox->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!control<QLabel>("pCoz")->isVisible());
    QCOMPARE(form->focusWidget(), sizeBox);
    // What the document made is on show.
    if (fill) {
        QVERIFY(form->wordcount() > 0);
        // mid() cuts the empty entry that the closing line break leaves at the end of the list.
        QCOMPARE(memo3Lines().mid(0, form->wordcount()), form->puzzle().wordList());
    } else {
        QCOMPARE(control<QSpinBox>("MaxWordSize")->value(), form->themes().longestWordSetting());
    }
}

void TestMainWindow::sizeChangeAfterPuzzleLeavesNothingToSave()
{
    generate();
    control<QSpinBox>("Hsizeedt")->setValue(12);
    QCOMPARE(form->wordcount(), 0);
    // The board is now 12 x 20 and the loops run from 0 to 13 and from 0 to 21, so they also cover
    // the border of one cell around it. Nothing of the old puzzle may remain there either.
    for (int c = 0; c <= 13; ++c)
        for (int r = 0; r <= 21; ++r)
            QCOMPARE(form->board().ch(c, r), QChar(u' '));
    // The puzzle is gone: no list of its words, no count, nothing to save.
    QVERIFY(control<QPlainTextEdit>("Memo3")->toPlainText().isEmpty());
    QCOMPARE(control<QLabel>("CountLbl")->text(), QStringLiteral("00"));
    QVERIFY(!control<QPushButton>("bPDF")->isEnabled());
    QTemporaryDir dir;
    ui->folderAnswers = {dir.path()};
    // The button is disabled, so the shortcut is tried as another way in. A folder answer lies
    // ready, so if nothing is written it is not for want of a folder.
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(ui->messages.isEmpty());
}

void TestMainWindow::printMatchesTheWindow()
{
    control<QSpinBox>("Hsizeedt")->setValue(13);
    control<QSpinBox>("VSizeedt")->setValue(17);
    generate();
    form->FillPrintGrid();
    const PrintGrid &page = form->sPDF();
    auto *grid = control<QTableWidget>("BoardGrid");
    // The board is centred on the page. The halving is whole-number division, so if the spare
    // columns are odd in number the extra one falls on the right.
    const int off = (PrintGrid::Columns - grid->columnCount()) / 2;
    for (int c = 0; c < grid->columnCount(); ++c)
        for (int r = 0; r < grid->rowCount(); ++r)
            QCOMPARE(page.cellText(off + c + 1, r + 1), grid->item(r, c)->text());
    // The printed word list, read down each of its three columns in turn, is the list beside the board.
    QStringList printed;
    // Each list column is read from two rows below the board, row 19 for a board 17 high, down to
    // the row before the solution. Empty cells are skipped, since the last column need not be
    // full.
    for (int column : {2, 10, 18})
        for (int r = grid->rowCount() + 2; r < PrintLayout::SolutionRow; ++r)
            if (!page.cellText(column, r).isEmpty())
                printed.append(page.cellText(column, r));
    QStringList shown = memo3Lines();
    shown.removeLast(); // the text ends with a line break
    QCOMPARE(printed, shown);
    QCOMPARE(printed.size(), form->wordcount());
}

void TestMainWindow::saveAsksForFolderFirst()
{
    generate();
    auto *gravar = control<QPushButton>("bPDF");
    // std::nullopt stands for a user who cancels the folder choice. The save then ends with a
    // message, and the puzzle can still be saved.
    ui->folderAnswers = {std::nullopt};
    QTest::mouseClick(gravar, Qt::LeftButton);
    QCOMPARE(ui->titles, QStringList{QStringLiteral("Seleciona a Pasta para os ficheiros PDF")});
    QCOMPARE(ui->messages, QStringList{QStringLiteral("Tens de indicar uma pasta para o ficheiro")});
    QVERIFY(gravar->isEnabled());
    QVERIFY(!form->folderchosen());

    // Once a folder is chosen, cancelling "..." is silent and keeps it.
    QTemporaryDir dir;
    // The answers are used in order: the first click on "..." chooses the folder, the second is
    // cancelled.
    ui->folderAnswers = {dir.path(), std::nullopt};
    QTest::mouseClick(control<QPushButton>("bpSaida"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("bpSaida"), Qt::LeftButton);
    // Still the single message from the refused save, so neither the choice nor the cancelling
    // added one. The folder stays in the box, and choosing it has written nothing.
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(control<QLineEdit>("sEPasta")->text(), QDir::toNativeSeparators(dir.path()));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestMainWindow::saveWritesTwoPagePdfOnce()
{
    control<QComboBox>("sCat")->setCurrentIndex(9);
    ui->messages.clear();
    generate();
    QTemporaryDir dir;
    ui->folderAnswers = {dir.path()};
    auto *gravar = control<QPushButton>("bPDF");
    QTest::mouseClick(gravar, Qt::LeftButton);
    // The file name comes from the fake clock, which init() sets back, so it is the same in every
    // run.
    const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("2023030153216.PDF")));
    QCOMPARE(ui->messages, QStringList{QStringLiteral("Ficheiro gravado:\n") + path});
    QVERIFY(!gravar->isEnabled());
    QCOMPARE(form->lastfilename(), QStringLiteral("2023030153216"));
    const PdfReader pdf = PdfReader::readFile(path);
    QVERIFY(pdf.ok);
    QCOMPARE(pdf.pages.size(), 2);
    for (const PdfReader::Page &page : pdf.pages) {
        // Both pages, puzzle and solution, carry the theme's name in capitals and the number of
        // the file, so printed sheets can be matched.
        QVERIFY(page.contains(QStringLiteral("PAÍSES")));
        QVERIFY(page.contains(QStringLiteral("2023030153216 -")));
    }
    for (const TUsed &u : form->Usedwords()) {
        QVERIFY2(pdf.pages[0].contains(u.word), qPrintable(u.word));
        // simplified() turns each stretch of white space into one space, so line breaks in the
        // page text do not matter. A word starting in column 7 is looked for as the word followed
        // by " (C7".
        QVERIFY2(pdf.pages[1].text.simplified().contains(u.word + QStringLiteral(" (C") + QString::number(u.start.x())),
                 qPrintable(u.word));
    }
    // The same puzzle cannot be saved twice.
    QTest::mouseClick(gravar, Qt::LeftButton);
    // Counts the files after the second click: a saved puzzle must not be written again under a
    // new name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

void TestMainWindow::saveToVanishedFolderKeepsGravar()
{
    generate();
    // Held by a pointer so that it can be released halfway: QTemporaryDir deletes the folder when
    // it is destroyed.
    auto dir = std::make_unique<QTemporaryDir>();
    const QString folder = dir->path();
    ui->folderAnswers = {folder};
    // The folder is chosen while it still exists and disappears afterwards, so the fault is met by
    // the save and not by the choice.
    QTest::mouseClick(control<QPushButton>("bpSaida"), Qt::LeftButton);
    dir.reset();
    QTest::mouseClick(control<QPushButton>("bPDF"), Qt::LeftButton);
    QCOMPARE(ui->messages.size(), 1);
    QVERIFY(ui->messages[0].startsWith(QStringLiteral("Não foi possível gravar o ficheiro:")));
    QVERIFY(ui->messages[0].contains(QStringLiteral("A pasta não existe.")));
    // After a failed save the puzzle can still be saved elsewhere, and the missing folder must not
    // have been created again.
    QVERIFY(control<QPushButton>("bPDF")->isEnabled());
    QVERIFY(!QDir(folder).exists());
}

void TestMainWindow::saveAfterTheClockIsSetBackDoesNotWait()
{
    QTemporaryDir dir;
    ui->folderAnswers = {dir.path()};
    generate();
    QTest::mouseClick(control<QPushButton>("bPDF"), Qt::LeftButton);
    // A time sync puts the clock 90 s back: the next save goes ahead at once.
    clock.current = clock.current.addSecs(-90);
    // Clears the counter, so that it holds only what the second save asks the clock to wait.
    clock.slept = 0;
    generate();
    QTest::mouseClick(control<QPushButton>("bPDF"), Qt::LeftButton);
    QVERIFY2(clock.slept <= 300, qPrintable(QString::number(clock.slept)));
    // The second file has the earlier name and is listed first, because entryList() sorts by name.
    // Both exist, so the second save did not replace the first.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"2023030152316.PDF", "2023030153216.PDF"}));
    QCOMPARE(ui->messages.size(), 2);
    QVERIFY(ui->messages[1].startsWith(QStringLiteral("Ficheiro gravado:")));
}

void TestMainWindow::batchWritesItsBoards()
{
    // Random sizes and counts, and the files' order, are checked on the batch
    // run itself; here the window's settings reach it and it ends on a fresh puzzle.
    QTemporaryDir dir;
    ui->folderAnswers = {dir.path()};
    bool noticeShown = false;
    // Runs while the batch window is open: it picks a size, limits the words to 12 and confirms.
    // The batch starts once the window has closed.
    ui->dialogScripts = {[&](QDialog *d) {
        clickItem(d, QStringLiteral("15x15"));
        d->findChild<QSpinBox *>(QStringLiteral("nMaxP"))->setValue(12);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        // Fires when the running batch first lets events through, the moment at which the notice
        // must be visible. It is checked again after the click, when it must be gone.
        QTimer::singleShot(0, form.get(), [&] { noticeShown = control<QLabel>("pMsgLote")->isVisible(); });
    }};
    QTest::mouseClick(control<QPushButton>("bLote"), Qt::LeftButton);
    QCOMPARE(ui->messages, QStringList{QStringLiteral("As sopas foram gravadas na pasta :\n") +
                                       QDir::toNativeSeparators(dir.path())});
    QVERIFY(noticeShown);
    QVERIFY(!control<QLabel>("pMsgLote")->isVisible());
    const QStringList files = pdfFiles(dir.path());
    QCOMPARE(files.size(), 10);
    for (const QString &file : files) {
        const PdfReader pdf = PdfReader::readFile(dir.filePath(file));
        QCOMPARE(pdf.pages.size(), 2);
        QCOMPARE(boardColumns(pdf), 15);
        // On the solution page each word is followed by its place, which begins with "(C", so
        // counting these counts the words.
        const int words = int(pdf.pages[1].text.count(QStringLiteral("(C")));
        QVERIFY(words >= 1 && words <= 12);
    }
    // The window ends on a fresh 20 x 20 puzzle.
    QCOMPARE(form->board().hsize(), 20);
    QCOMPARE(form->board().vsize(), 20);
    QVERIFY(form->wordcount() > 0);
    QVERIFY(control<QPushButton>("bPDF")->isEnabled());
    // The 12 from the batch window must not stay behind: after the batch the box is back at its
    // usual 30, just as the board is back at 20 x 20.
    QCOMPARE(control<QSpinBox>("Maxwords")->value(), 30);
    checkPuzzleIntact();
}

void TestMainWindow::batchCancelledMakesNothing_data()
{
    QTest::addColumn<bool>("escape");        // Escape, or else the close box
    QTest::addColumn<bool>("confirmedBefore"); // a batch was made before, so settings exist
    QTest::newRow("close box, first batch") << false << false;
    QTest::newRow("Escape, first batch") << true << false;
    QTest::newRow("close box after a batch") << false << true;
    QTest::newRow("Escape after a batch") << true << true;
}

void TestMainWindow::batchCancelledMakesNothing()
{
    QFETCH(bool, escape);
    QFETCH(bool, confirmedBefore);
    QTemporaryDir dir;
    ui->folderAnswers = {dir.path()};
    // The rows with an earlier batch check that settings left from a confirmed run are not put to
    // work by a cancelled one.
    if (confirmedBefore) {
        ui->dialogScripts = {[&](QDialog *d) {
            QTest::mouseClick(d->findChild<QAbstractButton *>(QStringLiteral("ckTamTab")), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QAbstractButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        }};
        QTest::mouseClick(control<QPushButton>("bLote"), Qt::LeftButton);
        ui->messages.clear();
    }
    generate();
    // Files, words and placements are noted before the cancelled window opens, so any effect it
    // has can be seen by comparison.
    const QStringList before = pdfFiles(dir.path());
    const QStringList words = memo3Lines();
    const QList<TUsed> placed = form->Usedwords();
    // A size is picked (it acts at once), then the window is closed without "Gerar".
    ui->dialogScripts = {[&](QDialog *d) {
        clickItem(d, QStringLiteral("12x12"));
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->close();
    }};
    QTest::mouseClick(control<QPushButton>("bLote"), Qt::LeftButton);
    // Cancelling must make no file and give no message, and the puzzle on show must be the same
    // and still ready to be saved.
    QCOMPARE(pdfFiles(dir.path()), before);
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(memo3Lines(), words);
    QCOMPARE(form->Usedwords().size(), placed.size());
    QVERIFY(control<QPushButton>("bPDF")->isEnabled());
    checkPuzzleIntact();
    // The next confirmed batch uses what that window shows, not a leftover.
    ui->dialogScripts = {[&](QDialog *d) {
        // Confirms without touching anything else. The boards must then be 12 wide, the size last
        // picked in the cancelled window, because that is what the window shows.
        QTest::mouseClick(d->findChild<QAbstractButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    }};
    QTest::mouseClick(control<QPushButton>("bLote"), Qt::LeftButton);
    const QStringList after = pdfFiles(dir.path());
    QCOMPARE(after.size(), before.size() + 10);
    // The files are sorted by name and the names follow the clock, so those made by this batch
    // come after the earlier ones, and mid() picks out these ten.
    for (const QString &file : after.mid(before.size()))
        QCOMPARE(boardColumns(PdfReader::readFile(dir.filePath(file))), 12);
}

void TestMainWindow::batchFolderCancelledAtFirstEndsIt()
{
    // Cancelling the folder choice at the first batch ends it before anything else.
    ui->folderAnswers = {std::nullopt};
    QTest::mouseClick(control<QPushButton>("bLote"), Qt::LeftButton);
    QCOMPARE(ui->messages, QStringList{QStringLiteral("Tens de indicar uma pasta para o ficheiro")});
    // No puzzle was made either: the batch ended before the first fill.
    QCOMPARE(form->wordcount(), 0);
    QCOMPARE(ui->unexpected, 0); // the batch window never opened
}

void TestMainWindow::batchStopsWhenItsFolderVanishes()
{
    // A file taking the folder's place is checked on the batch run itself.
    QTemporaryDir parent;
    // A folder inside the temporary one, so that it can be renamed next to itself and the files
    // stay readable under the new name for the checks below.
    const QString folder = parent.filePath(QStringLiteral("sopas"));
    const QString moved = parent.filePath(QStringLiteral("guardadas"));
    QVERIFY(QDir().mkdir(folder));
    ui->folderAnswers = {folder};
    ui->dialogScripts = {[](QDialog *d) {
        clickItem(d, QStringLiteral("15x15"));
        d->findChild<QSpinBox *>(QStringLiteral("nMaxP"))->setValue(12);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    }};
    // Once three boards are saved the folder is moved away while the fourth fills.
    QTimer mover;
    // Waits until three files are there. Once the folder is renamed it no longer exists under its
    // old name, so the first test stops later ticks from trying again.
    QObject::connect(&mover, &QTimer::timeout, [&] {
        if (!QDir(folder).exists() || pdfFiles(folder).size() < 3)
            return;
        QVERIFY(QDir().rename(folder, moved));
    });
    mover.start(0);
    QTest::mouseClick(control<QPushButton>("bLote"), Qt::LeftButton);
    mover.stop();

    QCOMPARE(ui->messages.size(), 1);
    QVERIFY2(ui->messages[0].startsWith(QStringLiteral("Não foi possível gravar o ficheiro:")),
             qPrintable(ui->messages[0]));
    QVERIFY(ui->messages[0].contains(folder));
    QVERIFY(ui->messages[0].contains(QStringLiteral("A pasta não existe.")));
    // It also says what the batch wrote before the fault, and where.
    QVERIFY2(ui->messages[0].endsWith(QStringLiteral("\n\nO lote parou. Foram gravados 3 ficheiros completos (de 10) na pasta:\n") +
                                      QDir::toNativeSeparators(folder)),
             qPrintable(ui->messages[0]));
    QVERIFY(!QFileInfo(folder).exists());
    // The boards saved before stay whole, and nothing else is there.
    const QStringList kept = pdfFiles(moved);
    QCOMPARE(kept.size(), 3);
    for (const QString &file : kept) {
        // The listing includes hidden and unfinished files, so the ending is checked to show that
        // no remains of the fourth save were left behind.
        QVERIFY(file.endsWith(QStringLiteral(".PDF")));
        QCOMPARE(PdfReader::readFile(QDir(moved).filePath(file)).pages.size(), 2);
    }
    // The notice is withdrawn; no reset and no fresh puzzle: the failed board stays.
    QVERIFY(!control<QLabel>("pMsgLote")->isVisible());
    // Size 15 and limit 12 are the batch's own settings. After a finished batch they are set back,
    // as batchWritesItsBoards() checks; after a fault they stay.
    QCOMPARE(form->board().hsize(), 15);
    QCOMPARE(control<QSpinBox>("Maxwords")->value(), 12);
    checkPuzzleIntact();
    QVERIFY(control<QPushButton>("WordSearchBtn")->isEnabled());
}

void TestMainWindow::commandsDuringABatchCannotDisturbIt()
{
    QTemporaryDir dir;
    ui->folderAnswers = {dir.path()};
    ui->dialogScripts = {[](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    }};
    // While the notice is up, a user clicks every command and tries the theme box.
    int tries = 0;
    QTimer meddler;
    QObject::connect(&meddler, &QTimer::timeout, [&] {
        // The notice is the sign that the batch is running. Before that these clicks would be
        // ordinary commands and would start work of their own.
        if (!control<QLabel>("pMsgLote")->isVisible())
            return;
        ++tries;
        for (const char *name : {"WordSearchBtn", "bPDF", "bLote", "bImportar", "bpSaida"})
            QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
        QTest::keyClick(control<QComboBox>("sCat"), Qt::Key_End);
        QTest::keyClick(control<QSpinBox>("Hsizeedt"), Qt::Key_Down);
    });
    meddler.start(0);
    QTest::mouseClick(control<QPushButton>("bLote"), Qt::LeftButton);
    meddler.stop();

    // Makes sure the meddling took place at least once during the batch.
    QVERIFY(tries > 0);
    QCOMPARE(ui->messages, QStringList{QStringLiteral("As sopas foram gravadas na pasta :\n") +
                                       QDir::toNativeSeparators(dir.path())});
    QCOMPARE(ui->titles.size(), 1); // no second folder or file dialog
    QCOMPARE(control<QComboBox>("sCat")->currentIndex(), 0);
    const QStringList files = pdfFiles(dir.path());
    QCOMPARE(files.size(), 10);
    for (const QString &file : files) {
        const PdfReader pdf = PdfReader::readFile(dir.filePath(file));
        QCOMPARE(pdf.pages.size(), 2);
        // The theme printed and the board width of 20 show that neither the End key on the theme
        // box nor the Down key on the size box had any effect.
        QVERIFY(pdf.pages[0].contains(QStringLiteral("ANIMAIS")));
        QCOMPARE(boardColumns(pdf), 20);
    }
    checkPuzzleIntact();
}

void TestMainWindow::endingTheProgramStopsABatch_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Sair") << false;
    QTest::newRow("close box") << true;
}

void TestMainWindow::endingTheProgramStopsABatch()
{
    QFETCH(bool, closeBox);
    QTemporaryDir dir;
    ui->folderAnswers = {dir.path()};
    ui->dialogScripts = {[](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    }};
    QTimer ender;
    QObject::connect(&ender, &QTimer::timeout, [&] {
        // Acts once two boards are saved, so the third is being filled at that time and is the
        // last one written: 2 + 1 = 3. When the window is hidden the later ticks do nothing.
        if (pdfFiles(dir.path()).size() < 2 || !form->isVisible())
            return;
        if (closeBox)
            form->close();
        else
            QTest::mouseClick(control<QPushButton>("btSair"), Qt::LeftButton);
    });
    ender.start(0);
    QTest::mouseClick(control<QPushButton>("bLote"), Qt::LeftButton);
    ender.stop();
    // The board being filled is still saved; no further board is made and no message shown.
    QCOMPARE(pdfFiles(dir.path()).size(), 3);
    // The message at the end of a batch is left out too, as the window it belongs to has been
    // closed.
    QVERIFY(ui->messages.isEmpty());
}

void TestMainWindow::batchIntoOneFile_data()
{
    QTest::addColumn<bool>("sair");
    QTest::newRow("finished") << false;
    QTest::newRow("Sair during it") << true;
}

// With "Num só ficheiro" the batch writes one file, and the message names it;
// ended half-way by "Sair", it writes nothing and says nothing.
void TestMainWindow::batchIntoOneFile()
{
    QFETCH(bool, sair);
    QTemporaryDir dir;
    ui->folderAnswers = {dir.path()};
    ui->dialogScripts = {[&](QDialog *d) {
        // A small board keeps the ten fills short. The other choices are the check box for a
        // single file and the confirming button.
        clickItem(d, QStringLiteral("12x12"));
        QTest::mouseClick(d->findChild<QCheckBox *>(QStringLiteral("ckUmFicheiro")), Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    }};
    QTimer ender;
    // Counts ticks of the timer and not boards. Comparing with exactly 5 makes the click happen
    // once, however many ticks follow.
    int fills = 0;
    QObject::connect(&ender, &QTimer::timeout, [&] {
        // The generator lets events through after every word: a few of them
        // are well inside the first boards.
        if (sair && ++fills == 5)
            QTest::mouseClick(control<QPushButton>("btSair"), Qt::LeftButton);
    });
    ender.start(0);
    QTest::mouseClick(control<QPushButton>("bLote"), Qt::LeftButton);
    ender.stop();
    const QStringList files = pdfFiles(dir.path());
    if (sair) {
        // The listing includes hidden files, so this also rules out a half-written file under a
        // temporary name.
        QCOMPARE(files, QStringList());
        QVERIFY(ui->messages.isEmpty());
        return;
    }
    QCOMPARE(files.size(), 1);
    QCOMPARE(ui->messages, QStringList{QStringLiteral("As sopas foram gravadas no ficheiro:\n") +
                                       QDir::toNativeSeparators(dir.filePath(files[0]))});
    const PdfReader pdf = PdfReader::readFile(dir.filePath(files[0]));
    // Ten boards with a solution page each give 20 pages.
    QCOMPARE(pdf.pages.size(), 20);
    QVERIFY(pdf.pages[9].contains(QStringLiteral("página 10 de 20")));
    // Pages are counted from 0 here, so this is the 11th page of the file. The puzzles fill the
    // first ten and the solutions follow in the same order, instead of each standing behind its
    // puzzle.
    QVERIFY(pdf.pages[10].contains(QStringLiteral("Solução da sopa 1")));
}

// Makes a main() with a QApplication, which widgets need. The .moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
