/*
 * Exercises the puzzle generator at two levels. Most tests hand an argument list to
 * CommandLine::parse and give the resulting options to a GenerationCommand inside this process,
 * with a fake clock and in-memory devices for its streams; the last group starts the built
 * programs and looks at their exit status and real streams. Data functions supply the rows for the
 * parameterised tests, and checkPuzzleLine reads a JSON line back and verifies its board and
 * placements with PuzzleChecker. The clock is the one piece of state the in-process tests share,
 * and init() resets it, so default seeds and PDF names can be predicted.
 */
#include "FakeClock.h"
#include "PdfReader.h"
#include "PuzzleChecker.h"
#include "cli/CommandLine.h"
#include "cli/GenerationCommand.h"
#include "themes/ThemeFileDecoder.h"
#include "themes/ThemeFileReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <unistd.h>

namespace {

// What one in-process run leaves behind. Standard output stays as bytes, so that two runs can be
// compared byte for byte and fed to the JSON reader, while the messages are decoded from UTF-8 to
// be matched with Portuguese text.
struct RunOutput
{
    GenerationCommand::ExitStatus status = GenerationCommand::Success;
    QByteArray out;
    QString err;
};

// A standard output that takes `linesBeforeFailing` lines, then refuses to write.
class FailingOutput : public QIODevice
{
public:
    // Goes down by one per accepted write call, so the count means lines as long as the command
    // hands over each line in a single write. After a run it tells how many went out: a start of 4
    // and an end of 3 mean one line.
    int linesBeforeFailing = 0;
    std::function<void()> afterLine; // runs after each accepted line

protected:
    // Pure virtual in QIODevice, so it has to be defined; the tests open the device for writing
    // only.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        // A return of -1 together with an error string is how a QIODevice reports a failed write.
        // failedOutputWriteSaysWhatWasWritten looks for this very text in the user's message.
        if (linesBeforeFailing == 0) {
            setErrorString(QStringLiteral("Disco cheio"));
            return -1;
        }
        // Lowered before the hook runs, so that a hook sees 0 once the last permitted line is in.
        // failedBookletSaysNothingWasWritten relies on this order.
        --linesBeforeFailing;
        if (afterLine)
            afterLine();
        // Claims the full length although the data is dropped, so the caller sees a complete write
        // and not a short one.
        return len;
    }
};

// The "words" array of a puzzle's JSON line.
QStringList wordsOf(const QJsonObject &puzzle)
{
    // A missing "words" key, or one that is not an array, gives an empty list, because toArray()
    // then returns an empty array. Callers therefore compare the whole list or check that it is
    // not empty.
    QStringList words;
    for (const QJsonValue &w : puzzle.value("words").toArray())
        words << w.toString();
    return words;
}

// A file of `bytes` named `name` in `dir`; its path.
QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    // A short write counts as a failure just like a failed open. qFatal ends the whole test
    // program here, since a test run on a half-written input would prove nothing.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(path));
    // The destructor of f closes the file on return, so the caller can pass the path on at once.
    return path;
}

// The direction abbreviations of the solution lines, read without the program's tables.
TDir directionOf(const QString &abbreviation)
{
    static const QHash<QString, TDir> directions{
        {QStringLiteral("O"), TDir::West},       {QStringLiteral("N"), TDir::North},
        {QStringLiteral("S"), TDir::South},      {QStringLiteral("E"), TDir::East},
        {QStringLiteral("NO"), TDir::NorthWest}, {QStringLiteral("SO"), TDir::SouthWest},
        {QStringLiteral("SE"), TDir::SouthEast}, {QStringLiteral("NE"), TDir::NorthEast}};
    // An abbreviation outside the table becomes TDir(-1), which equals none of the directions
    // listed above. checkPuzzleLine sets its step to 0,0 before the lookup and demands a different
    // one afterwards.
    return directions.value(abbreviation, TDir(-1));
}

} // namespace

// lumarro-gerar below its main(): the options, the JSON lines, the PDFs,
// the seeds and the exit statuses.
class TestGerar : public QObject
{
    Q_OBJECT
private:
    // Handed to every in-process GenerationCommand, which takes the default seed and the PDF names
    // from it. A test may move it, as aSeedMakesThePuzzleAgain does.
    FakeClock clock;

    // Parses the arguments and runs the command in this process, collecting both streams.
    // Arguments that do not parse end the test program, because no returned status could tell a
    // mistyped test from a command that failed; tests of rejected arguments call
    // CommandLine::parse themselves.
    RunOutput run(const QStringList &arguments, bool showProgress = false)
    {
        const CommandLine::Parsed parsed = CommandLine::parse(arguments);
        if (!parsed.ok())
            qFatal("bad arguments in the test: %s", qPrintable(parsed.error));
        QBuffer out;
        QBuffer err;
        // Both buffers must be open before the command runs, since a QIODevice refuses writes
        // while it is closed.
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        RunOutput result;
        result.status = GenerationCommand(clock).run(parsed.options, out, err, showProgress);
        result.out = out.data();
        result.err = QString::fromUtf8(err.data());
        return result;
    }
    // Splits at newlines and drops the empty piece behind the last one: "a\nb\n" splits into "a",
    // "b" and "", and two lines remain. Just one such piece is dropped, so a blank line elsewhere
    // stays in the list and upsets the counts. Empty output gives an empty list.
    static QList<QByteArray> lines(const QByteArray &out)
    {
        QList<QByteArray> l = out.split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
    // Reads one JSON line back: its board, and every solution line found on
    // the board by the independent checker. Words are checked to lie within
    // minLength..maxLength letters.
    static void checkPuzzleLine(const QByteArray &line, int columns, int rows, int maxWords, int minLength = 3,
                                int maxLength = 20, bool withFile = false);

private slots:
    // Qt Test calls init() before each test function and again for each data row, so a clock moved
    // by one test does not reach the next.
    void init() { clock = FakeClock{}; }
    void options_data();
    void options();
    void badOptions_data();
    void badOptions();
    void worksheetFlags_data();
    void worksheetFlags();
    void bookletFlag_data();
    void bookletFlag();
    void directionsOption_data();
    void directionsOption();
    void directionsBoundEveryPlacement_data();
    void directionsBoundEveryPlacement();
    void jsonLinesHoldCheckedPuzzles_data();
    void jsonLinesHoldCheckedPuzzles();
    void importedFileIsPreparedAsTheWindowDoes();
    void jsonEscapesWhatNeedsIt();
    void aSeedMakesThePuzzleAgain();
    void aSeedReadBackMakesThePuzzleAgain_data();
    void aSeedReadBackMakesThePuzzleAgain();
    void pdfsAreTheWindowsTwoPages();
    void badInputStopsBeforeAnyPuzzle_data();
    void badInputStopsBeforeAnyPuzzle();
    void worksheetFlagsMakePageOne();
    void failedPdfWriteSaysWhatWasWritten();
    void bookletHoldsTheRunsPuzzles();
    void failedBookletSaysNothingWasWritten();
    void failedOutputWriteSaysWhatWasWritten();
    void progressOnlyWhenAsked();
    void theProgramsExitStatus_data();
    void theProgramsExitStatus();
    void standardInputIsReadAsAFileIs_data();
    void standardInputIsReadAsAFileIs();
    void standardInputNeedsAName();
    void standardInputLargerThanAFileMayBeIsRefused();
};

// A row gives the arguments and the values expected for all the columns, so a row that sets one
// option also checks the defaults of the others: theme 0, a 20 x 20 board, words from 3 letters,
// 30 words, a count of 1.
void TestGerar::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max"); // 0: the theme's
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("seed"); // empty: from the clock
    QTest::addColumn<int>("count");

    QTest::newRow("defaults") << QStringList{"--json"} << 0 << 20 << 20 << 3 << 0 << 30 << "" << 1;
    QTest::newRow("theme by item with accents")
        << QStringList{"--theme", "Advérbios", "--json"} << 15 << 20 << 20 << 3 << 0 << 30 << "" << 1;
    // Case and accents are both ignored in a theme name: PAÍSES here and Paises in the next row
    // lead to the same index 9.
    QTest::newRow("theme key in capitals") << QStringList{"--theme", "PAÍSES", "--json"} << 9 << 20 << 20 << 3 << 0
                                           << 30 << "" << 1;
    QTest::newRow("theme without accent, any case")
        << QStringList{"--theme", "Paises", "--json"} << 9 << 20 << 20 << 3 << 0 << 30 << "" << 1;
    QTest::newRow("theme in lower case without accent")
        << QStringList{"--theme", "adverbios", "--json"} << 15 << 20 << 20 << 3 << 0 << 30 << "" << 1;
    QTest::newRow("theme item with a slash")
        << QStringList{"--theme", "Frutas/Legumes", "--json"} << 6 << 20 << 20 << 3 << 0 << 30 << "" << 1;
    // 16 is the last index there is; badOptions_data expects 17 to be refused.
    QTest::newRow("theme by index") << QStringList{"--theme=16", "--json"} << 16 << 20 << 20 << 3 << 0 << 30 << ""
                                    << 1;
    QTest::newRow("the documented example")
        << QStringList{"--theme", "Geral", "--columns", "15", "--rows", "12", "--words", "25", "--seed", "7", "--json"}
        << 16 << 15 << 12 << 3 << 0 << 25 << "7" << 1;
    // The lower end of each range; one less (9 columns, --min 2, --max 4, --words 0) is refused in
    // badOptions_data. Output goes to a folder and not to JSON, so json has to come out false.
    // Parsing accepts a folder that does not exist: it is the run that rejects one.
    QTest::newRow("lowest bounds")
        << QStringList{"--columns", "10", "--rows", "10", "--min", "3", "--max", "5", "--words", "1", "--count", "1",
                       "--seed", "0", "--out", "x"}
        << 0 << 10 << 10 << 3 << 5 << 1 << "0" << 1;
    // -r13 carries its value in the same argument, while -c takes the argument that follows.
    QTest::newRow("short options, a value joined to its letter")
        << QStringList{"-t", "frutas/legumes", "-c", "12", "-r13", "-w", "9", "-s", "42", "-n", "2", "-j"} << 6 << 12
        << 13 << 3 << 0 << 9 << "42" << 2;
    // A long option may be cut short as long as one option alone fits: --col can only be
    // --columns, whereas --co also begins --count and is refused in badOptions_data.
    QTest::newRow("unambiguous prefixes") << QStringList{"--col=11", "--ro", "12", "--see=3", "--js"} << 0 << 11 << 12
                                          << 3 << 0 << 30 << "3" << 1;
    // A final -- with nothing behind it is accepted. With an argument behind it the line is an
    // error, as badOptions_data shows.
    QTest::newRow("options after a stray dash-dash end")
        << QStringList{"--json", "--rows", "14", "--"} << 0 << 20 << 14 << 3 << 0 << 30 << "" << 1;
    // An option that needs a value takes the next argument whatever it begins with, so -lista.txt
    // is a file name here and not a group of short options. By the same rule --seed -1 is reported
    // as a bad value and not as a missing one.
    QTest::newRow("a value that starts with a dash is a value")
        << QStringList{"--import", "-lista.txt", "--json"} << 0 << 20 << 20 << 3 << 0 << 30 << "" << 1;
    // 18446744073709551615 is 2^64 - 1, the largest seed; one more is refused in badOptions_data.
    // The shortest length may equal the longest, here 20 and 20.
    QTest::newRow("highest bounds") << QStringList{"--min=20", "--max=20", "--words=60", "--count=500",
                                                   "--seed=18446744073709551615", "--json", "--out=x"}
                                    << 0 << 20 << 20 << 20 << 20 << 60 << "18446744073709551615" << 500;
}

void TestGerar::options()
{
    QFETCH(QStringList, args);
    const CommandLine::Parsed parsed = CommandLine::parse(args);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    const CommandLine::Options &o = parsed.options;
    QCOMPARE(o.action, CommandLine::Action::Run);
    // QTEST compares a value with the column of that name in the current row, which needs both to
    // have the same type. The maximum and the seed are optional values, so they are fetched and
    // converted by hand below.
    QTEST(o.themeIndex, "theme");
    QTEST(o.columns, "columns");
    QTEST(o.rows, "rows");
    QTEST(o.minWordSize, "min");
    QFETCH(int, max);
    // 0 can mark an absent maximum in the table because the option itself accepts nothing below 5.
    QCOMPARE(o.maxWordSize.value_or(0), max);
    QTEST(o.words, "words");
    QFETCH(QString, seed);
    // Compared as text, so that an absent seed (the empty string) stays distinct from a given seed
    // of 0, which prints as "0".
    QCOMPARE(o.seed ? QString::number(*o.seed) : QString(), seed);
    QTEST(o.count, "count");
    // Worked out from the arguments instead of a column. It knows the three spellings that the
    // table uses; a row with another one, such as --jso, needs it added here.
    QCOMPARE(o.json, args.contains("--json") || args.contains("--js") || args.contains("-j"));
}

// Each flag on its own must set its own field and leave the other two false, which would expose
// two flags tied to one field. The last row gives them in another order than the columns.
void TestGerar::worksheetFlags_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("nameLine");
    QTest::addColumn<bool>("clues");
    QTest::addColumn<bool>("large");
    QTest::newRow("none") << QStringList{"--out", "x"} << false << false << false;
    QTest::newRow("name line") << QStringList{"--name-line", "--out", "x"} << true << false << false;
    QTest::newRow("clues") << QStringList{"--out", "x", "--clues"} << false << true << false;
    // Accepted with --json alone, although the flag concerns the printed page; --booklet, by
    // contrast, insists on a folder.
    QTest::newRow("large") << QStringList{"--large", "--json"} << false << false << true;
    QTest::newRow("all three") << QStringList{"--large", "--clues", "--name-line", "--out=x"} << true << true << true;
}

void TestGerar::worksheetFlags()
{
    QFETCH(QStringList, args);
    const CommandLine::Parsed parsed = CommandLine::parse(args);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QTEST(parsed.options.worksheet.nameLine, "nameLine");
    QTEST(parsed.options.worksheet.clues, "clues");
    QTEST(parsed.options.worksheet.large, "large");
}

// Each row that sets the flag also names a folder, since --booklet without --out is an error
// covered in badOptions_data. The flag may come before or after the other options.
void TestGerar::bookletFlag_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("booklet");
    QTest::newRow("files, as before") << QStringList{"--out", "x", "--count", "20"} << false;
    QTest::newRow("booklet") << QStringList{"--booklet", "--out", "x"} << true;
    QTest::newRow("booklet after the folder and count") << QStringList{"--out=x", "--count", "20", "--booklet"} << true;
    QTest::newRow("booklet and JSON") << QStringList{"--json", "--booklet", "--out", "x"} << true;
}

void TestGerar::bookletFlag()
{
    QFETCH(QStringList, args);
    const CommandLine::Parsed parsed = CommandLine::parse(args);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QTEST(parsed.options.booklet, "booklet");
}

// The expected text is what displayName() gives: the preset's name if the chosen set equals a
// preset, otherwise the abbreviations in a fixed order. Typed order, case, blanks and repeats
// leave no trace: " ne , e,NE" becomes "E,NE", and "E,S,SE" becomes "S,E,SE".
void TestGerar::directionsOption_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("directions"); // as the set names itself
    QTest::newRow("not given: all eight") << QStringList{"--json"} << "Difícil";
    QTest::newRow("easy without accent") << QStringList{"--directions", "facil", "--json"} << "Fácil";
    QTest::newRow("easy with accent, capitals") << QStringList{"--directions=FÁCIL", "--json"} << "Fácil";
    QTest::newRow("middle with accent") << QStringList{"-d", "médio", "--json"} << "Médio";
    // The first d is the option letter and the rest, "dificil", is its value.
    QTest::newRow("hard, joined short") << QStringList{"-ddificil", "--json"} << "Difícil";
    QTest::newRow("a list") << QStringList{"--directions", "E,S,SE", "--json"} << "S,E,SE";
    QTest::newRow("a list with blanks and a repeat") << QStringList{"--dir", " ne , e,NE", "--json"} << "E,NE";
    QTest::newRow("backwards only") << QStringList{"--directions=o,n", "--json"} << "O,N";
    // South and east are just what the easy preset holds, so the list is shown under the preset's
    // name.
    QTest::newRow("the presets' list is the preset") << QStringList{"-d", "S,E", "--json"} << "Fácil";
    QTest::newRow("the last one counts") << QStringList{"-d", "facil", "-d", "medio", "--json"} << "Médio";
}

void TestGerar::directionsOption()
{
    QFETCH(QStringList, args);
    const CommandLine::Parsed parsed = CommandLine::parse(args);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QTEST(parsed.options.directions.displayName(), "directions");
}

// The allowed abbreviations are written out by hand for each set, so the test does not ask the
// parser what a preset means.
void TestGerar::directionsBoundEveryPlacement_data()
{
    QTest::addColumn<QString>("directions");
    QTest::addColumn<QStringList>("allowed");
    QTest::newRow("easy") << "facil" << QStringList{"E", "S"};
    QTest::newRow("middle") << "medio" << QStringList{"E", "S", "SE", "NE"};
    QTest::newRow("two backwards") << "O,NO" << QStringList{"O", "NO"};
}

void TestGerar::directionsBoundEveryPlacement()
{
    QFETCH(QString, directions);
    QFETCH(QStringList, allowed);
    // 25 puzzles with the seeds 40 to 64. With fixed seeds the outcome is the same on each run,
    // including the last check, that each allowed direction turns up at least once.
    const RunOutput r = run({"--theme", "Animais", "--columns", "12", "--rows", "11", "--directions", directions,
                             "--seed", "40", "--count", "25", "--json"});
    QCOMPARE(r.status, GenerationCommand::Success);
    const QList<QByteArray> puzzles = lines(r.out);
    QCOMPARE(puzzles.size(), 25);
    QSet<QString> seen;
    for (const QByteArray &line : puzzles) {
        checkPuzzleLine(line, 12, 11, 30);
        // A failed QVERIFY or QCOMPARE returns only from the function it stands in. Without this
        // question the loop would go on with a line that checkPuzzleLine has already rejected.
        if (QTest::currentTestFailed())
            return;
        const QJsonObject puzzle = QJsonDocument::fromJson(line).object();
        const QJsonArray placements = puzzle.value("placements").toArray();
        // With no placements the loop below would pass without having checked a direction.
        QVERIFY(!placements.isEmpty());
        for (const QJsonValue &p : placements) {
            const QString d = p.toObject().value("direction").toString();
            QVERIFY2(allowed.contains(d), qPrintable(d));
            seen.insert(d);
        }
    }
    // Every allowed direction is used somewhere in 25 puzzles.
    QCOMPARE(seen.size(), allowed.size());
}

// The fragment is looked for anywhere in the message, so the wording around it may change. Rows
// that quote the value also check that the message repeats what was typed, under the name that was
// typed: -c 9 is reported for -c and not for --columns.
void TestGerar::badOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message"); // part of the Portuguese message

    QTest::newRow("no output") << QStringList{"--theme", "Geral"} << "--json, --out PASTA ou ambos";
    QTest::newRow("theme unknown") << QStringList{"--theme", "Animal", "--json"} << "Tema desconhecido: \"Animal\"";
    // Option names may be cut short, theme names may not: Pais is not taken for PAÍSES.
    QTest::newRow("theme name cut short") << QStringList{"--theme", "Pais", "--json"} << "Tema desconhecido";
    QTest::newRow("theme index past the last") << QStringList{"--theme", "17", "--json"} << "Tema desconhecido";
    QTest::newRow("theme index negative") << QStringList{"--theme", "-1", "--json"} << "Tema desconhecido";
    QTest::newRow("columns below") << QStringList{"--columns", "9", "--json"} << "--columns: \"9\"";
    QTest::newRow("rows above") << QStringList{"--rows", "21", "--json"} << "de 10 a 20";
    QTest::newRow("rows not a number") << QStringList{"--rows", "12a", "--json"} << "--rows: \"12a\"";
    // A sign is refused even where the number would be in range; +12 is not read as 12.
    QTest::newRow("rows with a sign") << QStringList{"--rows", "+12", "--json"} << "--rows";
    QTest::newRow("min below") << QStringList{"--min", "2", "--json"} << "de 3 a 20";
    QTest::newRow("max below") << QStringList{"--max", "4", "--json"} << "de 5 a 20";
    // Each value is in range on its own (9 within 3 to 20, 8 within 5 to 20), so only a comparison
    // of the two can find this.
    QTest::newRow("min above max") << QStringList{"--min", "9", "--max", "8", "--json"} << "maior do que o máximo";
    QTest::newRow("no words") << QStringList{"--words", "0", "--json"} << "de 1 a 60";
    QTest::newRow("too many words") << QStringList{"--words", "61", "--json"} << "de 1 a 60";
    // Larger than 64 bits can hold. It must be refused, not wrapped round into some number that
    // happens to be in range.
    QTest::newRow("huge words") << QStringList{"--words", "99999999999999999999", "--json"} << "--words";
    QTest::newRow("seed negative") << QStringList{"--seed", "-1", "--json"} << "--seed: \"-1\"";
    // 2^64, one more than the largest seed.
    QTest::newRow("seed past 64 bits") << QStringList{"--seed", "18446744073709551616", "--json"} << "--seed";
    QTest::newRow("count zero") << QStringList{"--count", "0", "--json"} << "--count";
    QTest::newRow("value missing") << QStringList{"--json", "--rows"} << "Falta o valor da opção --rows";
    QTest::newRow("short value missing") << QStringList{"--json", "-r"} << "Falta o valor da opção -r.";
    QTest::newRow("short value out of range") << QStringList{"-c", "9", "--json"} << "para -c: \"9\"";
    QTest::newRow("ambiguous prefix") << QStringList{"--co", "12", "--json"} << "Opção ambígua: \"--co\"";
    QTest::newRow("flag given a value") << QStringList{"--json=yes"} << "A opção --json não leva valor";
    QTest::newRow("unknown short option") << QStringList{"-x", "--json"} << "Opção desconhecida: \"-x\"";
    QTest::newRow("directions: unknown preset") << QStringList{"--directions", "facilimo", "--json"}
                                                << "Direções inválidas: \"facilimo\"";
    QTest::newRow("directions: English name") << QStringList{"-d", "easy", "--json"} << "Direções inválidas";
    // West is O in Portuguese, so W is unknown. One bad item spoils the whole list, and the
    // message quotes the list in full.
    QTest::newRow("directions: unknown item") << QStringList{"-d", "E,W", "--json"} << "Direções inválidas: \"E,W\"";
    // Blanks around an item are forgiven, as directionsOption_data shows, but an item that is
    // missing altogether is not.
    QTest::newRow("directions: empty item") << QStringList{"-d", "E,,S", "--json"} << "Direções inválidas";
    QTest::newRow("directions: other separator") << QStringList{"-d", "E;S", "--json"} << "Direções inválidas";
    QTest::newRow("directions: empty") << QStringList{"--directions=", "--json"} << "Direções inválidas";
    QTest::newRow("directions: missing value") << QStringList{"--json", "--directions"}
                                               << "Falta o valor da opção --directions";
    // Behind -- even the name of a real option is a plain argument, and the program takes none.
    QTest::newRow("argument after dash-dash") << QStringList{"--json", "--", "--rows"} << "Opção desconhecida: \"--rows\"";
    QTest::newRow("unknown option") << QStringList{"--colunas", "12", "--json"} << "Opção desconhecida: \"--colunas\"";
    QTest::newRow("stray argument") << QStringList{"Animais", "--json"} << "Opção desconhecida";
    QTest::newRow("theme and import") << QStringList{"--theme", "Geral", "--import", "a.txt", "--json"} << "não os dois";
    QTest::newRow("name without import") << QStringList{"--name", "X", "--json"} << "só serve com --import";
    QTest::newRow("empty name") << QStringList{"--import", "a.txt", "--name", "", "--json"} << "não pode ficar vazio";
    QTest::newRow("flag with a value") << QStringList{"--large=1", "--out", "x"}
                                       << "A opção --large não leva valor: \"--large=1\".";
    QTest::newRow("booklet without a folder") << QStringList{"--booklet", "--json"}
                                              << "A opção --booklet precisa de --out PASTA.";
    QTest::newRow("booklet alone") << QStringList{"--booklet"} << "A opção --booklet precisa de --out PASTA.";
    QTest::newRow("booklet with a value") << QStringList{"--booklet=1", "--out", "x"}
                                          << "A opção --booklet não leva valor: \"--booklet=1\".";
}

void TestGerar::badOptions()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // parse() is called directly, because run() would end the test program on arguments that do
    // not parse.
    const CommandLine::Parsed parsed = CommandLine::parse(args);
    QVERIFY(!parsed.ok());
    QVERIFY2(parsed.error.contains(message), qPrintable(parsed.error));
}

// Works from the JSON text alone: it rebuilds a Board from the rows, then takes each solution line
// apart and walks the board from the start cell. The board has to be filled before any word is
// read. A failed check returns from here only, so a caller that wants to stop must ask
// QTest::currentTestFailed().
void TestGerar::checkPuzzleLine(const QByteArray &line, int columns, int rows, int maxWords, int minLength,
                                int maxLength, bool withFile)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject o = doc.object();
    // The count makes an unexpected key show up. Seed, theme, columns, rows, board, words,
    // solutions and placements make eight; "file" is the ninth, present when the run also writes
    // PDFs.
    QCOMPARE(o.keys().size(), withFile ? 9 : 8);
    // The seed travels as text, since a reader that keeps numbers as doubles would change large
    // ones; see aSeedReadBackMakesThePuzzleAgain.
    QVERIFY(o.value("seed").isString());
    QCOMPARE(o.value("columns").toInt(), columns);
    QCOMPARE(o.value("rows").toInt(), rows);

    const QJsonArray boardRows = o.value("board").toArray();
    QCOMPARE(boardRows.size(), rows);
    Board board;
    board.allocate(columns, rows);
    // The JSON counts rows and letters from 0, the Board counts from 1 and takes the column first.
    // Letter 0 of row 0 goes to cell (1, 1), and on a 15 x 12 board the last letter, index 14 of
    // row 11, goes to (15, 12).
    for (int r = 0; r < rows; ++r) {
        const QString row = boardRows[r].toString();
        // Must hold before the copy, because row[c] may not reach past the end of the string. It
        // also means one UTF-16 unit for each cell.
        QCOMPARE(row.size(), columns);
        for (int c = 0; c < columns; ++c)
            board.at(c + 1, r + 1).ch = row[c];
    }
    const QString blank = PuzzleChecker::checkNoBlank(board);
    QVERIFY2(blank.isEmpty(), qPrintable(blank));

    const QStringList words = wordsOf(o);
    QVERIFY(!words.isEmpty());
    // An upper bound only: the file in importedFileIsPreparedAsTheWindowDoes has seven usable
    // words and gives seven, although 30 are allowed.
    QVERIFY(words.size() <= maxWords);
    const QJsonArray solutions = o.value("solutions").toArray();
    QCOMPARE(solutions.size(), words.size());
    const QJsonArray placements = o.value("placements").toArray();
    QCOMPARE(placements.size(), words.size());

    // Each solution line names the word on its row of "words", and the word
    // is read on the board from its start cell in its direction.
    static const QRegularExpression solution(QStringLiteral("^(.+) \\(C(\\d+),L(\\d+),([NSEO]{1,2}) ?\\)$"));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString text = solutions[i].toString();
        // "GATO (C3,L7,NE)" gives the word GATO, column 3, row 7 and direction NE. The first group
        // takes as much as it can, so a word may hold blanks, and the optional blank before the
        // bracket admits a padded one-letter direction, "E )".
        const QRegularExpressionMatch m = solution.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QCOMPARE(m.captured(1), words[i]);
        QVERIFY2(words[i].size() >= minLength && words[i].size() <= maxLength, qPrintable(words[i]));
        // Both start at 0 so that a direction without a step is caught below; a step of 0,0 would
        // stay on the start cell and spell no word.
        int dx = 0;
        int dy = 0;
        PuzzleChecker::step(directionOf(m.captured(4)), dx, dy);
        QVERIFY2(dx != 0 || dy != 0, qPrintable(text));
        // The letters come from the finished board, so a word damaged by another one crossing it
        // shows up here.
        QCOMPARE(PuzzleChecker::read(board, m.captured(2).toInt(), m.captured(3).toInt(), dx, dy,
                                     int(words[i].size())),
                 words[i]);
        // The same placement as fields, without the text to take apart.
        const QJsonObject p = placements[i].toObject();
        // The placement at index i must describe the same word as solution line i, with these four
        // fields and no more.
        QCOMPARE(p.keys().size(), 4);
        QCOMPARE(p.value("word").toString(), words[i]);
        QCOMPARE(p.value("column").toInt(), m.captured(2).toInt());
        QCOMPARE(p.value("row").toInt(), m.captured(3).toInt());
        QCOMPARE(p.value("direction").toString(), m.captured(4));
    }
}

// The rows leave out --json, which the test adds itself, and each must carry --seed, because the
// expected start of the line is computed from it. The theme column holds the name in the capitals
// that the output uses.
void TestGerar::jsonLinesHoldCheckedPuzzles_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("maxWords");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("maxLength");

    QTest::newRow("Geral 15x12, 25 words, seed 7")
        << QStringList{"--theme", "Geral", "--columns", "15", "--rows", "12", "--words", "25", "--seed", "7"} << "GERAL"
        << 15 << 12 << 25 << 3 << 20;
    QTest::newRow("Animais 20x20, 30 words, three seeds")
        << QStringList{"--seed", "2023", "--count", "3"} << "ANIMAIS" << 20 << 20 << 30 << 3 << 20;
    QTest::newRow("Frutas/Legumes 10x14, lengths 4..6")
        << QStringList{"--theme", "6", "--columns", "10", "--rows", "14", "--min", "4", "--max", "6", "--seed", "1"}
        << "FRUTAS/LEGUMES" << 10 << 14 << 30 << 4 << 6;
    QTest::newRow("Capitais, 60 words") << QStringList{"--theme", "1", "--words", "60", "--seed", "99"} << "CAPITAIS"
                                        << 20 << 20 << 60 << 3 << 20;
}

void TestGerar::jsonLinesHoldCheckedPuzzles()
{
    QFETCH(QStringList, args);
    QFETCH(QString, theme);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, maxWords);
    QFETCH(int, minLength);
    QFETCH(int, maxLength);
    const RunOutput r = run(args + QStringList{"--json"});
    QCOMPARE(r.status, GenerationCommand::Success);
    // No progress was asked for and no word had to be left out, so standard error has nothing to
    // say.
    QCOMPARE(r.err, QString());
    const QList<QByteArray> puzzles = lines(r.out);
    // The number is read from the argument behind the option, so a row has to write "--count", "3"
    // and not "--count=3".
    const int count = args.contains("--count") ? args[args.indexOf("--count") + 1].toInt() : 1;
    QCOMPARE(puzzles.size(), count);
    // A row without --seed would make indexOf() return -1, and args[0] would be read as the seed.
    const quint64 seed = args[args.indexOf("--seed") + 1].toULongLong();
    for (int k = 0; k < count; ++k) {
        // The keys in the documented order, the seed of puzzle k being seed + k.
        const QByteArray head = QStringLiteral("{\"seed\":\"%1\",\"theme\":\"%2\",\"columns\":%3,\"rows\":%4,\"board\":[")
                                    .arg(seed + quint64(k))
                                    .arg(theme)
                                    .arg(columns)
                                    .arg(rows)
                                    .toUtf8();
        // Compared as raw bytes, because a QJsonObject sorts its keys and would hide the order in
        // which they were written.
        QVERIFY2(puzzles[k].startsWith(head), puzzles[k].left(80).constData());
        QVERIFY(puzzles[k].contains("],\"words\":[") && puzzles[k].contains("],\"solutions\":["));
        checkPuzzleLine(puzzles[k], columns, rows, maxWords, minLength, maxLength);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestGerar::importedFileIsPreparedAsTheWindowDoes()
{
    // A UTF-8 file without a mark, lower case, with a comment line and a clue:
    // prepared as "Importar" prepares it, and named after the file.
    QTemporaryDir dir;
    const QString path = writeFile(dir, "bichos.do.mar.txt",
                                   "* comentário\nbaleia\ngolfinho=mamífero\nraia\npolvo\nsardinha\ncavala\nlula\n");

    const RunOutput r = run({"--import", path, "--seed", "5", "--json"});
    QCOMPARE(r.status, GenerationCommand::Success);
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    // Only the last extension is removed, so the dots inside bichos.do.mar.txt survive in the
    // theme name.
    QCOMPARE(o.value("theme").toString(), QStringLiteral("BICHOS.DO.MAR"));
    const QStringList words = wordsOf(o);
    // Seven words from eight lines: the line with * is a comment, and in golfinho=mamífero only
    // the part before the equals sign is the word. The rest is raised to capitals and sorted.
    QCOMPARE(words, (QStringList{"BALEIA", "CAVALA", "GOLFINHO", "LULA", "POLVO", "RAIA", "SARDINHA"}));
    checkPuzzleLine(lines(r.out).value(0), 20, 20, 30);

    const RunOutput named = run({"--import", path, "--name", "Mar 1", "--seed", "5", "--json"});
    QCOMPARE(QJsonDocument::fromJson(named.out).object().value("theme").toString(), QStringLiteral("MAR 1"));
    // Named as the window names it: accented letters raised too.
    const RunOutput accented = run({"--import", path, "--name", "Frutas da época", "--seed", "5", "--json"});
    QCOMPARE(QJsonDocument::fromJson(accented.out).object().value("theme").toString(),
             QStringLiteral("FRUTAS DA ÉPOCA"));
}

// Words and a theme name holding characters that JSON must escape (a quote,
// a backslash, a tab) come back whole through a real JSON reader.
void TestGerar::jsonEscapesWhatNeedsIt()
{
    QTemporaryDir dir;
    // Behind the C++ escapes the file has four lines: diz"olá with its á as two UTF-8 bytes,
    // barra\dupla with a single backslash, gato and rato.
    const QString path = writeFile(dir, "aspas.txt", "diz\"ol\xC3\xA1\nbarra\\dupla\ngato\nrato\n");
    const QString name = QStringLiteral("Aspas \"e\" barra \\ e\ttab");
    const RunOutput r = run({"--import", path, "--name", name, "--columns", "12", "--rows", "12", "--seed", "3",
                             "--count", "5", "--json"});
    QCOMPARE(r.status, GenerationCommand::Success);
    const QList<QByteArray> puzzles = lines(r.out);
    QCOMPARE(puzzles.size(), 5);
    for (const QByteArray &line : puzzles) {
        // JSON allows no raw control character in a string (Qt's reader
        // lets some through, stricter ones do not).
        QVERIFY(std::none_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x20; }));
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        // The expected name comes from themeName() itself, so this check is about the escaping and
        // does not settle how that function treats the tab or the quotes.
        QCOMPARE(o.value("theme").toString(), ThemeFileDecoder::themeName(name));
        QCOMPARE(wordsOf(o), (QStringList{"BARRA\\DUPLA", "DIZ\"OLÁ", "GATO", "RATO"}));
        QStringList placed;
        for (const QJsonValue &p : o.value("placements").toArray())
            placed << p.toObject().value("word").toString();
        // Sorted, so that the comparison is about which words came through the escaping and not
        // about their order, which checkPuzzleLine looks at elsewhere.
        std::sort(placed.begin(), placed.end());
        QCOMPARE(placed, (QStringList{"BARRA\\DUPLA", "DIZ\"OLÁ", "GATO", "RATO"}));
    }
}

void TestGerar::aSeedMakesThePuzzleAgain()
{
    const QStringList geral{"--theme", "Geral", "--columns", "15", "--rows", "12", "--words", "25", "--json"};
    const RunOutput first = run(geral + QStringList{"--seed", "7"});
    clock.current = clock.current.addDays(3); // the clock names files only; it plays no part here
    const RunOutput again = run(geral + QStringList{"--seed", "7"});
    QCOMPARE(again.out, first.out);
    QVERIFY(run(geral + QStringList{"--seed", "8"}).out != first.out);

    // Puzzle k of a run is the puzzle of seed + k on its own.
    const QList<QByteArray> three = lines(run(geral + QStringList{"--seed", "18446744073709551614", "--count", "3"}).out);
    // Seeds are added modulo 2^64. The first one here is 2^64 - 2, so the three puzzles have the
    // seeds 2^64 - 2, 2^64 - 1 and 0.
    QCOMPARE(three.size(), 3);
    // chopped(1) takes off the newline that ends a run of its own; lines() has already removed it
    // from the pieces of the longer run.
    QCOMPARE(three[1], run(geral + QStringList{"--seed", "18446744073709551615"}).out.chopped(1));
    // Past the largest seed the count wraps round to 0.
    QCOMPARE(three[2], run(geral + QStringList{"--seed", "0"}).out.chopped(1));

    // Without --seed the clock's milliseconds are the seed, as in the window.
    const RunOutput clocked = run({"--json"});
    QVERIFY(clocked.out.startsWith(
        QStringLiteral("{\"seed\":\"%1\",").arg(clock.current.toMSecsSinceEpoch()).toUtf8()));
    // Giving that number as --seed must lead to the same bytes, so a puzzle made without a seed
    // can be made again from its JSON line.
    QCOMPARE(clocked.out, run({"--json", "--seed", QString::number(clock.current.toMSecsSinceEpoch())}).out);
}

void TestGerar::aSeedReadBackMakesThePuzzleAgain_data()
{
    QTest::addColumn<QString>("seed");
    QTest::newRow("0") << "0";
    // As a double this would come back as 9007199254740992, one less, and give another puzzle.
    QTest::newRow("2^53 + 1, the first a double cannot hold") << "9007199254740993";
    QTest::newRow("2^64 - 1") << "18446744073709551615";
}

void TestGerar::aSeedReadBackMakesThePuzzleAgain()
{
    // QJsonDocument holds numbers as doubles, as jq and JavaScript do: the
    // seed read back through it, unchanged, makes the same puzzle.
    QFETCH(QString, seed);
    const RunOutput first = run({"--theme", "Geral", "--seed", seed, "--json"});
    const QJsonValue read = QJsonDocument::fromJson(first.out).object().value("seed");
    // toString() returns an empty string for a value that is not a JSON string, so a seed written
    // as a number would fail here whatever its size.
    QCOMPARE(read.toString(), seed);
    QCOMPARE(run({"--theme", "Geral", "--seed", read.toString(), "--json"}).out, first.out);
}

void TestGerar::pdfsAreTheWindowsTwoPages()
{
    QTemporaryDir dir;
    const RunOutput r = run({"--theme", "Geral", "--columns", "15", "--rows", "12", "--words", "25", "--seed", "7",
                             "--count", "2", "--json", "--out", dir.path()});
    QCOMPARE(r.status, GenerationCommand::Success);
    QCOMPARE(r.err, QString());
    // The window's names: the tenth of a second of each save, one apart.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // The names are known in advance because init() has put the clock back to its starting value.
    // Hidden files are listed too, so a temporary file left in the folder would show up as a third
    // name.
    QCOMPARE(files, (QStringList{"2023030153216.PDF", "2023030153217.PDF"}));

    const QList<QByteArray> puzzles = lines(r.out);
    QCOMPARE(puzzles.size(), 2);
    // File k belongs to puzzle k, since the list is sorted by name and the numbers rise in the
    // order of saving. The "file" field below confirms the pairing.
    for (int k = 0; k < 2; ++k) {
        const PdfReader pdf = PdfReader::readFile(dir.filePath(files[k]));
        QVERIFY(pdf.ok);
        QCOMPARE(pdf.pages.size(), 2);
        // The last argument is true because --json together with --out adds the "file" key to each
        // line.
        checkPuzzleLine(puzzles[k], 15, 12, 25, 3, 20, true);
        const QJsonObject o = QJsonDocument::fromJson(puzzles[k]).object();
        QCOMPARE(o.value("file").toString(), QDir(dir.path()).filePath(files[k]));
        QCOMPARE(pdf.title, QStringLiteral("Sopa de Letras – GERAL"));
        QVERIFY(pdf.pages[0].contains(QStringLiteral("Lumarro Sopa de Letras")));
        QVERIFY(pdf.pages[0].contains(QStringLiteral("GERAL")));
        QVERIFY(pdf.pages[0].contains(QFileInfo(files[k]).completeBaseName()));
        // Page 1 lists the words; page 2 holds the very solution lines printed as JSON.
        for (const QJsonValue &w : o.value("words").toArray())
            QVERIFY2(pdf.pages[0].contains(w.toString()), qPrintable(w.toString()));
        for (const QJsonValue &s : o.value("solutions").toArray()) {
            // Both sides have runs of blanks and line ends folded into one blank, since text taken
            // out of a PDF need not keep its spacing, such as the padding behind a one-letter
            // direction.
            const QString line = s.toString().simplified();
            QVERIFY2(pdf.pages[1].text.simplified().contains(line), qPrintable(line));
        }
    }
}

// The first column is a label that selects what the test prepares and which arguments it adds; a
// new row needs a branch there too. The second is a part of the expected message.
void TestGerar::badInputStopsBeforeAnyPuzzle_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing word file") << "missing file" << "nao-existe.txt";
    QTest::newRow("word file is a folder") << "folder as file" << "";
    QTest::newRow("word file without words") << "empty file" << "não tem nenhuma palavra";
    QTest::newRow("words too long for any board") << "over-long words" << "nenhuma palavra que caiba num tabuleiro";
    QTest::newRow("missing folder") << "missing folder" << "A pasta não existe";
    QTest::newRow("relative folder too long in full") << "long relative folder" << "demasiado longo";
    QTest::newRow("folder is a file") << "file as folder" << "Não é uma pasta";
    QTest::newRow("folder not writable") << "read-only folder" << "Não tens permissão para escrever nesta pasta.";
    QTest::newRow("theme too short for --min") << "min above theme" << "maior do que o máximo do tema";
}

void TestGerar::badInputStopsBeforeAnyPuzzle()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    // This folder is made for each row, even where --out does not name it, so that the last check
    // can look into it whatever the case.
    QVERIFY(QDir().mkdir(out));
    const QString words = dir.filePath("palavras.txt");
    QFile f(words);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The long words have 22 letters or more, against a board side of at most 20. The ordinary
    // content, ABC and DEFGH, has a longest word of 5 letters, which --min 6 then exceeds.
    if (what == "empty file")
        f.write("* só um comentário\n\n");
    else if (what == "over-long words") // real words, each longer than any board
        f.write("ANTICONSTITUCIONALISSIMAMENTE\nOTORRINOLARINGOLOGISTA\nELETROENCEFALOGRAFISTA\n");
    else
        f.write("ABC\nDEFGH\n");
    f.close();
    const QString startFolder = QDir::currentPath();
    QString tooDeep; // the long relative folder, removed relatively: its full path is too long to name
    // The working folder belongs to the whole process, and a failing check returns early, so a
    // guard puts it back on each way out. It is declared after dir and therefore runs before the
    // temporary folder is removed.
    const auto backHome = qScopeGuard([&] {
        // The names are relative to the deep folder, so this must happen before the working folder
        // changes back. The inner folder goes first, as rmdir removes only an empty one.
        if (!tooDeep.isEmpty()) {
            ::rmdir(QFile::encodeName(tooDeep).constData());
            ::rmdir(QFile::encodeName(tooDeep.section(u'/', 0, 0)).constData());
        }
        QDir::setCurrent(startFolder);
    });

    // --json is given in each case, so that the arguments parse even without a folder; run() would
    // otherwise end the test program.
    QStringList args{"--json", "--seed", "1"};
    if (what == "missing file")
        args << "--import" << dir.filePath("nao-existe.txt");
    else if (what == "folder as file")
        args << "--import" << out;
    else if (what == "empty file" || what == "over-long words")
        args << "--import" << words;
    else if (what == "missing folder")
        args << "--out" << dir.filePath("nada");
    else if (what == "file as folder")
        args << "--out" << words;
    else if (what == "long relative folder") {
        // A folder reached from a deep working folder by a short relative
        // path, whose full path is beyond the system's limit.
        QString deep = dir.path();
        // Each level adds 201 characters. From a start of 20 characters, twenty levels give 4040,
        // which can still be named in full. The relative folder adds 402 more with its slashes,
        // which takes the full path past the 4096 bytes of Linux's PATH_MAX.
        while (deep.size() < 3900) {
            deep += u'/' + QString(200, u'd');
            QVERIFY(QDir().mkdir(deep));
        }
        QVERIFY(QDir::setCurrent(deep));
        // 200 characters stay below the usual limit of 255 bytes for one name, so only the length
        // of the whole path is at issue. The two levels are made one by one, because mkdir() does
        // not create parents.
        const QString part(200, u'r');
        QVERIFY(QDir().mkdir(part));
        QVERIFY(QDir().mkdir(part + u'/' + part));
        tooDeep = part + u'/' + part;
        args << "--out" << tooDeep;
    } else if (what == "min above theme")
        args << "--import" << words << "--min" << "6";
    else if (what == "read-only folder") {
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        // Reading and entering stay allowed, as the test lists this folder at the end; only
        // writing is taken away.
        QVERIFY(QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        args << "--out" << out;
    }
    const RunOutput r = run(args);
    QCOMPARE(r.status, GenerationCommand::BadInput);
    QVERIFY2(!r.err.isEmpty() && r.err.contains(message), qPrintable(r.err));
    // Empty although --json was given: the input is judged before the first line goes out, so a
    // caller does not get part of a run.
    QCOMPARE(r.out, QByteArray());
    // Hidden entries count too, so a file made to try out the folder and then left there would be
    // found.
    QCOMPARE(QDir(out).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

// The flags reach page 1; a theme without clues cannot show them, and says so
// before any puzzle is made.
void TestGerar::worksheetFlagsMakePageOne()
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkdir(out));
    const RunOutput refused = run({"--theme", "Animais", "--clues", "--out", out});
    QCOMPARE(refused.status, GenerationCommand::BadInput);
    QVERIFY2(refused.err.contains(QStringLiteral("não tem pistas")), qPrintable(refused.err));
    QVERIFY(QDir(out).isEmpty());

    const QString words = dir.filePath("quinta.txt");
    QFile f(words);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("gato=animal que mia\nvaca=dá-nos o leite\npato\n");
    f.close();
    const RunOutput r = run({"--import", words, "--columns", "10", "--rows", "10", "--seed", "3", "--name-line",
                             "--clues", "--large", "--out", out});
    QCOMPARE(r.status, GenerationCommand::Success);
    const QStringList files = QDir(out).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const PdfReader pdf = PdfReader::readFile(QDir(out).filePath(files[0]));
    QCOMPARE(pdf.pages.size(), 2);
    const PdfReader::Page &page = pdf.pages[0];
    QVERIFY2(page.contains(QStringLiteral("Nome: ________ Turma: ______ Data: ____________")), qPrintable(page.text));
    // The entries follow the sorted words GATO, PATO, VACA. Numbers 1 and 3 show the clue in place
    // of the word; pato came without one, so the word itself is printed.
    QVERIFY(page.contains(QStringLiteral("1. ANIMAL QUE MIA 2. PATO 3. DÁ-NOS O LEITE")));
    // The solutions page still names the word, not its clue.
    QVERIFY(pdf.pages[1].contains(QStringLiteral("VACA (C")));
    // The column numbers of a 10 x 10 board drawn large stand more than 18 points apart.
    double one = 0;
    double two = 0;
    // Takes the first word that reads 1 and the first that reads 2 in the page's word order; a
    // position of 0 means not found yet.
    for (const PdfReader::Word &w : page.words) {
        if (w.text == QStringLiteral("1") && one == 0)
            one = w.box.center().x();
        if (w.text == QStringLiteral("2") && two == 0)
            two = w.box.center().x();
    }
    // 30 lies well above the 18 points of an ordinary cell, so a page drawn without regard to
    // --large would fail.
    QVERIFY2(two - one > 30, qPrintable(QString::number(two - one)));
}

void TestGerar::failedPdfWriteSaysWhatWasWritten()
{
    // The folder vanishes once the first puzzle is out: the second save fails.
    QTemporaryDir dir;
    const QString folder = dir.filePath("sopas");
    QVERIFY(QDir().mkdir(folder));
    // run() brings its own buffers, so the tests that need a failing output parse the arguments
    // and call the command themselves.
    const CommandLine::Parsed parsed =
        CommandLine::parse({"--seed", "3", "--count", "4", "--json", "--out", folder});
    QVERIFY(parsed.ok());
    FailingOutput out;
    // Enough for all four lines, so the device itself refuses nothing here and merely counts. The
    // error has to come from saving a PDF.
    out.linesBeforeFailing = 4;
    // Runs while the first JSON line is being accepted. The expected message counts one complete
    // file at that point, so the PDF of a puzzle is saved before its line goes out.
    out.afterLine = [&] { QDir(folder).removeRecursively(); };
    QVERIFY(out.open(QIODevice::WriteOnly));
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    QCOMPARE(GenerationCommand(clock).run(parsed.options, out, err, false), GenerationCommand::WriteFailed);
    QCOMPARE(out.linesBeforeFailing, 3); // one line went out, for the one file written
    const QString message = QString::fromUtf8(err.data());
    QVERIFY2(message.contains(QStringLiteral("Não foi possível gravar o ficheiro:")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Foi gravado 1 ficheiro completo (de 4)")), qPrintable(message));
    QVERIFY2(message.contains(folder), qPrintable(message));
}

void TestGerar::bookletHoldsTheRunsPuzzles()
{
    QTemporaryDir dir;
    const RunOutput r = run({"--theme", "Geral", "--columns", "15", "--rows", "12", "--words", "25", "--seed", "7",
                             "--count", "3", "--json", "--out", dir.path(), "--booklet"});
    QCOMPARE(r.status, GenerationCommand::Success);
    const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("2023030153216.PDF")));
    // A run with separate files leaves standard error empty; the booklet announces its path there,
    // which keeps standard output to JSON lines alone.
    QCOMPARE(r.err, QStringLiteral("lumarro-gerar: Sopas gravadas no ficheiro: %1\n").arg(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("2023030153216.PDF")});
    const QList<QByteArray> puzzles = lines(r.out);
    QCOMPARE(puzzles.size(), 3);
    const PdfReader pdf = PdfReader::readFile(path);
    QVERIFY(pdf.ok);
    // Three puzzle pages come first, then three solution pages: puzzle k is at index k and its
    // solution at 3 + k. The printed numbers count from 1, so puzzle 1 is on page 1 and its
    // solution on page 4.
    QCOMPARE(pdf.pages.size(), 6);
    for (int k = 0; k < 3; ++k) {
        const QJsonObject o = QJsonDocument::fromJson(puzzles[k]).object();
        const PdfReader::Page &puzzlePage = pdf.pages[k];
        const PdfReader::Page &solutionPage = pdf.pages[3 + k];
        QVERIFY(puzzlePage.contains(QStringLiteral("página %1 de 6").arg(k + 1)));
        QVERIFY(solutionPage.contains(QStringLiteral("Solução da sopa %1").arg(k + 1)));
        QVERIFY(solutionPage.contains(QStringLiteral("página %1 de 6").arg(k + 4)));
        // Row y of the board, read across its cells (grid column 6 + x, the board being 15 wide).
        const QJsonArray board = o.value("board").toArray();
        QCOMPARE(board.size(), 12);
        for (int y = 1; y <= 12; ++y) {
            QString row;
            // Looks at the centre of each cell: cells are 18 points wide, and 9 is half of that.
            // For x = 1 and y = 1 the point is 20 + 18 * 7 + 9 = 155 across and 50 + 18 + 9 = 77
            // down.
            for (int x = 1; x <= 15; ++x)
                row += puzzlePage.wordsNear(20 + 18 * (6 + x) + 9, 50 + 18 * y + 9, 4).join(QString());
            QCOMPARE(row, board[y - 1].toString());
        }
        for (const QJsonValue &w : o.value("words").toArray())
            QVERIFY2(puzzlePage.contains(w.toString()), qPrintable(w.toString()));
        for (const QJsonValue &s : o.value("solutions").toArray())
            QVERIFY2(solutionPage.text.simplified().contains(s.toString().simplified()), qPrintable(s.toString()));
    }
}

void TestGerar::failedBookletSaysNothingWasWritten()
{
    // The folder vanishes once the last puzzle is out, before the booklet is written.
    QTemporaryDir dir;
    const QString folder = dir.filePath("sopas");
    QVERIFY(QDir().mkdir(folder));
    const CommandLine::Parsed parsed =
        CommandLine::parse({"--seed", "3", "--count", "4", "--json", "--out", folder, "--booklet"});
    QVERIFY(parsed.ok());
    FailingOutput out;
    out.linesBeforeFailing = 4;
    // The folder has to last until the fourth line is accepted, when the count has reached 0. The
    // run thus gets through all its puzzles and fails only when the single file is due.
    out.afterLine = [&] {
        if (out.linesBeforeFailing == 0)
            QDir(folder).removeRecursively();
    };
    QVERIFY(out.open(QIODevice::WriteOnly));
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    QCOMPARE(GenerationCommand(clock).run(parsed.options, out, err, false), GenerationCommand::WriteFailed);
    const QString message = QString::fromUtf8(err.data());
    QVERIFY2(message.contains(QStringLiteral("Não foi possível gravar o ficheiro:")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("A pasta não existe.")), qPrintable(message));
    // All four JSON lines went out, yet no file counts as written: the booklet is one file, so it
    // holds the whole batch or does not exist.
    QVERIFY2(message.contains(QStringLiteral("Nenhum ficheiro foi gravado (as 4 sopas do lote iam todas neste ficheiro).")),
             qPrintable(message));
    // The failed save must not bring the folder back.
    QVERIFY(!QDir(folder).exists());
}

void TestGerar::failedOutputWriteSaysWhatWasWritten()
{
    const CommandLine::Parsed parsed = CommandLine::parse({"--seed", "3", "--count", "5", "--json"});
    QVERIFY(parsed.ok());
    FailingOutput out;
    // The third write is refused, so the message has to speak of 2 complete puzzles out of 5.
    out.linesBeforeFailing = 2;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    QCOMPARE(GenerationCommand(clock).run(parsed.options, out, err, false), GenerationCommand::WriteFailed);
    const QString message = QString::fromUtf8(err.data());
    // This text comes from FailingOutput, which shows that the device's own reason is passed on to
    // the user.
    QVERIFY2(message.contains(QStringLiteral("Disco cheio")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Foram escritas 2 sopas completas (de 5)")), qPrintable(message));
}

void TestGerar::progressOnlyWhenAsked()
{
    const QStringList args{"--seed", "1", "--count", "3", "--json"};
    QCOMPARE(run(args, false).err, QString());
    const RunOutput shown = run(args, true);
    QCOMPARE(shown.status, GenerationCommand::Success);
    // Each step starts with a carriage return, which lets a terminal draw it over the one before.
    // The newline comes once, at the end, so that whatever follows starts on a fresh line.
    QCOMPARE(shown.err, QStringLiteral("\rSopa 1 de 3\rSopa 2 de 3\rSopa 3 de 3\n"));
    QCOMPARE(run({"--seed", "1", "--json"}, true).err, QString()); // one puzzle is no long run
}

// Runs the real programs, as main() and the process's own streams play no part in the tests above.
// The expected status is 0 for success, 1 when the output cannot be written and 2 for bad options
// or input.
void TestGerar::theProgramsExitStatus_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("stdoutFile"); // empty: read back; "closed pipe": a reader that stops at once
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");        // the start of standard output
    QTest::addColumn<QStringList>("err");    // parts of standard error; none: nothing there

    // The paths and the version are string macros that the build must define.
    const QString gerar = QStringLiteral(LUMARRO_GERAR_PATH);
    const QString window = QStringLiteral(LUMARRO_WINDOW_PATH);
    const QString version = QStringLiteral(LUMARRO_VERSION);
    QTest::newRow("puzzle") << gerar << QStringList{"--theme", "Geral", "--seed", "7", "--json"} << "" << 0
                            << "{\"seed\":\"7\",\"theme\":\"GERAL\"," << QStringList();
    // The request for help wins over the out-of-range --rows 3 behind it, and the status is 0.
    QTest::newRow("help") << gerar << QStringList{"--rows", "12", "--help", "--rows", "3"} << "" << 0
                          << "Utilização: lumarro-gerar" << QStringList();
    QTest::newRow("version") << gerar << QStringList{"--version"} << "" << 0
                             << "lumarro-gerar (Lumarro Sopa de Letras) " + version +
                                    "\nCopyright (C) 2026 Equipa Lumarro\nLicença GPLv3+"
                             << QStringList();
    QTest::newRow("bad option") << gerar << QStringList{"--rows", "3", "--json"} << "" << 2 << ""
                                << QStringList{"lumarro-gerar: Valor inválido para --rows"};
    QTest::newRow("bad directions") << gerar << QStringList{"--directions", "norte", "--json"} << "" << 2 << ""
                                    << QStringList{"lumarro-gerar: Direções inválidas: \"norte\""};
    QTest::newRow("missing folder") << gerar << QStringList{"--out", "/nao/existe"} << "" << 2 << ""
                                    << QStringList{"/nao/existe: A pasta não existe."};
    // Linux fails each write to /dev/full with "no space left on device", which gives a full disk
    // without filling one.
    QTest::newRow("full disk") << gerar << QStringList{"--seed", "1", "--count", "2", "--json"} << "/dev/full" << 1
                               << ""
                               << QStringList{"saída padrão: não há espaço livre no disco.",
                                              "Nenhuma sopa foi escrita por inteiro (0 de 2)"};
    // Each line holds at least the 400 letters of a 20 x 20 board, so 2000 of them come to more
    // than 800 000 bytes. That is far beyond a pipe's buffer, so the program is still writing when
    // its reader has gone.
    QTest::newRow("reader gone") << gerar << QStringList{"--seed", "1", "--count", "2000", "--json"} << "closed pipe"
                                 << 1 << "" << QStringList{"saída padrão: o programa que a lia já a fechou."};
    // The window answers these two without a display.
    QTest::newRow("window help") << window << QStringList{"--help"} << "" << 0
                                 << "Utilização: lumarro-sopa-de-letras" << QStringList();
    QTest::newRow("window version") << window << QStringList{"-V"} << "" << 0
                                    << "lumarro-sopa-de-letras (Lumarro Sopa de Letras) " + version +
                                           "\nCopyright (C) 2026 Equipa Lumarro\nLicença GPLv3+"
                                    << QStringList();
    // Even the help text can fail to be written. The status tells so, and standard error is
    // expected to stay empty.
    QTest::newRow("window help to a full disk") << window << QStringList{"-h"} << "/dev/full" << 1 << ""
                                                << QStringList();
}

void TestGerar::theProgramsExitStatus()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, stdoutFile);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QStringList, err);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these variables gone the window program has no display to open, so it must answer
    // --help and --version before it tries.
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(display));
    p.setProcessEnvironment(env);
    // The script receives the program as $0 and its arguments as "$@", so nothing needs quoting
    // inside it. pipefail makes the shell's status that of the program, since head itself ends
    // with 0.
    if (stdoutFile == QStringLiteral("closed pipe")) {
        // The shell ignores SIGPIPE for the program, as many callers do, so
        // the write fails with EPIPE instead of ending the program unseen.
        p.start(QStringLiteral("bash"),
                QStringList{"-c", "set -o pipefail; trap '' PIPE; \"$0\" \"$@\" | head -c 1 >/dev/null", program} + args);
    } else {
        // Output sent to a file does not reach readAllStandardOutput(), which is why the rows with
        // a file expect an empty text.
        if (!stdoutFile.isEmpty())
            p.setStandardOutputFile(stdoutFile);
        p.start(program, args);
    }
    // A program that hangs fails the test after 20 seconds instead of blocking it for good.
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), status);
    const QString printed = QString::fromUtf8(p.readAllStandardOutput());
    const QString errors = QString::fromUtf8(p.readAllStandardError());
    // An empty expectation means that nothing may be printed, not that anything will do; the same
    // holds for standard error below.
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed.left(80)));
    QVERIFY2(err.isEmpty() == errors.isEmpty(), qPrintable(errors));
    for (const QString &part : std::as_const(err))
        QVERIFY2(errors.contains(part), qPrintable(errors));
}

namespace {
struct ProcessOutput
{
    // Stays at -1 if the program does not start, runs out of time or crashes. No test expects -1,
    // so such a run fails the comparison of the status.
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs the program itself, `input` on its standard input.
ProcessOutput runProgram(const QStringList &args, const QByteArray &input)
{
    QProcess p;
    p.start(QStringLiteral(LUMARRO_GERAR_PATH), args);
    ProcessOutput r;
    if (!p.waitForStarted(20000))
        return r;
    p.write(input);
    // Without this, a program that reads its input to the end would wait for more. The data may
    // still be queued at this point: QProcess sends it during the wait below and closes the
    // channel afterwards.
    p.closeWriteChannel();
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
} // namespace

void TestGerar::standardInputIsReadAsAFileIs_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("err"); // every line of standard error
    // The numbers are those of the lines in the input, with the comment counted: gato is 1, the
    // long word 3, the comment 4 and the second Gato 5.
    const QStringList report{
        "lumarro-gerar: 2 palavras não podem ser usadas e ficaram de fora:",
        "lumarro-gerar: linha 3: «ANTICONSTITUCIONALMENTE» tem mais de 20 letras (tem 23)",
        "lumarro-gerar: linha 5: «GATO» está repetida (já está na linha 1)"};
    // The ã is written as a plain a with a combining tilde. The report does not mention that word,
    // so it has to count as usable. The carriage return at the end must not cling to rato either.
    const QString words = QStringLiteral("gato\nca\u0303o=amigo\nanticonstitucionalmente\n* nota\nGato\nrato\r\n");
    QTest::newRow("UTF-8, words left out told, status kept") << words.toUtf8() << 0 << report;
    // FF FE is the little-endian byte order mark, put in front by hand because the encoder does
    // not write one by default. The text is the same, so the report must be the same.
    QTest::newRow("UTF-16 with a mark")
        << QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(words)) << 0 << report;
    // 0xEA and 0xE3 are ê and ã in Windows-1252 (pêra, melão). Followed by plain letters they are
    // not valid UTF-8, so the bytes themselves rule that reading out.
    QTest::newRow("Windows-1252, nothing left out") << QByteArray("p\xEAra\ncastanha\nmel\xE3o\n") << 0 << QStringList{};
    // The emoji takes two UTF-16 units and does not fit into one cell. The only word is left out
    // for that, so the theme ends up empty and the status is 2.
    QTest::newRow("no usable word: told, then the bad input")
        << QStringLiteral("gato😀\n").toUtf8() << 2
        << QStringList{"lumarro-gerar: Uma palavra não pode ser usada e ficou de fora:",
                       "lumarro-gerar: linha 1: «GATO😀» tem um carácter que não cabe numa casa do tabuleiro (😀, "
                       "U+1F600)",
                       "lumarro-gerar: O tema não tem nenhuma palavra: -"};
}

void TestGerar::standardInputIsReadAsAFileIs()
{
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QStringList, err);
    QTemporaryDir dir;
    QFile f(dir.filePath("tema.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(input) == input.size());
    // Closed before the program starts, so that the second run finds all the bytes in the file.
    f.close();
    // The same name for both runs, since standard input has none to offer and the file would
    // otherwise lend its own. The fixed seed lets the two outputs be compared byte for byte.
    const QStringList common{"--name", "Tema", "--seed", "11", "--count", "3", "--json"};

    const ProcessOutput piped = runProgram(QStringList{"--import", "-"} + common, input);
    const ProcessOutput fromFile = runProgram(QStringList{"--import", f.fileName()} + common, QByteArray());
    QCOMPARE(piped.status, status);
    QCOMPARE(fromFile.status, status);
    QCOMPARE(piped.out, fromFile.out);
    // Skipping empty parts drops the piece behind the final newline, and with nothing on standard
    // error the list is empty, as the third row expects.
    QCOMPARE(piped.err.split(u'\n', Qt::SkipEmptyParts), err);
    // The same messages, where one names the file instead of "-".
    QCOMPARE(fromFile.err, QString(piped.err).replace(QStringLiteral(": -\n"), QStringLiteral(": %1\n").arg(f.fileName())));
    // The row with status 2 makes no puzzle, so there is no line to look into.
    if (status == 0) {
        QCOMPARE(lines(piped.out).size(), 3);
        QCOMPARE(QJsonDocument::fromJson(lines(piped.out).value(0)).object().value("theme").toString(),
                 QStringLiteral("TEMA"));
        checkPuzzleLine(lines(piped.out).value(0), 20, 20, 30);
    }
}

void TestGerar::standardInputNeedsAName()
{
    // Nothing is read: the input gives no name, and none was given.
    const ProcessOutput r = runProgram({"--import", "-", "--json"}, "gato\nrato\n");
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err, QStringLiteral("lumarro-gerar: As palavras da entrada padrão não dão um nome ao tema; "
                                   "indique-o com --name.\n"));
}

void TestGerar::standardInputLargerThanAFileMayBeIsRefused()
{
    // One byte over the limit. Newlines at 9, 19, 29 and so on cut the text into words of nine
    // letters, which would fit on a board, so the size alone is the ground for refusal.
    QByteArray input(ThemeFileReader::MaxBytes + 1, 'a');
    for (qsizetype i = 9; i < input.size(); i += 10)
        input[i] = '\n';
    const ProcessOutput r = runProgram({"--import", "-", "--name", "Grande", "--json"}, input);
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err, QStringLiteral("lumarro-gerar: Não foi possível ler a entrada padrão:\n"
                                   "é demasiado grande (o máximo são 128 MB).\n"));
}

// Builds a main() with a QCoreApplication, so the tests need no display. The include below is
// needed because a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestGerar)
#include "tst_gerar.moc"
