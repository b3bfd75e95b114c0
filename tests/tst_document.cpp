/*
 * Drives theme selection, puzzle generation, PDF saving and batch runs without a window, and
 * checks them through the model's lists, the signals received and the PDF files read back. A test
 * usually selects a theme, whose shuffled words feed a puzzle; a saver then lays the puzzle out
 * and writes it, and a batch repeats this for many boards. Themes, puzzles and sessions draw from
 * a Random passed in by reference, while savers and batches take their time from a fake clock, so
 * file names can be predicted. Functions ending in _data supply the rows that Qt Test feeds to the
 * function of the same name.
 */
#include "FakeClock.h"
#include "support/BusyTracker.h"
#include "PdfReader.h"
#include "PuzzleChecker.h"
#include "engine/Puzzle.h"
#include "support/Random.h"
#include "output/AuthorCredit.h"
#include "output/BatchRun.h"
#include "output/Booklet.h"
#include "output/PrintDocument.h"
#include "output/PrintLayout.h"
#include "output/PuzzleSaver.h"
#include "output/SafeFileWriter.h"
#include "session/PuzzleSession.h"
#include "themes/ThemeCatalogue.h"
#include "themes/ThemeSelection.h"
#include "themes/WordListPreparation.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

#include <cerrno>
#include <unistd.h>

// The document below the windows: theme selection, the puzzle with its
// signals, saving and batches, driven without any window.
class TestDocument : public QObject
{
    Q_OBJECT
private:
    // Shared by the test functions and not reseeded between them, so what a test draws depends on
    // the tests run before it. Checks on it must hold for any draw; tests that compare two runs
    // make a Random of their own.
    Random random{7};
    // Savers and batches take their time from here. With a fresh clock the first save is named
    // 2023030153216, which many checks below spell out.
    FakeClock clock;

    // A session on "Animais" with words of 3 to 18 letters.
    static void prepareSession(PuzzleSession &session)
    {
        // The session is expected to answer with something that tests false, which here means the
        // choice was accepted. A failed check returns from this helper alone, and the calling test
        // goes on after it.
        QVERIFY(!session.selectBuiltInTheme(0));
        PuzzleParameters p = session.parameters();
        // An explicit 18 replaces the 0 that stands for the theme's own longest-word setting, so
        // the limit no longer depends on the theme.
        p.maxWordSize = 18;
        QVERIFY(!session.setParameters(p));
    }
    // The list comes by value, so the caller's order is left alone. Words are shuffled on loading,
    // so comparisons of content go through this.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
    static QStringList pdfFiles(const QString &folder)
    {
        // Hidden and system entries are listed too, so that a temporary file left behind by a save
        // would be seen. Sorting by name puts the numbered files in the order they were written,
        // which the batch tests rely on.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    static int boardColumns(const PdfReader &pdf)
    {
        // The column numbers of the ruler above the board on page 1.
        int columns = 0;
        // The ruler is row 0 of the print grid: by the cell formula in boardOnPage its centre lies
        // at 50 + 18 * 0 + 9 = 59. Text that is not a number converts to 0 and is passed over. The
        // caller must know that the file has a page.
        for (const PdfReader::Word &w : pdf.pages[0].words)
            if (qAbs(w.box.center().y() - 59) < 1 && w.text.toInt() > 0)
                ++columns;
        return columns;
    }
    void checkPuzzle(const Puzzle &puzzle);

private slots:
    // Qt Test runs this before each test function and each data row, so time moved on by one save
    // or batch does not change the file names expected by the next.
    void init() { clock = FakeClock{}; }
    void builtInThemePreparesItsWords_data();
    void builtInThemePreparesItsWords();
    void importedThemeKeepsItsNameUntilABuiltInOne();
    void selectingAgainIsChoosingAnew_data();
    void selectingAgainIsChoosingAnew();
    void puzzleSignalsFollowTheFill();
    void resizeDropsThePuzzle();
    void aSeedReproducesThePuzzle();
    void parametersAreChecked_data();
    void parametersAreChecked();
    void saveWritesTheNamedTwoPagePdf();
    void savesNeverShareAName();
    void documentOfOnePuzzleIsTheSavedFile();
    void documentHoldsManyPuzzlesInEitherOrder_data();
    void documentHoldsManyPuzzlesInEitherOrder();
    void saveToVanishedFolderGivesTheReason();
    void batchWritesItsBoards_data();
    void batchWritesItsBoards();
    void batchReseedsFromTheClock();
    void batchStopsWhenItsFolderVanishes_data();
    void batchStopsWhenItsFolderVanishes();
    void stopEndsTheBatchBeforeItsNextBoard();
    void bookletHoldsEveryPageOfTheBatch_data();
    void bookletHoldsEveryPageOfTheBatch();
    void failedBookletLeavesNothing_data();
    void failedBookletLeavesNothing();
    void longActionsAnnounceTheirStartAndEnd_data();
    void longActionsAnnounceTheirStartAndEnd();
};

namespace {
// Draws as the seeded generator does until `drawsLeft` runs out, then throws:
// a long action abandoned half-way.
class FailingRandom : public Random
{
public:
    using Random::Random;
    int drawsLeft = -1; // below 0: never fails
    // Replaces the virtual draw, so code that knows only a Random reference meets the failure.
    // With drawsLeft = 5 the first five calls draw as usual and count down to 0, and the sixth
    // throws; with 0 the very first call throws.
    int below(int bound) override
    {
        if (drawsLeft == 0)
            throw std::runtime_error("no more draws");
        if (drawsLeft > 0)
            --drawsLeft;
        return Random::below(bound);
    }
};

// Both pages of a saved file carry the saver's own header (the program's
// name, then the theme) in the band at the top, and a footer that names the
// file written and the author.
// The words of the footer band whose boxes lie between x = left and x = right, joined.
QString footerBandText(const PdfReader::Page &page, double left, double right)
{
    // A word must lie wholly inside the band from y = 807 to 837 and inside the side limits; one
    // that crosses an edge is dropped. The callers read 0 to 150 for the label at the left and 450
    // to 595 for the page number. No match gives an empty string, which the rows without a label
    // expect.
    QStringList words;
    for (const PdfReader::Word &w : page.words)
        if (w.box.top() >= 807 && w.box.bottom() <= 837 && w.box.left() >= left && w.box.right() <= right)
            words << w.text;
    return words.join(u' ');
}

// Requires exactly two pages, then compares the header word for word but looks for the footer
// anywhere in the page's text. The checks return from this helper alone, so a caller continues
// after a failure.
void checkHeaderAndFooter(const PdfReader &pdf, const QString &theme, const QString &fileName)
{
    QVERIFY(pdf.ok);
    QCOMPARE(pdf.pages.size(), 2);
    for (const PdfReader::Page &page : pdf.pages) {
        // Words that end at or above y = 55 belong to the header; the board's ruler, centred at y
        // = 59, stays out.
        QStringList header;
        for (const PdfReader::Word &w : page.words)
            if (w.box.bottom() <= 55)
                header << w.text;
        QCOMPARE(header.join(u' '), QStringLiteral("Lumarro Sopa de Letras ") + theme);
        // Simplifying turns line breaks and runs of spaces into single spaces, so the footer
        // matches however the reader splits the text.
        QVERIFY2(page.text.simplified().contains(fileName + QStringLiteral(" - ") + authorCredit()),
                 qPrintable(page.text));
    }
}
}

// Checks one finished puzzle as a whole: the placed words against the letters on the board, no
// blank cell left, and the lists that describe the words in step with each other. The checker
// functions answer with an empty string when all is well and otherwise with the text shown as the
// failure message.
void TestDocument::checkPuzzle(const Puzzle &puzzle)
{
    const QString placed = PuzzleChecker::checkPlacements(puzzle.board(), puzzle.Usedwords());
    QVERIFY2(placed.isEmpty(), qPrintable(placed));
    const QString filler = PuzzleChecker::checkNoBlank(puzzle.board());
    QVERIFY2(filler.isEmpty(), qPrintable(filler));
    // The sizes are compared before the loop, which indexes two of these lists up to n. Entry i
    // must be the same word in both, since the lists are read side by side.
    const int n = puzzle.wordcount();
    QCOMPARE(puzzle.Usedwords().size(), n);
    QCOMPARE(puzzle.wordList().size(), n);
    QCOMPARE(puzzle.solutionLines().size(), n);
    QCOMPARE(puzzle.placementLines().size(), n);
    for (int i = 0; i < n; ++i)
        QCOMPARE(puzzle.Usedwords()[i].word, puzzle.wordList()[i]);
}

void TestDocument::builtInThemePreparesItsWords_data()
{
    QTest::addColumn<int>("index");
    // The rows follow the catalogue, so a theme added there is tested with no change here.
    for (int i = 0; i < ThemeCatalogue::Count; ++i)
        QTest::newRow(qPrintable(ThemeCatalogue::items()[i])) << i;
}

// Prepares the same entries a second time through WordListPreparation and compares the selection
// with that result, for each theme of the catalogue. It ends by filling a board, to show that the
// prepared words can be used as they are.
void TestDocument::builtInThemePreparesItsWords()
{
    QFETCH(int, index);
    ThemeSelection themes(random);
    themes.selectBuiltIn(index == 0 ? 1 : 0); // come from another theme
    // Attached after the first selection, so the count of 1 below belongs to the second one alone.
    QSignalSpy ready(&themes, &ThemeSelection::themeReady);
    themes.selectBuiltIn(index);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(themes.themekey(), ThemeCatalogue::key(index).value());
    QCOMPARE(themes.index(), index);
    QVERIFY(!themes.importedtheme());
    const WordListPreparation::Prepared expected = WordListPreparation::prepare(ThemeCatalogue::entries(index));
    // Each entry of a built-in theme must give one word. Imported lists differ: their notes and
    // blank lines give none.
    QCOMPARE(themes.Words().size(), ThemeCatalogue::entries(index).size());
    QCOMPARE(sorted(themes.Words().toStringList()), sorted(expected.Words));
    QCOMPARE(themes.WordsClues().toStringList(), expected.WordsClues); // only the words are shuffled
    QVERIFY(themes.secondaryWords().isEmpty());
    // Compared unsorted on purpose: right after a load Memo1 has the very order of the shuffled
    // words.
    QCOMPARE(themes.Memo1().toStringList(), themes.Words().toStringList());
    QCOMPARE(themes.longestWordSetting(), WordListPreparation::longestWordSetting(expected.Words));
    // Memo1 keeps the order of the load while the words are shuffled again.
    const QStringList loaded = themes.Memo1().toStringList();
    themes.shuffle();
    QCOMPARE(themes.Memo1().toStringList(), loaded);

    // A puzzle of the theme's own words follows.
    Puzzle puzzle(random);
    puzzle.resize(20, 20);
    // The settings are the shortest word, the longest word and the number of words wanted. The
    // last is an upper limit, so the checks ask for more than 0 words and not for 30.
    puzzle.generate(themes.Words().sequence(), GeneratorSettings{3, themes.longestWordSetting(), 30});
    QVERIFY(puzzle.wordcount() > 0);
    checkPuzzle(puzzle);
    for (const TUsed &u : puzzle.Usedwords())
        QVERIFY2(expected.Words.contains(u.word), qPrintable(u.word));
}

// Follows an imported theme through selection, a second load and the return to a built-in theme,
// checking at each stage which name and which lists are held.
void TestDocument::importedThemeKeepsItsNameUntilABuiltInOne()
{
    ThemeSelection themes(random);
    themes.selectBuiltIn(9);
    // Five lines give three words: the line starting with an asterisk and the empty line are
    // skipped, outer spaces are trimmed, and PEIXE DOURADO loses its inner space. In the clue list
    // a word without a clue still gets its equals sign, as in CÃO=.
    const QStringList lines{QStringLiteral("GATO=FELINO"), QStringLiteral("*NOTA"), QStringLiteral("  CÃO  "),
                            QString(), QStringLiteral("PEIXE DOURADO")};
    themes.selectImported(QStringLiteral("MEU TEMA"), CompactStringList::fromStringList(lines));
    QCOMPARE(themes.themekey(), QStringLiteral("MEU TEMA"));
    QVERIFY(themes.importedtheme());
    QCOMPARE(themes.importedname(), QStringLiteral("MEU TEMA"));
    // The imported lines are kept as they came, with the note, the blank line and the spaces; only
    // the lists made from them are cleaned up.
    QCOMPARE(themes.importedwords().toStringList(), lines);
    // No catalogue entry is selected while an imported theme is in use, and -1 says so.
    QCOMPARE(themes.index(), -1);
    QCOMPARE(sorted(themes.Words().toStringList()), (QStringList{"CÃO", "GATO", "PEIXEDOURADO"}));
    QCOMPARE(themes.WordsClues().toStringList(), (QStringList{"GATO=FELINO", "CÃO=", "PEIXEDOURADO="}));
    // A load without a theme change appends the entries again and replaces the words.
    themes.LoadWordList();
    QCOMPARE(themes.WordsClues().toStringList(), (QStringList{"GATO=FELINO", "CÃO=", "PEIXEDOURADO=", "GATO=FELINO",
                                                              "CÃO=", "PEIXEDOURADO="}));
    QCOMPARE(sorted(themes.Words().toStringList()), (QStringList{"CÃO", "GATO", "PEIXEDOURADO"}));
    // Settling the key must leave an imported name in place. The same call further down, after a
    // built-in theme is chosen, must give the catalogue's key instead.
    themes.settleThemeKey();
    QCOMPARE(themes.themekey(), QStringLiteral("MEU TEMA"));

    themes.selectBuiltIn(3);
    QVERIFY(!themes.importedtheme());
    themes.settleThemeKey();
    QCOMPARE(themes.themekey(), ThemeCatalogue::key(3).value());
    QCOMPARE(themes.Words().size(), ThemeCatalogue::entries(3).size());
}

void TestDocument::selectingAgainIsChoosingAnew_data()
{
    QTest::addColumn<int>("index"); // -1: an imported theme
    QTest::newRow("Animais") << 0;
    QTest::newRow("Geral") << 16;
    QTest::newRow("imported") << -1;
}

// Selecting the theme again after it was used gives what choosing it anew
// gives: the same lists in the same order, one load, the same draws taken.
void TestDocument::selectingAgainIsChoosingAnew()
{
    QFETCH(int, index);
    // Covers what preparation has to deal with: a note, an empty line, a clue with spaces, and
    // GATO twice, once with a clue and once without.
    const CompactStringList lines = CompactStringList::fromStringList(
        {QStringLiteral("GATO=FELINO"), QStringLiteral("*NOTA"), QString(), QStringLiteral("CÃO"),
         QStringLiteral("GATO"), QStringLiteral("PEIXE DOURADO=NO AQUÁRIO"), QStringLiteral("LEÃO"),
         QStringLiteral("URSO")});
    auto select = [&](ThemeSelection &themes) {
        if (index < 0)
            themes.selectImported(QStringLiteral("ANIMAIS"), lines);
        else
            themes.selectBuiltIn(index);
    };
    // Two selections with a generator each: one takes the direct path, the other is used first and
    // then selected again. With a shared generator the draws of one would shift those of the
    // other.
    Random anewRandom(5);
    Random againRandom(5);
    ThemeSelection anew(anewRandom);
    ThemeSelection again(againRandom);
    select(anew);
    select(again);
    // Used as the window uses it: generations shuffle, a load appends.
    again.shuffle();
    again.LoadWordList();
    again.shuffle();

    // The extra shuffles and the load moved one generator further than the other. Seeding both
    // again makes the draws of the next selection comparable.
    anewRandom.seed(77);
    againRandom.seed(77);
    select(anew);
    // Attached after the theme was used, so that each count covers selectAgain and nothing before
    // it.
    QSignalSpy started(&again, &ThemeSelection::preparationStarted);
    QSignalSpy ready(&again, &ThemeSelection::themeReady);
    QSignalSpy ended(&again, &ThemeSelection::preparationEnded);
    again.selectAgain();
    QCOMPARE(started.size(), 1);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(again.Words().toStringList(), anew.Words().toStringList());
    QCOMPARE(again.Memo1().toStringList(), anew.Memo1().toStringList());
    // The extra load had appended a second set of entries to this list, so equality shows that
    // selectAgain starts it afresh instead of appending once more.
    QCOMPARE(again.WordsClues().toStringList(), anew.WordsClues().toStringList());
    QCOMPARE(again.secondaryWords().toStringList(), anew.secondaryWords().toStringList());
    QCOMPARE(again.longestWordSetting(), anew.longestWordSetting());
    QCOMPARE(again.themekey(), anew.themekey());
    // The next number agrees when both generators stand at the same point, that is, when both
    // paths took the same draws. The wide range makes a match by chance very unlikely.
    QCOMPARE(againRandom.below(1 << 30), anewRandom.below(1 << 30));
}

// Watches a resize and a fill through the puzzle's signals and compares what a listener receives
// with the model, both during the fill and after it.
void TestDocument::puzzleSignalsFollowTheFill()
{
    ThemeSelection themes(random);
    themes.selectBuiltIn(16);
    Puzzle puzzle(random);
    QSignalSpy reset(&puzzle, &Puzzle::boardReset);
    QSignalSpy recorded(&puzzle, &Puzzle::wordRecorded);
    QSignalSpy placed(&puzzle, &Puzzle::wordPlaced);
    QSignalSpy generated(&puzzle, &Puzzle::generated);
    // What a listener sees at each step: the running count matches the model.
    QList<int> countsSeen;
    // The slot runs inside generate, at the moment a word is laid, so it can compare the count
    // sent with the model's count at that instant. A signal spy is read afterwards and would miss
    // a count that lags behind.
    connect(&puzzle, &Puzzle::wordPlaced, this, [&](int count) {
        QCOMPARE(puzzle.wordcount(), count);
        countsSeen.append(count);
    });
    // Width and height differ so that a mix-up of the two shows in the size checks below.
    puzzle.resize(17, 11);
    QCOMPARE(reset.size(), 1);
    puzzle.generate(themes.Words().sequence(), GeneratorSettings{3, 18, 25});
    QCOMPARE(generated.size(), 1);
    const int n = puzzle.wordcount();
    QVERIFY(n > 0 && n <= 25);
    // One record per counted word, whereas wordPlaced also fires for decoys.
    QCOMPARE(recorded.size(), n);
    QStringList recordedWords;
    for (const QList<QVariant> &args : recorded)
        recordedWords.append(args[0].toString());
    QCOMPARE(sorted(recordedWords), sorted(puzzle.wordList()));
    QVERIFY(placed.size() >= n); // decoys are laid too
    // A count may repeat, as when a decoy is laid, but it must not fall. At least n placements
    // with n above 0 mean the list is not empty when its last element is read.
    QVERIFY(std::is_sorted(countsSeen.begin(), countsSeen.end()));
    QCOMPARE(countsSeen.back(), n);
    QCOMPARE(puzzle.board().hsize(), 17);
    QCOMPARE(puzzle.board().vsize(), 11);
    checkPuzzle(puzzle);
}

// Fills a board, changes its width, and checks that the words, their lists and the letters are all
// gone, in the model and in the print grid made from it.
void TestDocument::resizeDropsThePuzzle()
{
    ThemeSelection themes(random);
    themes.selectBuiltIn(0);
    Puzzle puzzle(random);
    puzzle.resize(20, 20);
    puzzle.generate(themes.Words().sequence(), GeneratorSettings{});
    QVERIFY(puzzle.wordcount() > 0);
    puzzle.resize(12, 20);
    QCOMPARE(puzzle.wordcount(), 0);
    QVERIFY(puzzle.Usedwords().isEmpty());
    QVERIFY(puzzle.wordList().isEmpty());
    QVERIFY(puzzle.solutionLines().isEmpty());
    // The loops go one cell beyond the new 12 by 20 board on each side, so the surrounding border
    // must be readable and blank as well.
    for (int c = 0; c <= 13; ++c)
        for (int r = 0; r <= 21; ++r)
            QCOMPARE(puzzle.board().ch(c, r), QChar(u' '));
    // The print layout follows the model: a blank board and no words.
    PuzzleSaver saver(clock);
    saver.FillPrintGrid(puzzle);
    // The board is centred across the grid. With the 28 columns used in boardOnPage, off is (28 -
    // 12) / 2 = 8, and board columns 1 to 12 land in grid columns 9 to 20.
    const int off = (PrintGrid::Columns - 12) / 2;
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 20; ++r)
            QCOMPARE(saver.sPDF().cellText(off + c, r), QStringLiteral(" "));
    // Board cells hold a single space, while cells of the word area hold no text at all when there
    // are no words.
    for (int r = 22; r < PrintGrid::Rows; ++r)
        QCOMPARE(saver.sPDF().cellText(2, r), QString());
}

void TestDocument::aSeedReproducesThePuzzle()
{
    // Each call builds its own generator, theme and puzzle, so the seed is the one input that
    // changes. The theme's shuffle and the fill draw from the same generator, so the order of
    // these calls is part of what the seed reproduces.
    auto make = [](std::uint64_t seed) {
        Random r(seed);
        ThemeSelection themes(r);
        themes.selectBuiltIn(5);
        Puzzle puzzle(r);
        puzzle.resize(15, 15);
        puzzle.generate(themes.Words().sequence(), GeneratorSettings{});
        QStringList rows;
        for (int y = 1; y <= 15; ++y) {
            QString row;
            for (int x = 1; x <= 15; ++x)
                row += puzzle.board().ch(x, y);
            rows.append(row);
        }
        // The solution lines are added to the letters, so two boards must also agree on where
        // their words lie.
        return rows + puzzle.solutionLines();
    };
    QCOMPARE(make(2023), make(2023));
    // Both seeds are fixed, so this comparison comes out the same on each run and does not depend
    // on luck.
    QVERIFY(make(2023) != make(2024));
}

// Saves a puzzle, builds the document again from the same parts and compares the two byte for
// byte, so a save must add nothing of its own to a one-puzzle document.
void TestDocument::documentOfOnePuzzleIsTheSavedFile()
{
    PuzzleSession session(random);
    QVERIFY(!session.selectBuiltInTheme(9));
    session.generate();
    QTemporaryDir dir;
    PuzzleSaver saver(clock);
    const PuzzleSaver::Result saved = saver.save(session.puzzle(), dir.path(), session.themes().themekey());
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    QFile file(saved.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Built after the save because the footer needs the name the saver settled on.
    PrintDocument document(authorCredit(), PuzzleSaver::documentTitle(session.themes().themekey()));
    document.add(PrintDocument::layout(session.puzzle()), PuzzleSaver::header(session.themes().themekey()),
                 PuzzleSaver::footer(saver.lastfilename()));
    // Only the moment of rendering may differ.
    const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9Z+'-]*\\)"));
    // Latin-1 gives one character per byte, so compressed streams pass through unchanged; a
    // decoder such as UTF-8 would replace bytes that are not valid text.
    QString written = QString::fromLatin1(file.readAll());
    QString rendered = QString::fromLatin1(document.render());
    // Makes sure the pattern fits the file. If it matched nothing, the dates would stay in and the
    // comparison would depend on the moment of rendering.
    QVERIFY(written.contains(date));
    written.replace(date, QString());
    rendered.replace(date, QString());
    QVERIFY(written == rendered);
}

void TestDocument::documentHoldsManyPuzzlesInEitherOrder_data()
{
    // Each expected page as "footer|page number|label at the footer's left|page kind".
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // P10, P14 and P17 stand for boards of 10, 14 and 17 cells a side. In this order the pages are
    // numbered 1 and 2 for each puzzle, and the label at the left stays empty.
    QTest::newRow("puzzle by puzzle") << int(PrintDocument::PageOrder::PuzzleByPuzzle)
                                      << QStringList{"P10|1||puzzle", "P10|2||solution", "P14|1||puzzle",
                                                     "P14|2||solution", "P17|1||puzzle", "P17|2||solution"};
    // All puzzle pages come first and the solutions follow in the same order. The numbers run
    // through the whole document, so the solution of the second of three puzzles is page 3 + 2 = 5
    // of 6.
    QTest::newRow("page by page") << int(PrintDocument::PageOrder::PageByPage)
                                  << QStringList{"P10|página 1 de 6|Sopa 1|puzzle",
                                                 "P14|página 2 de 6|Sopa 2|puzzle",
                                                 "P17|página 3 de 6|Sopa 3|puzzle",
                                                 "P10|página 4 de 6|Solução da sopa 1|solution",
                                                 "P14|página 5 de 6|Solução da sopa 2|solution",
                                                 "P17|página 6 de 6|Solução da sopa 3|solution"};
}

// Adds three puzzles made one after another in the same session, renders them in the order asked
// for and checks each page against its expected line.
void TestDocument::documentHoldsManyPuzzlesInEitherOrder()
{
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    PuzzleSession session(random);
    QVERIFY(!session.selectBuiltInTheme(0));
    PrintDocument document(QStringLiteral("Autor"));
    // The sizes must differ, because the size in the footer is what tells below which puzzle a
    // page belongs to.
    QList<int> sizes{10, 14, 17};
    QList<QStringList> wordLists;
    for (int size : sizes) {
        PuzzleParameters p = session.parameters();
        p.columns = p.rows = size;
        QVERIFY(!session.setParameters(p));
        session.generate();
        // The words are copied now, since the next round makes a new puzzle in the same object.
        // The layout added to the document must likewise keep this puzzle's content until
        // rendering.
        wordLists.append(session.puzzle().wordList());
        document.add(PrintDocument::layout(session.puzzle()), QStringLiteral("T\r\nANIMAIS"),
                     QStringLiteral("P%1").arg(size));
    }
    QCOMPARE(document.puzzleCount(), 3);
    const PdfReader pdf = PdfReader::read(document.render(PrintDocument::PageOrder(order)));
    QVERIFY(pdf.ok);
    QCOMPARE(pdf.author, QStringLiteral("Autor"));
    QCOMPARE(pdf.pages.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList want = expected[i].split(u'|');
        const PdfReader::Page &page = pdf.pages[i];
        // From "P14|página 2 de 6|Sopa 2|puzzle" the first field gives 14, which stands at index 1
        // of sizes and so selects the second word list.
        const int puzzle = int(sizes.indexOf(want[0].mid(1).toInt()));
        QVERIFY2(page.contains(want[0]), qPrintable(expected[i]));
        QCOMPARE(footerBandText(page, 450, 595), want[1]);
        QCOMPARE(footerBandText(page, 0, 150), want[2]);
        // The puzzle page lists the words, the solution page gives their places.
        for (const QString &word : wordLists[puzzle]) {
            // The solution page writes a word's place after it, starting with "(C". The comparison
            // below works both ways: the place must be there on a solution page and must be absent
            // from a puzzle page.
            const bool solution = page.text.simplified().contains(word + QStringLiteral(" (C"));
            QVERIFY2(page.contains(word), qPrintable(expected[i] + u' ' + word));
            QCOMPARE(solution, want[3] == u"solution");
        }
    }
}

void TestDocument::parametersAreChecked_data()
{
    // A change to the first settings ("FIELD VALUE"; max 0: the theme's;
    // directions as lumarro-gerar reads them, or "none"),
    // the theme's words and longest-word setting, and the problem found.
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<int>("themeWords");
    QTest::addColumn<int>("themeLongest");
    QTest::addColumn<QString>("message");
    // Each arg call fills the lowest marker left, so the field's name goes in first, then the
    // lower bound, then the upper one.
    const QString range = QStringLiteral("%1 deve ser um número inteiro de %2 a %3.");
    QTest::newRow("first settings") << QStringList{} << 484 << 18 << QString();
    // Each value sits on a limit and must pass. Shortest and longest may be equal, and 20 is
    // accepted although the theme's longest is 5, because a maximum given explicitly takes the
    // place of the theme's.
    QTest::newRow("every bound reached")
        << QStringList{"columns 10", "rows 20", "min 20", "max 20", "words 60"} << 1 << 5 << QString();
    QTest::newRow("narrow board") << QStringList{"columns 9"} << 484 << 18
                                  << range.arg(QStringLiteral("O número de colunas")).arg(10).arg(20);
    QTest::newRow("tall board") << QStringList{"rows 21"} << 484 << 18
                                << range.arg(QStringLiteral("O número de linhas")).arg(10).arg(20);
    QTest::newRow("shortest below 3") << QStringList{"min 2"} << 484 << 18
                                      << range.arg(QStringLiteral("O tamanho mínimo das palavras")).arg(3).arg(20);
    // The range starts at 5, yet the 0 of the first settings passes, because it means the theme's
    // value and is not measured against the range.
    QTest::newRow("longest below 5") << QStringList{"max 4"} << 484 << 18
                                     << range.arg(QStringLiteral("O tamanho máximo das palavras")).arg(5).arg(20);
    QTest::newRow("no words") << QStringList{"words 0"} << 484 << 18
                              << range.arg(QStringLiteral("O número de palavras")).arg(1).arg(60);
    QTest::newRow("more than 60 words") << QStringList{"words 61"} << 484 << 18
                                        << range.arg(QStringLiteral("O número de palavras")).arg(1).arg(60);
    QTest::newRow("one direction") << QStringList{"directions N"} << 484 << 18 << QString();
    QTest::newRow("no direction") << QStringList{"directions none"} << 484 << 18
                                  << QStringLiteral("As direções das palavras não podem ficar vazias: escolhe pelo "
                                                    "menos uma.");
    QTest::newRow("a theme without words") << QStringList{} << 0 << 5
                                           << QStringLiteral("O tema não tem nenhuma palavra: TEMA");
    // The maximum of 8 was given, so it is compared with the minimum and the theme's 18 plays no
    // part.
    QTest::newRow("shortest above the longest given")
        << QStringList{"min 9", "max 8"} << 484 << 18
        << QStringLiteral("O tamanho mínimo das palavras (9) é maior do que o máximo (8).");
    // The maximum stays 0 here, so the minimum of 9 is held against the theme's 7, and the message
    // says that the limit is the theme's.
    QTest::newRow("shortest above the theme's longest")
        << QStringList{"min 9"} << 484 << 7
        << QStringLiteral("O tamanho mínimo das palavras (9) é maior do que o máximo do tema (7).");
}

// Starts from the default parameters, applies the row's changes and compares the message of the
// problem found. Boards and themes are not needed, as the theme's limits are passed in as numbers.
void TestDocument::parametersAreChecked()
{
    QFETCH(QStringList, changes);
    QFETCH(int, themeWords);
    QFETCH(int, themeLongest);
    QFETCH(QString, message);
    PuzzleParameters p;
    for (const QString &change : changes) {
        const QStringList parts = change.split(u' ');
        // Direction names convert to 0 here, which does no harm because that branch reads the text
        // and not the number.
        const int value = parts[1].toInt();
        if (parts[0] == u"directions") {
            // The set is emptied first, so "none" leaves it empty without being parsed; any other
            // text has to parse.
            p.directions = DirectionSet::none();
            QVERIFY(parts[1] == u"none" || DirectionSet::parse(parts[1], p.directions));
        } else if (parts[0] == u"columns") {
            p.columns = value;
        } else if (parts[0] == u"rows") {
            p.rows = value;
        } else if (parts[0] == u"min") {
            p.minWordSize = value;
        } else if (parts[0] == u"max") {
            p.maxWordSize = value;
        } else {
            // Whatever is not named above counts as the number of words, so a new field in the
            // rows needs a branch of its own.
            p.words = value;
        }
    }
    const std::optional<PuzzleParameters::Problem> problem =
        p.validate(ThemeLimits{themeWords, themeLongest}, QStringLiteral("TEMA"));
    // No problem counts as an empty message, which is how the rows of valid settings are written.
    QCOMPARE(problem ? problem->message : QString(), message);
}

// Saves one puzzle and reads the file back, checking the name, the header and footer of both
// pages, the width of the board, and each word with the column where it starts.
void TestDocument::saveWritesTheNamedTwoPagePdf()
{
    ThemeSelection themes(random);
    themes.selectBuiltIn(9);
    Puzzle puzzle(random);
    puzzle.resize(20, 20);
    puzzle.generate(themes.Words().sequence(), GeneratorSettings{});
    QTemporaryDir dir;
    PuzzleSaver saver(clock);
    const PuzzleSaver::Result saved = saver.save(puzzle, dir.path(), themes.themekey());
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    QCOMPARE(saved.path, QDir::toNativeSeparators(dir.filePath(QStringLiteral("2023030153216.PDF"))));
    // The saver remembers the name without folder or extension, in the form the footer prints.
    QCOMPARE(saver.lastfilename(), QStringLiteral("2023030153216"));
    const PdfReader pdf = PdfReader::readFile(saved.path);
    QVERIFY(pdf.ok);
    QCOMPARE(pdf.pages.size(), 2);
    checkHeaderAndFooter(pdf, QStringLiteral("PAÍSES"), QStringLiteral("2023030153216"));
    QCOMPARE(boardColumns(pdf), 20);
    for (const TUsed &u : puzzle.Usedwords()) {
        QVERIFY2(pdf.pages[0].contains(u.word), qPrintable(u.word));
        // For a word that starts in column 7 the solution page must contain the word followed by "
        // (C7".
        QVERIFY2(pdf.pages[1].text.simplified().contains(u.word + QStringLiteral(" (C") + QString::number(u.start.x())),
                 qPrintable(u.word));
    }
}

// Saves three puzzles into a folder where the first name is taken, and checks that each gets a
// name of its own while the older file stays as it was.
void TestDocument::savesNeverShareAName()
{
    ThemeSelection themes(random);
    themes.selectBuiltIn(0);
    Puzzle puzzle(random);
    PuzzleSaver saver(clock);
    QTemporaryDir dir;
    // A file from before already holds the first name.
    QFile old(dir.filePath(QStringLiteral("2023030153216.PDF")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("antigo");
    old.close();
    for (int i = 0; i < 3; ++i) {
        puzzle.resize(10, 10);
        puzzle.generate(themes.Words().sequence(), GeneratorSettings{});
        const PuzzleSaver::Result saved = saver.save(puzzle, dir.path(), themes.themekey());
        QVERIFY(saved.ok());
        // The footer names the file actually written, past the name taken.
        const QString name = QFileInfo(saved.path).completeBaseName();
        // The taken name ends in 6, so the three saves end in 7, 8 and 9. The pattern has room for
        // one digit, so a fourth round would need another way to build the name.
        QCOMPARE(name, QStringLiteral("202303015321%1").arg(7 + i));
        checkHeaderAndFooter(PdfReader::readFile(saved.path), QStringLiteral("ANIMAIS"), name);
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{"2023030153216.PDF", "2023030153217.PDF", "2023030153218.PDF", "2023030153219.PDF"}));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("antigo"));
    // The wait for a free name goes through the clock, so the fake one records it and the test
    // loses no real time.
    QVERIFY(clock.slept >= 300);
}

void TestDocument::saveToVanishedFolderGivesTheReason()
{
    Puzzle puzzle(random);
    puzzle.resize(10, 10);
    PuzzleSaver saver(clock);
    // The temporary folder is deleted when the inner block ends, which leaves a well-formed path
    // to a folder that no longer exists.
    QString folder;
    {
        QTemporaryDir dir;
        folder = dir.path();
    }
    const PuzzleSaver::Result saved = saver.save(puzzle, folder, QStringLiteral("ANIMAIS"));
    QVERIFY(!saved.ok());
    // The path is filled in even when the save fails, because the message has to name the file
    // that could not be written.
    QCOMPARE(saved.path, QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("2023030153216.PDF"))));
    QVERIFY2(saved.error.startsWith(QStringLiteral("Não foi possível gravar o ficheiro:\n") + saved.path + u'\n'),
             qPrintable(saved.error));
    QVERIFY(saved.error.contains(QStringLiteral("A pasta não existe.")));
    // A failed save must not bring the folder back.
    QVERIFY(!QDir(folder).exists());
}

void TestDocument::batchWritesItsBoards_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<QString>("directions"); // as lumarro-gerar reads them
    QTest::newRow("fixed 15x15, 12 words") << false << "dificil";
    QTest::newRow("random sizes and counts") << true << "dificil";
    QTest::newRow("random, Fácil") << true << "facil";
    QTest::newRow("fixed, backwards only") << false << "O,N,NO";
}

// Runs a batch of ten boards and checks it from two sides: the directions seen in the model while
// it runs, and the names, sizes and word counts read from the files afterwards.
void TestDocument::batchWritesItsBoards()
{
    // This local flag hides the member of the same name, which is why the session below is given
    // this->random.
    QFETCH(bool, random);
    QFETCH(QString, directions);
    PuzzleSession session(this->random);
    prepareSession(session);
    PuzzleParameters chosen = session.parameters();
    QVERIFY(DirectionSet::parse(directions, chosen.directions));
    QVERIFY(!session.setParameters(chosen));
    // Every board of the batch keeps to the directions chosen, and uses them.
    DirectionSet used = DirectionSet::none();
    bool outside = false;
    // The puzzle is replaced from board to board, so its directions are gathered while the batch
    // runs. A direction outside the choice is kept in a flag and checked after the run, since a
    // check inside the slot would only leave the slot.
    connect(&session, &PuzzleSession::puzzleReady, this, [&] {
        for (const TUsed &u : session.puzzle().Usedwords()) {
            outside = outside || !chosen.directions.contains(u.direction);
            used.insert(u.direction);
        }
    });
    PuzzleSaver saver(clock);
    BatchRun batch(session, clock, saver);
    // In order: boards, size, words per board, random sizes, random word counts. When the flags
    // are set, 15 and 12 give way to drawn values.
    const BatchSettings settings{10, 15, 12, random, random};
    QTemporaryDir dir;
    const BatchRun::Result result = batch.run(settings, dir.path());
    QVERIFY(result.outcome == BatchRun::Outcome::Finished);
    QVERIFY(!outside);
    // Ten boards together must use each of the chosen directions, not merely stay within them.
    QCOMPARE(used, chosen.directions);
    QCOMPARE(session.parameters().directions, chosen.directions);
    QCOMPARE(result.saved, 10);
    const QStringList files = pdfFiles(dir.path());
    QCOMPARE(files.size(), 10);
    qulonglong previous = 0;
    for (const QString &file : files) {
        QVERIFY(file.endsWith(QStringLiteral(".PDF")));
        bool ok = false;
        // Taking off the four characters of ".PDF" must leave a plain number. The files are sorted
        // by name, so growing numbers show that names and writing order agree.
        const qulonglong number = file.chopped(4).toULongLong(&ok);
        QVERIFY(ok && number > previous);
        previous = number;
        const PdfReader pdf = PdfReader::readFile(dir.filePath(file));
        QCOMPARE(pdf.pages.size(), 2);
        QVERIFY(pdf.pages[0].contains(QStringLiteral("ANIMAIS")));
        const int columns = boardColumns(pdf);
        // Each word on the solution page has one "(C" before its place, so counting these marks
        // counts the words.
        const int words = int(pdf.pages[1].text.count(QStringLiteral("(C")));
        if (random) {
            // Drawn sizes run from 10 to 19 and drawn word counts reach at most 59. With fixed
            // settings the size is exact, but the count may be lower than asked for, since not
            // each word has to find room.
            QVERIFY2(columns >= 10 && columns <= 19, qPrintable(QString::number(columns)));
            QVERIFY(words >= 1 && words <= 59);
        } else {
            QCOMPARE(columns, 15);
            QVERIFY(words >= 1 && words <= 12);
        }
    }
}

void TestDocument::batchReseedsFromTheClock()
{
    // Two batches at the same clock time draw the same sizes, whatever the
    // generator held before.
    auto sizesDrawn = [this](std::uint64_t before) {
        // The session is prepared first and the generator seeded afterwards, so the two calls
        // enter the batch from different known states, 1 and 99.
        Random r(1);
        PuzzleSession session(r);
        prepareSession(session);
        r.seed(before);
        PuzzleSaver saver(clock);
        BatchRun batch(session, clock, saver);
        QList<int> sizes;
        // The board already has its size when the fill starts, so the sizes can be collected here
        // without reading any file.
        connect(&session.puzzle(), &Puzzle::fillStarted, this,
                [&] { sizes.append(session.puzzle().board().hsize()); });
        QTemporaryDir dir;
        // The size of 0 is not used, because sizes are drawn; the word count stays fixed at 10.
        batch.run(BatchSettings{10, 0, 10, true, false}, dir.path());
        return sizes;
    };
    clock.current = QDateTime(QDate(2024, 5, 6), QTime(10, 0));
    const QList<int> first = sizesDrawn(1);
    // The clock is set a second time because the first batch moved it on while saving.
    clock.current = QDateTime(QDate(2024, 5, 6), QTime(10, 0));
    QCOMPARE(sizesDrawn(99), first);
    // Looks for two neighbouring sizes that differ. If all were equal, the comparison above would
    // pass even without any drawing.
    QVERIFY(std::adjacent_find(first.begin(), first.end(), std::not_equal_to<>()) != first.end());
}

void TestDocument::batchStopsWhenItsFolderVanishes_data()
{
    QTest::addColumn<bool>("fileInItsPlace");
    QTest::newRow("moved away") << false;
    QTest::newRow("a file in its place") << true;
}

// Takes the folder away in the middle of a batch and checks that the run ends as failed with three
// boards saved, that these files stay readable, and that the board which could not be saved is
// still in the puzzle.
void TestDocument::batchStopsWhenItsFolderVanishes()
{
    QFETCH(bool, fileInItsPlace);
    PuzzleSession session(random);
    prepareSession(session);
    const Puzzle &puzzle = session.puzzle();
    PuzzleSaver saver(clock);
    BatchRun batch(session, clock, saver);
    // Holds both the batch's folder and the place it is moved to, so the rename stays on one file
    // system and both are cleaned up together.
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("sopas"));
    const QString moved = parent.filePath(QStringLiteral("guardadas"));
    QVERIFY(QDir().mkdir(folder));
    // Once three boards are saved the folder is moved away while the fourth is made.
    connect(&puzzle, &Puzzle::fillStarted, this, [&] {
        // True once at most: after the move the path is either free or an ordinary file, and QDir
        // does not count a file as an existing folder.
        if (QDir(folder).exists() && pdfFiles(folder).size() == 3) {
            QVERIFY(QDir().rename(folder, moved));
            // Opening for writing creates the file. It is closed when the slot ends and stays
            // behind, empty, under the folder's name.
            QFile blocker(folder);
            if (fileInItsPlace)
                QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
    });
    const BatchRun::Result result = batch.run(BatchSettings{10, 15, 12, false, false}, folder);
    QVERIFY(result.outcome == BatchRun::Outcome::Failed);
    QCOMPARE(result.saved, 3);
    QVERIFY2(result.error.startsWith(QStringLiteral("Não foi possível gravar o ficheiro:")), qPrintable(result.error));
    QVERIFY(result.error.contains(QDir::toNativeSeparators(folder)));
    QVERIFY(result.error.contains(QStringLiteral("A pasta não existe.")));
    // QFileInfo sees files as well as folders, so this tells whether the blocking file is still
    // there, and that no folder was created when there was none.
    QCOMPARE(QFileInfo(folder).exists(), fileInItsPlace);
    // The boards saved before stay whole, and nothing else is there.
    const QStringList kept = pdfFiles(moved);
    QCOMPARE(kept.size(), 3);
    for (const QString &file : kept)
        QCOMPARE(PdfReader::readFile(QDir(moved).filePath(file)).pages.size(), 2);
    // The board that could not be saved stays in the puzzle.
    QCOMPARE(puzzle.board().hsize(), 15);
    checkPuzzle(puzzle);
}

void TestDocument::stopEndsTheBatchBeforeItsNextBoard()
{
    PuzzleSession session(random);
    prepareSession(session);
    PuzzleSaver saver(clock);
    BatchRun batch(session, clock, saver);
    QTemporaryDir dir;
    // Counts the boards begun over both runs, so the final check also shows that the second run
    // began none.
    int made = 0;
    connect(&session.puzzle(), &Puzzle::fillStarted, this, [&] {
        if (++made == 2)
            batch.stop(); // asked while the second board is made: that board is still saved
    });
    const BatchRun::Result result = batch.run(BatchSettings{10, 10, 10, false, false}, dir.path());
    QVERIFY(result.outcome == BatchRun::Outcome::Stopped);
    QCOMPARE(result.saved, 2);
    QCOMPARE(pdfFiles(dir.path()).size(), 2);
    // The request lasts: a later batch makes no board.
    const BatchRun::Result later = batch.run(BatchSettings{10, 10, 10, false, false}, dir.path());
    QVERIFY(later.outcome == BatchRun::Outcome::Stopped);
    QCOMPARE(later.saved, 0);
    QCOMPARE(made, 2);
}

namespace {
// A puzzle as its board and lists were when it was made.
struct MadePuzzle
{
    int columns = 0;
    QStringList rows; // the board's letters, top to bottom
    QStringList words;
    QStringList solutions;
};

// Records into `made` every puzzle made from now on, for the puzzle's life.
void recordPuzzles(const Puzzle &puzzle, QList<MadePuzzle> &made)
{
    // The puzzle is also the context object, so the connection ends with it. The list is held by
    // reference and must outlive the puzzle, and the content is copied because the next fill
    // overwrites it.
    QObject::connect(&puzzle, &Puzzle::generated, &puzzle, [&made, &puzzle] {
        MadePuzzle p;
        const Board &b = puzzle.board();
        p.columns = b.hsize();
        // Board cells are counted from 1, so the loops include the width and height themselves.
        for (int y = 1; y <= b.vsize(); ++y) {
            QString row;
            for (int x = 1; x <= b.hsize(); ++x)
                row += b.ch(x, y);
            p.rows << row;
        }
        p.words = puzzle.wordList();
        p.solutions = puzzle.solutionLines();
        made.append(p);
    });
}

// The board's letters as page 1 of the usual layout shows them: row y of
// column x centred in grid cell (off + x, y), off = (28 - columns) / 2.
QStringList boardOnPage(const PdfReader::Page &page, int columns, int rows)
{
    // Whole-number division, as in the layout: 15 columns give off = 6. The first letter is then
    // looked for at x = 20 + 18 * 7 + 9 = 155 and y = 50 + 18 + 9 = 77. The reach of 4 is less
    // than half a cell of 18, so a neighbouring letter is not picked up.
    const int off = (28 - columns) / 2;
    QStringList read;
    for (int y = 1; y <= rows; ++y) {
        QString row;
        for (int x = 1; x <= columns; ++x)
            row += page.wordsNear(20 + 18 * (off + x) + 9, 50 + 18 * y + 9, 4).join(QString());
        read << row;
    }
    return read;
}

// The page drawn above its footer band.
QImage aboveTheFooter(const QByteArray &pdf, int page)
{
    // At 72 dots per inch a pixel is one point, so the coordinates match those used for the text.
    // Cutting at 800 leaves out the footer band, which starts at 807.
    return PdfReader::renderPage(pdf, page, 72).copy(0, 0, 595, 800);
}

// A file that cannot be opened gives an empty array instead of an error.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

void TestDocument::bookletHoldsEveryPageOfTheBatch_data()
{
    QTest::addColumn<bool>("nameLine");
    QTest::addColumn<bool>("large");
    QTest::newRow("the usual pages") << false << false;
    QTest::newRow("name line and large letters") << true << true;
}

// A booklet holds page 1 of every board, then page 2 of every board, each
// drawn as the board's own file draws it; only the footer differs.
void TestDocument::bookletHoldsEveryPageOfTheBatch()
{
    QFETCH(bool, nameLine);
    QFETCH(bool, large);
    constexpr int boards = 5;
    WorksheetOptions worksheet;
    worksheet.nameLine = nameLine;
    worksheet.large = large;
    // Two batches from the same start: one a file per board, one a booklet.
    auto runBatch = [&](bool booklet, const QString &folder, QList<MadePuzzle> &made) {
        clock = FakeClock{};
        Random r(7);
        PuzzleSession session(r);
        prepareSession(session);
        PuzzleSaver saver(clock);
        saver.setWorksheet(worksheet, session.themes());
        BatchRun batch(session, clock, saver);
        // Must come before the run, as puzzles already made are not recorded.
        recordPuzzles(session.puzzle(), made);
        return batch.run(BatchSettings{boards, 15, 12, false, false, booklet}, folder);
    };
    QTemporaryDir separate;
    QTemporaryDir together;
    QList<MadePuzzle> singles;
    QList<MadePuzzle> made;
    const BatchRun::Result files = runBatch(false, separate.path(), singles);
    const BatchRun::Result result = runBatch(true, together.path(), made);
    QVERIFY(files.outcome == BatchRun::Outcome::Finished);
    QCOMPARE(files.booklet, QString());
    QVERIFY2(result.outcome == BatchRun::Outcome::Finished, qPrintable(result.error));
    QCOMPARE(result.saved, boards);
    QCOMPARE(made.size(), boards);
    for (int k = 0; k < boards; ++k)
        QCOMPARE(made[k].rows, singles[k].rows); // the same boards, so the pages compare

    // One file, named as a single save is, and nothing else in the folder.
    QCOMPARE(pdfFiles(together.path()), QStringList{QStringLiteral("2023030153216.PDF")});
    QCOMPARE(result.booklet, QDir::toNativeSeparators(together.filePath(QStringLiteral("2023030153216.PDF"))));
    const QByteArray bytes = fileBytes(result.booklet);
    const PdfReader pdf = PdfReader::read(bytes);
    QVERIFY(pdf.ok);
    QCOMPARE(pdf.pages.size(), 2 * boards);
    const QStringList single = pdfFiles(separate.path());
    // Sorted by name, these files are in the order the boards were made, so index k means the same
    // board here and in the recorded list.
    QCOMPARE(single.size(), boards);
    for (int i = 0; i < 2 * boards; ++i) {
        // With five boards, page index 7 gives k = 2 and a solution: it must read "página 8 de 10"
        // and "Solução da sopa 3".
        const int k = i % boards;
        const bool solution = i >= boards;
        const PdfReader::Page &page = pdf.pages[i];
        const MadePuzzle &puzzle = made[k];
        QCOMPARE(footerBandText(page, 450, 595), QStringLiteral("página %1 de %2").arg(i + 1).arg(2 * boards));
        QCOMPARE(footerBandText(page, 0, 150),
                 (solution ? QStringLiteral("Solução da sopa %1") : QStringLiteral("Sopa %1")).arg(k + 1));
        QVERIFY2(page.text.simplified().contains(QStringLiteral("2023030153216 - ") + authorCredit()),
                 qPrintable(page.text));
        QVERIFY(page.contains(QStringLiteral("ANIMAIS")));
        // boardOnPage knows the cell positions of the usual layout, so pages with large letters
        // are left to the image comparison below.
        if (!solution && !large)
            QCOMPARE(boardOnPage(page, puzzle.columns, puzzle.rows.size()), puzzle.rows);
        for (const QString &word : puzzle.words)
            QVERIFY2(page.contains(word), qPrintable(word));
        // The solution lines must stand on the solution page and must not appear on the puzzle
        // page.
        for (const QString &line : puzzle.solutions)
            QCOMPARE(page.text.simplified().contains(line.simplified()), solution);
        const QByteArray own = fileBytes(separate.filePath(single[k]));
        // Compares the drawn pages as images. The footers differ by design, in page number and
        // file name, and are cut off first.
        QVERIFY(aboveTheFooter(bytes, i) == aboveTheFooter(own, solution ? 1 : 0));
    }
}

namespace {
// A disk that fills up once the first part of a file is written.
int bookletWrites = 0;
// Stands in for the system's write. The first call writes half of the data and returns the short
// count, at least one byte so that it makes progress; for 1000 bytes it writes 500. Later calls
// fail with ENOSPC. The counter lives outside the function and has to be set back before each use.
ssize_t fullAfterFirstWrite(int fd, const void *data, size_t size)
{
    if (bookletWrites++ == 0)
        return ::write(fd, data, std::max<size_t>(1, size / 2));
    errno = ENOSPC;
    return -1;
}
} // namespace

void TestDocument::failedBookletLeavesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // in the message; empty: stopped, no message
    QTest::newRow("disk full half-way") << "disk full" << "Não há espaço livre no disco.";
    QTest::newRow("folder gone during the last board") << "folder gone" << "A pasta não existe.";
    QTest::newRow("stopped during the last board") << "stopped" << "";
    QTest::newRow("stopped during the first board") << "stopped first" << "";
}

// However a booklet's batch fails or stops, no file of it is left, not even
// a part, and the message says that nothing was written.
void TestDocument::failedBookletLeavesNothing()
{
    // The rows name the moment of failure, and the slot below turns that name into an action. An
    // empty reason leads to the checks for a stopped batch, any other to those for a failed one.
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    constexpr int boards = 4;
    PuzzleSession session(random);
    prepareSession(session);
    PuzzleSaver saver(clock);
    BatchRun batch(session, clock, saver);
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("sopas"));
    QVERIFY(QDir().mkdir(folder));
    // The counter outlives a data row, so without this a later row would not begin with a partial
    // write.
    bookletWrites = 0;
    if (fault == u"disk full") {
        SafeFileWriter::SystemCalls calls;
        // Only write is replaced; the other calls stay as the structure sets them by default.
        calls.write = fullAfterFirstWrite;
        saver.setSystemCalls(calls);
    }
    int made = 0;
    connect(&session.puzzle(), &Puzzle::fillStarted, this, [&] {
        ++made;
        if (fault == u"stopped first" && made == 1)
            batch.stop();
        // The booklet is written after its last board, so acting during that board lets all of
        // them be made and still comes before the file.
        if (made == boards) {
            if (fault == u"folder gone")
                QVERIFY(QDir(folder).removeRecursively());
            if (fault == u"stopped")
                batch.stop();
        }
    });
    const BatchRun::Result result = batch.run(BatchSettings{boards, 12, 10, false, false, true}, folder);
    // A stop during the first board ends the run after that board. In the other rows all four are
    // made, and the loss comes at the end.
    QCOMPARE(made, fault == u"stopped first" ? 1 : boards);
    // Boards count as saved once they are in a file, so boards made for a booklet that was not
    // written leave this at 0.
    QCOMPARE(result.saved, 0);
    QCOMPARE(result.booklet, QString());
    if (reason.isEmpty()) {
        QVERIFY(result.outcome == BatchRun::Outcome::Stopped);
        QCOMPARE(result.error, QString());
    } else {
        QVERIFY(result.outcome == BatchRun::Outcome::Failed);
        QVERIFY2(result.error.startsWith(QStringLiteral("Não foi possível gravar o ficheiro:\n") +
                                         QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("2023030153216.PDF")))),
                 qPrintable(result.error));
        QVERIFY2(result.error.contains(reason), qPrintable(result.error));
        // The message spells out 4 boards, so this text must change along with the constant above.
        QVERIFY2(result.error.endsWith(QStringLiteral(
                     "Nenhum ficheiro foi gravado (as 4 sopas do lote iam todas neste ficheiro).")),
                 qPrintable(result.error));
    }
    // Two calls show that the first half reached the disk before the failure, so there was a
    // partial file to remove.
    if (fault == u"disk full")
        QCOMPARE(bookletWrites, 2); // the fault came with the file partly written
    if (QDir(folder).exists())
        QCOMPARE(pdfFiles(folder), QStringList());
}

void TestDocument::longActionsAnnounceTheirStartAndEnd_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");
    // The names are recorded in the order the slots run. "busy" follows "fill started" because the
    // recorder is connected before the tracker, and "idle" follows "fill ended" for the same
    // reason.
    const QStringList fill{"fill started", "busy", "generated", "fill ended", "idle"};
    const QStringList theme{"preparation started", "busy", "theme ready", "preparation ended", "idle"};
    // Inside a batch the program is already busy, so a fill adds its own signals but no change of
    // the busy state.
    const QStringList nestedFill{"fill started", "generated", "fill ended"};
    QTest::newRow("fill") << "fill" << fill;
    QTest::newRow("fill of an empty theme") << "fill of an empty theme" << fill;
    QTest::newRow("fill where no word fits") << "fill where no word fits" << fill;
    // An abandoned fill does not report a generated puzzle, but its end is still announced;
    // without that the tracker would stay busy.
    QTest::newRow("fill abandoned") << "fill abandoned"
                                    << QStringList{"fill started", "busy", "fill ended", "idle"};
    QTest::newRow("built-in theme") << "built-in theme" << theme;
    QTest::newRow("index outside the catalogue") << "index outside the catalogue" << theme;
    QTest::newRow("imported theme") << "imported theme" << theme;
    QTest::newRow("imported theme without entries") << "imported theme without entries" << theme;
    QTest::newRow("theme abandoned") << "theme abandoned"
                                     << QStringList{"preparation started", "busy", "preparation ended", "idle"};
    // The fills of a batch keep the program busy once, from the batch's start to its end.
    QTest::newRow("batch") << "batch"
                           << QStringList{"run started", "busy"} + nestedFill + nestedFill +
                                  QStringList{"run ended", "idle"};
    QTest::newRow("batch stopped") << "batch stopped" << QStringList{"run started", "busy", "run ended", "idle"};
    // The first board is filled before its save finds the folder missing, hence one fill and not
    // two.
    QTest::newRow("batch whose folder vanished") << "batch whose folder vanished"
                                                 << QStringList{"run started", "busy"} + nestedFill +
                                                        QStringList{"run ended", "idle"};
    QTest::newRow("batch abandoned") << "batch abandoned"
                                     << QStringList{"run started", "busy"} + nestedFill +
                                            QStringList{"run ended", "idle"};
}

// Each long action of the document runs between a start and an end signal,
// also when it fails or is abandoned, and a busy tracker listening to them
// is idle again afterwards.
void TestDocument::longActionsAnnounceTheirStartAndEnd()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    // Declared before the session that draws from it, so it is destroyed after it. It does not
    // fail until drawsLeft is set, so preparing the session draws normally.
    FailingRandom random(11);
    PuzzleSession session(random);
    // Done before any signal is connected, so the theme it loads does not show up in the record.
    prepareSession(session);
    ThemeSelection &themes = session.themes();
    Puzzle &puzzle = session.puzzle();
    PuzzleSaver saver(clock);
    BatchRun batch(session, clock, saver);

    QStringList seen;
    // Makes a slot that appends a fixed name. The name is kept as a pointer, which is fine for the
    // string literals passed here because they live as long as the program.
    auto record = [&seen](const char *what) { return [&seen, what] { seen.append(QString::fromLatin1(what)); }; };
    connect(&puzzle, &Puzzle::fillStarted, this, record("fill started"));
    connect(&puzzle, &Puzzle::generated, this, record("generated"));
    connect(&puzzle, &Puzzle::fillEnded, this, record("fill ended"));
    connect(&themes, &ThemeSelection::preparationStarted, this, record("preparation started"));
    connect(&themes, &ThemeSelection::themeReady, this, record("theme ready"));
    connect(&themes, &ThemeSelection::preparationEnded, this, record("preparation ended"));
    connect(&batch, &BatchRun::runStarted, this, record("run started"));
    connect(&batch, &BatchRun::runEnded, this, record("run ended"));
    BusyTracker tracker;
    connect(&tracker, &BusyTracker::busyChanged, this,
            [&seen](bool busy) { seen.append(busy ? QStringLiteral("busy") : QStringLiteral("idle")); });
    // The tracker is connected after the recorders. Qt calls slots in the order of connection, and
    // the expected lists depend on it.
    connect(&puzzle, &Puzzle::fillStarted, &tracker, &BusyTracker::begin);
    connect(&puzzle, &Puzzle::fillEnded, &tracker, &BusyTracker::end);
    connect(&themes, &ThemeSelection::preparationStarted, &tracker, &BusyTracker::begin);
    connect(&themes, &ThemeSelection::preparationEnded, &tracker, &BusyTracker::end);
    connect(&batch, &BatchRun::runStarted, &tracker, &BusyTracker::begin);
    connect(&batch, &BatchRun::runEnded, &tracker, &BusyTracker::end);

    QTemporaryDir dir;
    bool thrown = false;
    try {
        // The prefix gathers all fill rows in one branch. They share one set-up and differ in a
        // single change each.
        if (action.startsWith(QStringLiteral("fill"))) {
            puzzle.resize(10, 10);
            QStringList words = themes.Words().toStringList();
            GeneratorSettings settings{3, 18, 20};
            if (action == QStringLiteral("fill of an empty theme"))
                words.clear();
            // The board is 10 by 10, so no straight line on it, diagonals included, has room for
            // 11 letters.
            if (action == QStringLiteral("fill where no word fits"))
                settings.minWordSize = 11; // longer than the board is wide or high
            // Five draws are enough to begin the fill and too few to finish it, so the exception
            // leaves generate in the middle of its work.
            if (action == QStringLiteral("fill abandoned"))
                random.drawsLeft = 5;
            puzzle.generate(words, settings);
            // The plain fill must place words, while the empty theme and the words that do not fit
            // must place none. The abandoned fill throws before it gets here.
            QCOMPARE(puzzle.wordcount() > 0, action == QStringLiteral("fill"));
        } else if (action == QStringLiteral("built-in theme")) {
            themes.selectBuiltIn(12);
        } else if (action == QStringLiteral("index outside the catalogue")) {
            // Indexes start at 0, so Count is the first one past the end. It must give an empty
            // theme with the usual signals, not an error.
            themes.selectBuiltIn(ThemeCatalogue::Count);
            QVERIFY(themes.Words().isEmpty());
        } else if (action == QStringLiteral("imported theme")) {
            themes.selectImported(QStringLiteral("AVES"),
                                  CompactStringList::fromStringList({QStringLiteral("MELRO"), QStringLiteral("PARDAL")}));
        } else if (action == QStringLiteral("imported theme without entries")) {
            themes.selectImported(QStringLiteral("NADA"),
                                  CompactStringList::fromStringList({QString(), QStringLiteral("*NOTA")}));
            QVERIFY(themes.Words().isEmpty());
        } else if (action == QStringLiteral("theme abandoned")) {
            random.drawsLeft = 0; // the words are shuffled once prepared
            themes.selectBuiltIn(3);
        } else if (action == QStringLiteral("batch")) {
            const BatchRun::Result result = batch.run(BatchSettings{2, 10, 10, false, false}, dir.path());
            QVERIFY(result.outcome == BatchRun::Outcome::Finished);
        } else if (action == QStringLiteral("batch stopped")) {
            // The request is made before the run and lasts, so the batch starts and ends without
            // making a board.
            batch.stop();
            const BatchRun::Result result = batch.run(BatchSettings{2, 10, 10, false, false}, dir.path());
            QVERIFY(result.outcome == BatchRun::Outcome::Stopped);
        } else if (action == QStringLiteral("batch whose folder vanished")) {
            // This folder is never created, which for the batch is the same as one that has
            // vanished.
            const QString folder = dir.filePath(QStringLiteral("sopas"));
            const BatchRun::Result result = batch.run(BatchSettings{2, 10, 10, false, false}, folder);
            QVERIFY(result.outcome == BatchRun::Outcome::Failed);
        } else if (action == QStringLiteral("batch abandoned")) {
            // The slot runs inside the batch, so what it throws passes out through run after the
            // first board has been filled.
            connect(&session, &PuzzleSession::puzzleReady, this,
                    [] { throw std::runtime_error("the board could not be shown"); });
            batch.run(BatchSettings{2, 10, 10, false, false}, dir.path());
        } else {
            QFAIL(qPrintable(QStringLiteral("no such action: ") + action));
        }
    } catch (const std::runtime_error &) {
        thrown = true;
    }
    // The row's name decides whether an exception is expected, so a new row that throws must end
    // in "abandoned" and no other row may.
    QCOMPARE(thrown, action.endsWith(QStringLiteral("abandoned")));
    QCOMPARE(seen, expected);
    QVERIFY(!tracker.busy());
}

// Supplies main and the application object that the tests run under. The class has Q_OBJECT and is
// declared in a .cpp file, so the moc file for it has to be included after it.
QTEST_MAIN(TestDocument)
#include "tst_document.moc"
