#include "PdfReader.h"
#include "output/PdfExporter.h"
#include "output/PrintLayout.h"
#include "FakeClock.h"
#include "support/SystemClock.h"
#include "support/SystemErrorText.h"
#include "output/FontFiles.h"
#include "engine/TUsed.h"
#include "output/SafeFileWriter.h"
#include "output/SaveNameSequence.h"
#include "output/TimestampName.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The colour expected behind the row and column numbers; letter cells are expected to have no
// valid colour at all.
const QColor Silver(192, 192, 192);

// A board whose cell (c, r) shows a letter derived from its place.
QString letterAt(int c, int r)
{
    // Counts from 0. One step right moves 7 letters on and one step down moves 3, so (0,0) is A,
    // (1,0) is H and (0,1) is D. Swapped axes or a shift by one cell therefore show up as a wrong
    // letter.
    return QString(QChar(u'A' + (c * 7 + r * 3) % 26));
}

// Builds a puzzle with n words without running the generator. The solution lines only look like
// real ones: their coordinates stay on the board, but no word lies there. With n above 0, h and v
// must not be 0, as both are used as divisors.
PrintLayout::Input inputFor(int h, int v, int n)
{
    PrintLayout::Input in;
    in.H = h;
    in.V = v;
    in.N = n;
    in.cellText = letterAt;
    for (int i = 0; i < n; ++i) {
        // The letter repeats after 26 words, so the run of X grows to keep the names distinct:
        // word 0 is PALAVRAAX and word 26 is PALAVRAAXX.
        in.wordList.append(QStringLiteral("PALAVRA%1").arg(QChar(u'A' + i % 26)) + QString(i / 26 + 1, u'X'));
        in.solutionLines.append(in.wordList.back() + QStringLiteral(" (C%1,L%2,NO )").arg(i % h + 1).arg(i % v + 1));
    }
    return in;
}

// Watches the folder from inside the writer: at every write of the file's
// bytes it looks whether the final name exists already.
struct WriteWatch
{
    static inline QByteArray finalPath;
    static inline int writes = 0;
    static inline bool finalNameSeenWhileWriting = false;

    static void reset(const QString &path)
    {
        finalPath = QFile::encodeName(path);
        writes = 0;
        finalNameSeenWhileWriting = false;
    }

    static ssize_t write(int fd, const void *data, size_t size)
    {
        ++writes;
        if (!finalPath.isEmpty() && ::access(finalPath.constData(), F_OK) == 0)
            finalNameSeenWhileWriting = true;
        // Half at a time, as a slow disk takes it.
        return ::write(fd, data, std::max<size_t>(1, size / 2));
    }
};

// The writer's system calls for one way of moving the file into place: the
// system's hard link; no hard links (as on FAT); neither hard links nor the
// no-replace rename (as on some network and FUSE file systems).
SafeFileWriter::SystemCalls callsFor(const QString &way)
{
    SafeFileWriter::SystemCalls calls;
    calls.write = WriteWatch::write;
    if (way != QStringLiteral("hard link"))
        calls.link = [](const char *, const char *) {
            errno = EPERM;
            return -1;
        };
    if (way == QStringLiteral("locked rename"))
        calls.renameNoReplace = [](const char *, const char *) {
            errno = EINVAL;
            return -1;
        };
    return calls;
}

// Goes through the full grid, used rows or not, so the counts for 16 and 18 together can be
// checked against the total number of rows.
int countRowsOfHeight(const PrintGrid &g, int height)
{
    int n = 0;
    for (int r = 0; r < PrintGrid::Rows; ++r)
        n += g.rowHeight(r) == height;
    return n;
}
} // namespace

class TestOutput : public QObject
{
    Q_OBJECT
private slots:
    void layoutPlacesEverything_data();
    void layoutPlacesEverything();
    void layoutCarriesNothingOver();
    void timestampNames_data();
    void timestampNames();
    void pdfPagesAndTexts_data();
    void pdfPagesAndTexts();
    void pdfShowsEveryLetterOfEveryTheme();
    void longHeaderLineKeepsItsStart_data();
    void longHeaderLineKeepsItsStart();
    void writerNeverReplacesNorLeavesPartialFiles();
    void savedFilesTakeTheUmask_data();
    void savedFilesTakeTheUmask();
    void writerMovesOnlyAFlushedFileIntoPlace_data();
    void writerMovesOnlyAFlushedFileIntoPlace();
    void writerReportsAFailedMove();
    void writerNamesTheRealCause_data();
    void writerNamesTheRealCause();
    void writerRemovesOnlyOurOldLeftovers();
    void fullFileTableToldFromFullDisk_data();
    void fullFileTableToldFromFullDisk();
    void namesNeverWaitForAClockSetBack_data();
    void namesNeverWaitForAClockSetBack();
    void namesWaitBoundedWhateverTheClockDoesBetweenReadings_data();
    void namesWaitBoundedWhateverTheClockDoesBetweenReadings();
    void systemClockDoesNotSleepForANegativeWait();
    void pdfDrawsLettersTheMainFontLacks();
    void fontFilesByFamilyName_data();
    void fontFilesByFamilyName();
    void pdfEmbedsTheFacesItNames();
    void answerKeyOnTheSolutionPage_data();
    void answerKeyOnTheSolutionPage();
};

// The column off holds the board's numbers and is (28 - h) / 2 rounded down, so 15 columns give 6
// and 20 give 4. Words are shared among three list columns and two solution columns, the earlier
// ones taking the remainder: 14 words make 5, 5, 4 and 7, 7.
void TestOutput::layoutPlacesEverything_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("off");
    QTest::addColumn<QList<int>>("listCounts");
    QTest::addColumn<QList<int>>("solutionCounts");
    QTest::newRow("20x20 n30") << 20 << 20 << 30 << 4 << QList<int>{10, 10, 10} << QList<int>{15, 15};
    QTest::newRow("15x12 n14") << 15 << 12 << 14 << 6 << QList<int>{5, 5, 4} << QList<int>{7, 7};
    // No words: the board alone must be laid out, with no merged cells and no row of the lower
    // height.
    QTest::newRow("10x10 n0") << 10 << 10 << 0 << 9 << QList<int>{0, 0, 0} << QList<int>{0, 0};
    QTest::newRow("19x11 n1") << 19 << 11 << 1 << 4 << QList<int>{1, 0, 0} << QList<int>{1, 0};
    QTest::newRow("18x20 n2") << 18 << 20 << 2 << 5 << QList<int>{1, 1, 0} << QList<int>{1, 1};
    // One word short of the fullest case, so the last column of both lists ends one row before the
    // others.
    QTest::newRow("13x17 n59") << 13 << 17 << 59 << 7 << QList<int>{20, 20, 19} << QList<int>{30, 29};
    QTest::newRow("20x20 n60") << 20 << 20 << 60 << 4 << QList<int>{20, 20, 20} << QList<int>{30, 30};
    QTest::newRow("11x14 n7") << 11 << 14 << 7 << 8 << QList<int>{3, 2, 2} << QList<int>{4, 3};
}

// Compares the filled grid with positions computed from the data row: first the numbers and
// letters, then the word list, then the solution, and last the totals, which catch extra merges or
// row heights that the cell by cell checks would miss.
void TestOutput::layoutPlacesEverything()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, n);
    QFETCH(int, off);
    QFETCH(QList<int>, listCounts);
    QFETCH(QList<int>, solutionCounts);
    PrintGrid g;
    const PrintLayout::Input in = inputFor(h, v, n);
    PrintLayout::FillPrintGrid(g, in);

    // The corner where the two number lines meet stays blank and uncoloured.
    QVERIFY(g.cellText(off, 0).isEmpty());
    QVERIFY(!g.cellColor(off, 0).isValid());
    for (int x = 1; x <= h; ++x) {
        QCOMPARE(g.cellText(off + x, 0), QString::number(x));
        QCOMPARE(g.cellColor(off + x, 0), Silver);
    }
    for (int y = 1; y <= v; ++y) {
        QCOMPARE(g.cellText(off, y), QString::number(y));
        QCOMPARE(g.cellColor(off, y), Silver);
        for (int x = 1; x <= h; ++x) {
            // Grid positions count from 1 because row 0 and column off hold the numbers, while
            // letterAt counts from 0; hence the two subtractions.
            QCOMPARE(g.cellText(off + x, y), letterAt(x - 1, y - 1));
            QVERIFY(!g.cellColor(off + x, y).isValid());
        }
    }
    // Runs on across the columns, which fixes the reading order as down first and then right: with
    // 14 words, words 0 to 4 stand in the first column and word 5 heads the second.
    int i = 0;
    // Each entry is merged over 8 columns, so the three lists cover columns 2 to 9, 10 to 17 and
    // 18 to 25 and meet without overlapping.
    const int listBases[3] = {2, 10, 18};
    for (int col = 0; col < 3; ++col)
        for (int j = 0; j < listCounts[col]; ++j, ++i) {
            // The list starts two rows below the board's last row v, so for a board of 12 rows the
            // first word is in row 14.
            QCOMPARE(g.cellText(listBases[col], v + 2 + j), in.wordList[i]);
            QCOMPARE(g.rowHeight(v + 2 + j), 16);
            QVERIFY(g.mergeAt(listBases[col], v + 2 + j) && g.mergeAt(listBases[col], v + 2 + j)->columns == 8);
        }
    // Shows that the column counts of the data row add up to n; otherwise the loop would have left
    // words unchecked.
    QCOMPARE(i, n);
    i = 0;
    // Solution lines are merged over 12 columns, giving 2 to 13 and 15 to 26, with column 14 as
    // the gap between them.
    const int solutionBases[2] = {2, 15};
    for (int col = 0; col < 2; ++col)
        for (int j = 0; j < solutionCounts[col]; ++j, ++i) {
            QCOMPARE(g.cellText(solutionBases[col], 44 + j), in.solutionLines[i]);
            QCOMPARE(g.rowHeight(44 + j), 16);
            QCOMPARE(g.mergeAt(solutionBases[col], 44 + j)->columns, 12);
        }
    QCOMPARE(i, n);
    // One merge for each word in the list and one for each solution line, and nothing beyond that.
    QCOMPARE(g.merges().size(), qsizetype(2 * n));
    // The first column is the longest in both lists, so its length is the number of rows that were
    // made lower. With 60 words that is 20 + 30 = 50 rows of 16, leaving 30 of the 80 rows at 18.
    QCOMPARE(countRowsOfHeight(g, 16), listCounts[0] + solutionCounts[0]);
    QCOMPARE(countRowsOfHeight(g, 18), 80 - listCounts[0] - solutionCounts[0]);
    // The board and word list sit on page 1, the solution on page 2.
    const QList<int> pages = PdfExporter::rowPages(g);
    // The last row of the word list, or the row below the board when there are no words, must
    // still fall on the first page.
    QCOMPARE(pages[v + 1 + listCounts[0]], 0);
    QCOMPARE(pages[44], 1);
    QCOMPARE(pages[79], 1);
}

// Fills one grid twice. The first puzzle has a small board and full lists, the second a large
// board and no words, so text, merges or lower rows left from the first would stand where the
// second expects nothing.
void TestOutput::layoutCarriesNothingOver()
{
    PrintGrid g;
    PrintLayout::FillPrintGrid(g, inputFor(10, 10, 60));
    PrintLayout::FillPrintGrid(g, inputFor(20, 20, 0));
    QVERIFY(g.merges().isEmpty());
    for (int r = 0; r < PrintGrid::Rows; ++r) {
        QCOMPARE(g.rowHeight(r), 18);
        for (int c = 0; c < PrintGrid::Columns; ++c) {
            // For 20 columns the offset is 4, so the numbers lie in columns 5 to 24 of row 0 and
            // in rows 1 to 20 of column 4. The corner (4, 0) belongs to neither range and must be
            // blank.
            const bool numberCell = (r == 0 && c >= 5 && c <= 24) || (c == 4 && r >= 1 && r <= 20);
            const bool boardCell = c >= 5 && c <= 24 && r >= 1 && r <= 20;
            QCOMPARE(g.cellColor(c, r).isValid(), numberCell);
            QCOMPARE(g.cellText(c, r).isEmpty(), !numberCell && !boardCell);
        }
    }
}

// A name is the date as eight digits followed by the tenths of a second since midnight, without
// leading zeros. For 01:28:41.600 that is 5321.6 seconds, so 53216 follows 20230301.
void TestOutput::timestampNames_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("name");
    QTest::newRow("example") << QDateTime(QDate(2023, 3, 1), QTime(1, 28, 41, 600)) << "2023030153216";
    // 50 ms is less than a tenth, so the count is 0 and a single digit follows the date.
    QTest::newRow("just after midnight") << QDateTime(QDate(2023, 3, 1), QTime(0, 0, 0, 50)) << "202303010";
    // 86399.999 seconds give 863999 tenths; rounding up would give 864000, a value that belongs to
    // no time of the day.
    QTest::newRow("last tenth of the day") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)) << "20261231863999";
    // 14:46:56.199 is 53216.199 seconds, and the digits after the first decimal are cut off to
    // leave 532161.
    QTest::newRow("fraction dropped") << QDateTime(QDate(2024, 10, 9), QTime(14, 46, 56, 199)) << "20241009532161";
}

void TestOutput::timestampNames()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, name);
    QCOMPARE(TimestampName::make(time), name);
}

void TestOutput::pdfPagesAndTexts_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("n");
    QTest::newRow("20x20 n60") << 20 << 20 << 60;
    QTest::newRow("10x10 n0") << 10 << 10 << 0;
    QTest::newRow("15x12 n14") << 15 << 12 << 14;
    QTest::newRow("20x10 n30") << 20 << 10 << 30;
    QTest::newRow("10x20 n30") << 10 << 20 << 30;
}

// Renders a full print job and reads it back: first the document's properties, then header, footer
// and page number on both pages, then the board by position and the lists by content.
void TestOutput::pdfPagesAndTexts()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, n);
    PrintGrid g;
    const PrintLayout::Input in = inputFor(h, v, n);
    PrintLayout::FillPrintGrid(g, in);
    // Has two spaces on each side of the dash, while the page is searched further down for the
    // same text with single ones.
    const QString footer = QStringLiteral("2023030153216  -  Equipa de teste");
    const QByteArray pdf = PdfExporter::render(g, QStringLiteral("Lumarro Sopa de Letras\r\nPAÍSES"), footer,
                                               QStringLiteral("Equipa de teste"));
    const PdfReader r = PdfReader::read(pdf);
    QVERIFY(r.ok);
    QCOMPARE(r.pages.size(), 2);
    QCOMPARE(r.author, QStringLiteral("Equipa de teste"));
    QCOMPARE(r.creator, QStringLiteral("Equipa de teste"));
    QVERIFY(r.title.isEmpty() && r.subject.isEmpty() && r.keywords.isEmpty());
    QVERIFY(r.allFontsEmbedded);
    QVERIFY(!r.fontNames.isEmpty());
    for (int p = 0; p < 2; ++p) {
        const PdfReader::Page &page = r.pages[p];
        // A4 in whole points.
        QCOMPARE(page.size, QSizeF(595, 842));
        QVERIFY(page.contains(QStringLiteral("Lumarro Sopa de Letras")));
        QVERIFY(page.contains(QStringLiteral("PAÍSES")));
        QVERIFY(page.contains(QStringLiteral("2023030153216 - Equipa de teste")));
        // Page number at the right of the footer band, nothing around it.
        bool numberFound = false;
        // The digits 1 and 2 also occur as board numbers, so the text alone proves nothing; the
        // word must also end near the right edge and lie between 807 and 837 points from the top.
        for (const PdfReader::Word &w : page.words)
            if (w.text == QString::number(p + 1) && w.box.right() > 560 && w.box.top() > 807 && w.box.bottom() < 837)
                numberFound = true;
        QVERIFY2(numberFound, qPrintable(QStringLiteral("page number %1").arg(p + 1)));
        // The header stays in its band at the top.
        for (const PdfReader::Word &w : page.words)
            if (w.text == QStringLiteral("PAÍSES"))
                QVERIFY(w.box.top() >= 5 && w.box.bottom() <= 55);
    }
    // Board numbers and letters at their cells' centres on page 1, within a point.
    const int off = (28 - h) / 2;
    const PdfReader::Page &first = r.pages[0];
    // Centre of a grid column in points: the left margin of 20, 18 for each column before it, and
    // half a cell. Column 5 gives 20 + 90 + 9 = 119.
    auto cx = [](int col) { return 20.0 + col * 18 + 9; };
    // The same for rows from the top margin of 50, so row 1 gives 77. It holds for board rows
    // only, since the list rows below them are 16 high and not 18.
    auto cy = [](int row) { return 50.0 + row * 18 + 9; };
    for (int x = 1; x <= h; ++x)
        QVERIFY2(first.wordsNear(cx(off + x), cy(0)).contains(QString::number(x)), qPrintable(QString::number(x)));
    for (int y = 1; y <= v; ++y) {
        QVERIFY(first.wordsNear(cx(off), cy(y)).contains(QString::number(y)));
        for (int x = 1; x <= h; ++x)
            QVERIFY2(first.wordsNear(cx(off + x), cy(y)).contains(letterAt(x - 1, y - 1)),
                     qPrintable(QStringLiteral("letter %1,%2").arg(x).arg(y)));
    }
    for (const QString &word : in.wordList) {
        QVERIFY2(first.contains(word), qPrintable(word));
        // If page 2 has the word followed by a space, it must also have it followed by the opening
        // of its coordinates, as in a solution line.
        QVERIFY(!r.pages[1].contains(word + QStringLiteral(" ")) || r.pages[1].contains(word + QStringLiteral(" (C")));
    }
    for (const QString &line : in.solutionLines) {
        QString spaced = line;
        spaced.replace(QStringLiteral("NO )"), QStringLiteral("NO )"));
        // Both sides have their runs of white space reduced to single spaces, so the gaps the
        // reader reports between words do not matter.
        QVERIFY2(r.pages[1].text.simplified().contains(spaced.simplified()), qPrintable(line));
    }
    // The ceiling of 61440 bytes includes the embedded fonts.
    QVERIFY(pdf.size() <= 60 * 1024);
}

void TestOutput::longHeaderLineKeepsItsStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    QTest::newRow("short") << QStringLiteral("REVISÕES") << true;
    QTest::newRow("long") << QStringLiteral("VOCABULÁRIO DO TERCEIRO PERÍODO PARA A TURMA B DO QUINTO ANO: ANIMAIS, "
                                           "PLANTAS, RIOS E SERRAS DE PORTUGAL CONTINENTAL E DAS ILHAS")
                          << false;
}

void TestOutput::longHeaderLineKeepsItsStart()
{
    QFETCH(QString, name);
    QFETCH(bool, fits);
    PrintGrid g;
    PrintLayout::FillPrintGrid(g, inputFor(10, 10, 3));
    const PdfReader r = PdfReader::read(
        PdfExporter::render(g, QStringLiteral("Lumarro Sopa de Letras\r\n") + name, QStringLiteral("F"), QStringLiteral("X")));
    QCOMPARE(r.pages.size(), 2);
    for (const PdfReader::Page &page : r.pages) {
        QString line; // the header's second line, as drawn
        double left = 595, right = 0;
        for (const PdfReader::Word &w : page.words) {
            if (w.box.center().y() > 30 && w.box.bottom() <= 55) {
                line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + w.text;
                left = std::min(left, w.box.left());
                right = std::max(right, w.box.right());
            }
        }
        if (fits) {
            QCOMPARE(line, name);
            continue;
        }
        // Cut at its end: the start whole, an ellipsis, and all of it inside the band.
        QVERIFY2(line.endsWith(u'\u2026'), qPrintable(line));
        QVERIFY2(name.startsWith(line.chopped(1).trimmed()), qPrintable(line));
        QVERIFY(line.size() > 40);
        QVERIFY2(left >= 10 && right <= 585, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
    }
}

// Puts each test letter in a known cell and looks for it there in the text read back, so a letter
// that is drawn but cannot be read out as itself fails.
void TestOutput::pdfShowsEveryLetterOfEveryTheme()
{
    // Letters beyond Latin-1 and every accented capital must come out as text.
    const QString letters = QStringLiteral("ÀÁÂÃÇÈÉÊÌÍÑÓÔÕÖÚÜĀĖȘ-.");
    PrintLayout::Input in = inputFor(20, 20, 1);
    // Lays the 22 characters out in reading order: the first 20 fill the top row and the other two
    // start the second. Letter i is therefore at column i % 20 and row i / 20, which the loop
    // below relies on.
    in.cellText = [&](int c, int r) { return QString(letters[(c + r * 20) % letters.size()]); };
    in.wordList = QStringList{QStringLiteral("SĀMAYA NEMUNĖLIS MUREȘ")};
    PrintGrid g;
    PrintLayout::FillPrintGrid(g, in);
    const PdfReader r = PdfReader::read(PdfExporter::render(g, QStringLiteral("A\r\nB"), QStringLiteral("F"), QStringLiteral("X")));
    QVERIFY(r.ok);
    QVERIFY(r.pages[0].contains(QStringLiteral("SĀMAYA NEMUNĖLIS MUREȘ")));
    for (int i = 0; i < letters.size(); ++i) {
        const int c = i % 20;
        const int row = i / 20;
        // The 4 is the board's offset for 20 columns and the 1 skips the number column. Letter 20
        // is in column 0 of the second row, so it is looked for at x = 119 and y = 95.
        QVERIFY2(r.pages[0].wordsNear(20.0 + (4 + 1 + c) * 18 + 9, 50.0 + (row + 1) * 18 + 9).contains(QString(letters[i])),
                 qPrintable(QString(letters[i])));
    }
}

// A second save under the same name must be refused with the first content intact, and neither a
// refused nor a failed save may leave anything behind in the folder.
void TestOutput::writerNeverReplacesNorLeavesPartialFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("2023030153216.PDF"));
    QString error;
    QCOMPARE(SafeFileWriter::writeNew(path, QByteArray("first"), &error), SafeFileWriter::Result::Written);
    QCOMPARE(SafeFileWriter::writeNew(path, QByteArray("second"), &error), SafeFileWriter::Result::NameTaken);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("first"));
    // Hidden files are listed as well, because the writer's working files start with a dot and
    // would otherwise go unnoticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"2023030153216.PDF"});

    // A folder that is gone, and a "folder" that is a file: failure, explained, nothing written.
    const QString gone = dir.filePath(QStringLiteral("apagada/1.PDF"));
    QCOMPARE(SafeFileWriter::writeNew(gone, QByteArray("x"), &error), SafeFileWriter::Result::Failed);
    QCOMPARE(error, QStringLiteral("A pasta não existe."));
    // Uses the saved file as if it were a folder, so the path has a parent that exists but cannot
    // hold files.
    const QString underFile = path + QStringLiteral("/2.PDF");
    QCOMPARE(SafeFileWriter::writeNew(underFile, QByteArray("x"), &error), SafeFileWriter::Result::Failed);
    QVERIFY(!error.isEmpty());
    // Folders are included this time, which also shows that the missing folder was not created on
    // the way.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"2023030153216.PDF"});
}

void TestOutput::savedFilesTakeTheUmask_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("mask");
    for (const char *way : {"hard link", "no-replace rename", "locked rename"})
        for (const int mask : {022, 002, 027, 077})
            QTest::addRow("%s, umask %03o", way, mask) << QString::fromLatin1(way) << mask;
}

void TestOutput::savedFilesTakeTheUmask()
{
    QFETCH(QString, way);
    QFETCH(int, mask);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("2023030153216.PDF"));
    const mode_t before = ::umask(mode_t(mask));
    QString error;
    const SafeFileWriter::Result r = SafeFileWriter::writeNew(path, "pdf", &error, callsFor(way));
    ::umask(before);
    QCOMPARE(r, SafeFileWriter::Result::Written);
    struct stat info{};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), 0666 & ~mask);
}

void TestOutput::writerMovesOnlyAFlushedFileIntoPlace_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("nameTaken");
    for (const char *way : {"hard link", "no-replace rename", "locked rename"})
        for (const bool taken : {false, true})
            QTest::addRow("%s, name %s", way, taken ? "taken" : "free") << QString::fromLatin1(way) << taken;
}

void TestOutput::writerMovesOnlyAFlushedFileIntoPlace()
{
    QFETCH(QString, way);
    QFETCH(bool, nameTaken);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("2023030153216.PDF"));
    if (nameTaken) {
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("de outro programa");
    }
    WriteWatch::reset(nameTaken ? QString() : path);
    const QByteArray pdf(200000, 'p');
    QString error;
    QCOMPARE(SafeFileWriter::writeNew(path, pdf, &error, callsFor(way)),
             nameTaken ? SafeFileWriter::Result::NameTaken : SafeFileWriter::Result::Written);
    // While the bytes went out, the final name did not exist yet.
    QVERIFY(WriteWatch::writes > 0);
    QCOMPARE(WriteWatch::finalNameSeenWhileWriting, false);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), nameTaken ? QByteArray("de outro programa") : pdf);
    // No temporary is left behind, whichever way the file took its name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"2023030153216.PDF"});
}

void TestOutput::writerReportsAFailedMove()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SafeFileWriter::SystemCalls calls = callsFor(QStringLiteral("no-replace rename"));
    calls.renameNoReplace = [](const char *, const char *) {
        errno = EIO;
        return -1;
    };
    QString error;
    QCOMPARE(SafeFileWriter::writeNew(dir.filePath(QStringLiteral("2023030153216.PDF")), "pdf", &error, calls),
             SafeFileWriter::Result::Failed);
    QCOMPARE(error, QStringLiteral("Houve um erro de leitura ou escrita no disco."));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// With its slash the file name adds 18 characters. On Linux a path may have 4095 characters before
// its closing null, so a folder of 4078 is the shortest one that pushes the file over, at 4096.
void TestOutput::writerNamesTheRealCause_data()
{
    QTest::addColumn<int>("folderLength");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QString>("reason");
    const QString tooLong = QStringLiteral("O caminho é demasiado longo para o sistema de ficheiros.");
    // The folder fits the system's limit; the file's path in it does not.
    QTest::newRow("existing folder, 4078 characters") << 4078 << true << tooLong;
    QTest::newRow("existing folder, 4090 characters") << 4090 << true << tooLong;
    // Such a folder cannot be created, so it is missing too; the length must still be the reason
    // given.
    QTest::newRow("folder path beyond the limit") << 4200 << false << tooLong;
    QTest::newRow("missing folder") << 60 << false << QStringLiteral("A pasta não existe.");
}

// Builds a folder path of an exact length, creating it on disk if the row asks for it, and checks
// the message of the failed save.
void TestOutput::writerNamesTheRealCause()
{
    QFETCH(int, folderLength);
    QFETCH(bool, folderExists);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nested folders of up to 200 characters each, to the exact total length.
    QString folder = dir.path();
    while (folder.size() < folderLength) {
        // The 1 is for the slash added with each part. Parts stop at 200 characters because a
        // single name has a much lower limit than the path.
        const qsizetype part = std::min<qsizetype>(200, folderLength - folder.size() - 1);
        folder += u'/' + QString(std::max<qsizetype>(part, 1), u'p');
        if (folderExists)
            QVERIFY(QDir().mkdir(folder));
    }
    // Guards the premise: if the temporary folder's own path were longer than the wanted length,
    // the row would test something else.
    QCOMPARE(folder.size(), folderLength);
    QString error;
    QCOMPARE(SafeFileWriter::writeNew(folder + QStringLiteral("/2023030153216.PDF"), "pdf", &error),
             SafeFileWriter::Result::Failed);
    QCOMPARE(error, reason);
}

void TestOutput::fullFileTableToldFromFullDisk_data()
{
    QTest::addColumn<qulonglong>("files");      // f_files: the size of the table of files
    QTest::addColumn<qulonglong>("filesFree");  // f_favail
    QTest::addColumn<bool>("outOfEntries");
    QTest::newRow("entries left: the disk is full") << 65536ULL << 120ULL << false;
    QTest::newRow("every entry taken") << 65536ULL << 0ULL << true;
    QTest::newRow("FAT, which keeps no table") << 0ULL << 0ULL << false;
}

void TestOutput::fullFileTableToldFromFullDisk()
{
    QFETCH(qulonglong, files);
    QFETCH(qulonglong, filesFree);
    QFETCH(bool, outOfEntries);
    struct statvfs figures{};
    figures.f_files = files;
    figures.f_ffree = filesFree;
    figures.f_favail = filesFree;
    figures.f_bavail = 1000;
    QCOMPARE(SystemErrorText::outOfFileEntries(figures), outOfEntries);
}

// Surrounds two removable leftovers with near misses, then saves a file and compares everything
// left in the folder. Leftovers must have the prefix .gravar- and exactly six letters or digits,
// and must not be recent.
void TestOutput::writerRemovesOnlyOurOldLeftovers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two minutes and ten seconds lie on either side of the age limit; the limit itself is not
    // pinned here.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
    const QDateTime recent = QDateTime::currentDateTime().addSecs(-10);
    // A failed check in here leaves only this helper, not the test, though the failure is still
    // recorded.
    auto makeFile = [&](const QString &name, const QDateTime &modified) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("resto de uma gravação");
        QVERIFY(f.flush()); // written before the time is set, or the write would renew it
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    makeFile(QStringLiteral(".gravar-Ab3dE9"), old);     // ours, left by a killed save: goes
    makeFile(QStringLiteral(".gravar-zz9Q01"), old);     // ours: goes
    makeFile(QStringLiteral(".gravar-Fresh1"), recent);  // maybe a save in progress: stays
    makeFile(QStringLiteral(".gravar-Ab3dE"), old);      // not our pattern: stays
    // Seven characters after the prefix, then one that is neither letter nor digit, then a name
    // without its leading dot.
    makeFile(QStringLiteral(".gravar-Ab3dE9x"), old);
    makeFile(QStringLiteral(".gravar-Ab_dE9"), old);
    makeFile(QStringLiteral("gravar-Ab3dE9"), old);
    makeFile(QStringLiteral("2023030153216.PDF"), old);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".gravar-Pasta1")));
    // A symbolic link with a fitting name. Seen through the link, its target is two minutes old,
    // so age and name alone would not spare it.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("2023030153216.PDF")), dir.filePath(QStringLiteral(".gravar-Link01"))));

    QString error;
    // The clean-up is not called by itself; it has to happen as part of an ordinary save.
    QCOMPARE(SafeFileWriter::writeNew(dir.filePath(QStringLiteral("2023030153217.PDF")), "pdf", &error),
             SafeFileWriter::Result::Written);
    // The System filter also lists links whose target is gone, so the link would still be seen if
    // only its target had been removed.
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Plain sorting by character code puts the list in the same order under each locale.
    left.sort();
    QCOMPARE(left, (QStringList{".gravar-Ab3dE", ".gravar-Ab3dE9x", ".gravar-Ab_dE9", ".gravar-Fresh1", ".gravar-Link01",
                                ".gravar-Pasta1", "2023030153216.PDF", "2023030153217.PDF", "gravar-Ab3dE9"}));
}

// Names are a tenth of a second apart. After two saves the clock stands 200 ms past the start, and
// each row then sets it back by backMs before the third.
void TestOutput::namesNeverWaitForAClockSetBack_data()
{
    QTest::addColumn<int>("backMs");      // how far the clock steps back after two saves
    QTest::addColumn<int>("maxSleptMs");  // the longest the third save may wait
    QTest::addColumn<bool>("later");      // whether its name still comes after the others
    QTest::newRow("clock running on") << 0 << 0 << true;
    QTest::newRow("clock still in the last name's tenth") << 100 << 100 << true;
    // Too far back to wait for: the third name is taken from the earlier time at once, which is
    // fine because nothing was named then.
    QTest::newRow("a time sync, 90 s back") << 90000 << 0 << false;
    QTest::newRow("a day back") << 86400000 << 0 << false;
    // Both earlier names are now at or ahead of the clock, so the third save may wait 200 ms to
    // get past them.
    QTest::newRow("back to the first name's tenth") << 200 << 200 << true;
}

// Checks a trade between waiting and order: a short step back may be waited out, a long one may
// not, and in both cases the names stay distinct.
void TestOutput::namesNeverWaitForAClockSetBack()
{
    QFETCH(int, backMs);
    QFETCH(int, maxSleptMs);
    QFETCH(bool, later);
    FakeClock clock;
    SaveNameSequence names(clock);
    QStringList given;
    for (int i = 0; i < 2; ++i) {
        given.append(TimestampName::make(names.next()));
        clock.current = clock.current.addMSecs(100);
    }
    clock.current = clock.current.addMSecs(-backMs);
    // Discards any wait of the first two saves, so the limit applies to the third alone.
    clock.slept = 0;
    const QDateTime third = names.next();
    given.append(TimestampName::make(third));
    QVERIFY2(clock.slept <= maxSleptMs, qPrintable(QString::number(clock.slept)));
    // The set drops duplicates, so a size of 3 means three different names.
    QCOMPARE(QSet<QString>(given.cbegin(), given.cend()).size(), 3);
    if (later)
        QVERIFY(given[2].toULongLong() > given[1].toULongLong());
    else
        QCOMPARE(third, QDateTime(QDate(2023, 3, 1), QTime(1, 28, 41, 600)).addMSecs(200 - backMs));

    // A name taken by a file from elsewhere moves on at once, never to a name of this run.
    clock.slept = 0;
    // This call may not sleep either, even where the clock still stands among the times already
    // used.
    const QString after = TimestampName::make(names.nextAfterTaken());
    QCOMPARE(clock.slept, 0);
    QVERIFY(!given.contains(after));
}

void TestOutput::namesWaitBoundedWhateverTheClockDoesBetweenReadings_data()
{
    QTest::addColumn<QList<qint64>>("steps"); // how the clock moves after each reading, in turn
    QTest::newRow("150 ms forward after every reading") << QList<qint64>{150};
    QTest::newRow("forward after every second reading") << QList<qint64>{0, 150};
    QTest::newRow("forward after every third reading") << QList<qint64>{0, 0, 150};
    QTest::newRow("a little forward after every second reading") << QList<qint64>{0, 30};
    QTest::newRow("just past the tenth") << QList<qint64>{101};
    QTest::newRow("forward and back") << QList<qint64>{150, -150};
    QTest::newRow("back after every reading") << QList<qint64>{-150};
    QTest::newRow("a day forward, then a day back") << QList<qint64>{86400000, -86400000};
    QTest::newRow("a little back, a lot forward") << QList<qint64>{-99, 0, 90000};
}

void TestOutput::namesWaitBoundedWhateverTheClockDoesBetweenReadings()
{
    QFETCH(QList<qint64>, steps);
    FakeClock clock;
    clock.stepsAfterReading = steps;
    SaveNameSequence names(clock);
    QSet<QString> given;
    for (int i = 0; i < 60; ++i)
        given.insert(TimestampName::make(names.next()));
    QCOMPARE(given.size(), 60);
    for (const int ms : std::as_const(clock.sleeps))
        QVERIFY2(ms >= 0 && ms <= SaveNameSequence::LongestWaitMs, qPrintable(QString::number(ms)));
}

void TestOutput::systemClockDoesNotSleepForANegativeWait()
{
    // Should a negative count reach the sleep as an unsigned number, this
    // never returns and the test run stops at its time limit.
    SystemClock clock;
    clock.sleepMs(-1);
    clock.sleepMs(std::numeric_limits<int>::min());
}

// Checks the text first and then the drawing, because a PDF can carry the right text while showing
// an empty box for it.
void TestOutput::pdfDrawsLettersTheMainFontLacks()
{
    // Greek, Hebrew and Chinese letters, which Tahoma and Liberation Sans do
    // not all have, in the board, the word list and the header.
    const QString letters = QStringLiteral("ΩΨאב中国");
    PrintLayout::Input in = inputFor(10, 10, 1);
    // The six letters take the first cells of the top row; the rest of the board is A.
    in.cellText = [&](int c, int r) { return r == 0 && c < letters.size() ? QString(letters[c]) : QStringLiteral("A"); };
    in.wordList = QStringList{QStringLiteral("ΑΘΗΝΑ")};
    PrintGrid g;
    PrintLayout::FillPrintGrid(g, in);
    const QByteArray pdf = PdfExporter::render(g, QStringLiteral("Lumarro Sopa de Letras\r\nΕΛΛΑΔΑ"), QStringLiteral("F"),
                                               QStringLiteral("X"));
    const PdfReader r = PdfReader::read(pdf);
    QVERIFY(r.ok);
    QVERIFY(r.allFontsEmbedded);
    QVERIFY2(r.pages[0].contains(QStringLiteral("ΑΘΗΝΑ")), qPrintable(r.pages[0].text));
    QVERIFY(r.pages[0].contains(QStringLiteral("ΕΛΛΑΔΑ")));

    // Each letter is drawn with a glyph of its own: a missing glyph would be
    // the same empty box for every letter. Cells are compared as pixels.
    const double scale = 4; // 288 dpi
    const QImage page = PdfReader::renderPage(pdf, 0, 72 * scale);
    QVERIFY(!page.isNull());
    const int off = (28 - 10) / 2;
    QList<QImage> cells;
    for (int c = 0; c < letters.size(); ++c) {
        // The top board row starts at 50 + 18 = 68 points and the first cell at 20 + 10 * 18 =
        // 200. At four pixels a point these are whole pixels, so equal glyphs would give equal
        // images.
        const QRectF cell(20.0 + (off + 1 + c) * 18, 50.0 + 18, 18, 18);
        const QImage img = page.copy(QRectF(cell.topLeft() * scale, cell.size() * scale).toRect());
        // A single blank cell would still differ from the other five, so the comparison below
        // would not notice it; at least one dark pixel is asked for here.
        bool ink = false;
        for (int y = 0; y < img.height() && !ink; ++y)
            for (int x = 0; x < img.width() && !ink; ++x)
                ink = qGray(img.pixel(x, y)) < 128;
        QVERIFY2(ink, qPrintable(QString(letters[c])));
        cells.append(img);
    }
    // Takes each pair once, 15 for six letters.
    for (int a = 0; a < cells.size(); ++a)
        for (int b = a + 1; b < cells.size(); ++b)
            QVERIFY2(cells[a] != cells[b], qPrintable(QString(letters[a]) + QString(letters[b])));
}

void TestOutput::answerKeyOnTheSolutionPage_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("n");
    for (const QSize board : {QSize(10, 10), QSize(20, 10), QSize(10, 20), QSize(20, 20)})
        for (const int n : {0, 1, 30, 60})
            QTest::addRow("%dx%d, %d words", board.width(), board.height(), n) << board.width() << board.height() << n;
}

void TestOutput::answerKeyOnTheSolutionPage()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, n);
    // Words in every direction, of 3 letters up to the board's size, that
    // cross and overlap as they fall; the board's letters vary by cell.
    PrintLayout::Input in = inputFor(h, v, n);
    std::mt19937 engine(uint32_t(h * 1000 + v * 100 + n));
    QSet<QPoint> wordCells;
    for (int i = 0; i < n; ++i) {
        TUsed u;
        u.direction = directionFromOrdinal(int(engine() % DirectionCount));
        const int dx = xoffset[ordinal(u.direction)];
        const int dy = yoffset[ordinal(u.direction)];
        const int length = 3 + int(engine() % uint32_t(std::min(h, v) - 2));
        // A start from which the whole word stays on the board.
        const int xMin = dx < 0 ? length : 1, xMax = dx > 0 ? h - length + 1 : h;
        const int yMin = dy < 0 ? length : 1, yMax = dy > 0 ? v - length + 1 : v;
        u.start = QPoint(xMin + int(engine() % uint32_t(xMax - xMin + 1)), yMin + int(engine() % uint32_t(yMax - yMin + 1)));
        u.word = QString(length, u'X');
        for (int k = 0; k < length; ++k)
            wordCells.insert(u.start + QPoint(dx, dy) * k);
        in.placements.append(u);
    }
    PrintGrid g;
    PrintLayout::FillPrintGrid(g, in);
    const QByteArray pdf = PdfExporter::render(g, QStringLiteral("Lumarro Sopa de Letras\r\nTESTE"), QStringLiteral("F"),
                                               QStringLiteral("X"));
    const PdfReader r = PdfReader::read(pdf);
    QVERIFY(r.ok);
    QCOMPARE(r.pages.size(), 2);

    // Placed in the room below the solution lines, within the margins, no smaller than readable.
    const QRectF key = PdfExporter::answerKeyArea(g);
    QVERIFY(!key.isNull());
    const double cell = key.width() / (h + 1);
    QVERIFY2(cell >= PdfExporter::KeyMinCell, qPrintable(QString::number(cell)));
    QVERIFY(key.left() >= 20 && key.right() <= 575 && key.top() >= 50 && key.bottom() <= 792);
    QCOMPARE(key.center().x(), 20 + 28 * 18 / 2.0);
    const PdfReader::Page &page = r.pages[1];
    for (const PdfReader::Word &w : page.words) {
        if (w.text.contains(u'('))
            QVERIFY2(w.box.bottom() < key.top(), qPrintable(w.text));
        if (w.box.top() > 55 && w.box.bottom() < 807)
            QVERIFY2(w.box.left() >= 20 && w.box.right() <= 575 && w.box.top() >= 50 && w.box.bottom() <= 792,
                     qPrintable(w.text));
    }

    // The numbers and letters of page 1, each in its key cell.
    auto centre = [&](int column, int row) { return key.topLeft() + QPointF((column + 0.5) * cell, (row + 0.5) * cell); };
    const double tolerance = cell / 3;
    for (int x = 1; x <= h; ++x)
        QVERIFY2(page.wordsNear(centre(x, 0).x(), centre(x, 0).y(), tolerance).contains(QString::number(x)),
                 qPrintable(QString::number(x)));
    for (int y = 1; y <= v; ++y) {
        QVERIFY(page.wordsNear(centre(0, y).x(), centre(0, y).y(), tolerance).contains(QString::number(y)));
        for (int x = 1; x <= h; ++x)
            QVERIFY2(page.wordsNear(centre(x, y).x(), centre(x, y).y(), tolerance).contains(letterAt(x - 1, y - 1)),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // The bands tint exactly the cells of words: looked at a little above
    // each letter, clear of its glyph, where a band along any direction lies.
    const double scale = 4;
    const QImage image = PdfReader::renderPage(pdf, 1, 72 * scale);
    QVERIFY(!image.isNull());
    for (int y = 1; y <= v; ++y) {
        for (int x = 1; x <= h; ++x) {
            const QPointF probe = (centre(x, y) - QPointF(0, 0.32 * cell)) * scale;
            const bool tinted = qBlue(image.pixel(probe.toPoint())) < 225;
            QVERIFY2(tinted == wordCells.contains(QPoint(x, y)),
                     qPrintable(QStringLiteral("cell %1,%2 tinted %3").arg(x).arg(y).arg(tinted)));
        }
    }

    // The letters' shades: black in words, light grey elsewhere. The darkest
    // neutral pixel in the middle of each cell tells them apart (the bands'
    // orange outlines and yellow tint, which may reach into a neighbouring
    // cell's corner, are not neutral).
    for (int y = 1; y <= v; ++y) {
        for (int x = 1; x <= h; ++x) {
            const QPointF c = centre(x, y) * scale;
            const int half = int(0.25 * cell * scale);
            int darkest = 255;
            for (int py = int(c.y()) - half; py <= int(c.y()) + half; ++py)
                for (int px = int(c.x()) - half; px <= int(c.x()) + half; ++px) {
                    const QRgb p = image.pixel(px, py);
                    if (std::abs(qRed(p) - qBlue(p)) < 25)
                        darkest = std::min(darkest, qGray(p));
                }
            const bool inWord = wordCells.contains(QPoint(x, y));
            QVERIFY2(inWord ? darkest < 60 : darkest > 140 && darkest < 200,
                     qPrintable(QStringLiteral("cell %1,%2 in a word %3, darkest %4").arg(x).arg(y).arg(inWord).arg(darkest)));
        }
    }
}


void TestOutput::fontFilesByFamilyName_data()
{
    // On Debian 12 with the packages of tools/setup.sh: Liberation Sans in
    // fontconfig's folders, Wine's Tahoma outside them, no Arial.
    QTest::addColumn<QList<QByteArray>>("families");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QByteArray>("shipped");
    QTest::addColumn<QString>("fileName"); // of the file found; empty: none
    QTest::addColumn<bool>("fromFontconfig");

    const QByteArray tahoma = "/usr/share/wine/fonts/tahoma.ttf";
    const QByteArray nowhere = "/nao/existe/fonte.ttf";
    QTest::newRow("family fontconfig holds") << QList<QByteArray>{"Liberation Sans"} << false << nowhere
                                             << "LiberationSans-Regular.ttf" << true;
    QTest::newRow("its bold face") << QList<QByteArray>{"liberation sans"} << true << nowhere
                                   << "LiberationSans-Bold.ttf" << true;
    QTest::newRow("a missing family gives way to the next")
        << QList<QByteArray>{"Arial", "Liberation Sans"} << true << nowhere << "LiberationSans-Bold.ttf" << true;
    QTest::newRow("fontconfig's substitute is not the family") << QList<QByteArray>{"Tahoma"} << false << tahoma
                                                               << "tahoma.ttf" << false;
    QTest::newRow("found nowhere") << QList<QByteArray>{"Tahoma"} << false << nowhere << "" << false;
}

void TestOutput::fontFilesByFamilyName()
{
    QFETCH(QList<QByteArray>, families);
    QFETCH(bool, bold);
    QFETCH(QByteArray, shipped);
    QFETCH(QString, fileName);
    QFETCH(bool, fromFontconfig);
    const FontFiles::Face face = FontFiles::find(families, bold, shipped);
    QCOMPARE(QFileInfo(QString::fromLocal8Bit(face.path)).fileName(), fileName);
    QCOMPARE(face.fromFontconfig, fromFontconfig);
    if (!fromFontconfig && !fileName.isEmpty())
        QCOMPARE(face.path, shipped);
}

void TestOutput::pdfEmbedsTheFacesItNames()
{
    PrintGrid g;
    PrintLayout::FillPrintGrid(g, inputFor(12, 10, 8));
    const PdfReader r = PdfReader::read(PdfExporter::render(g, QStringLiteral("Lumarro Sopa de Letras\r\nGERAL"),
                                                            QStringLiteral("F"), QStringLiteral("X")));
    QVERIFY(r.ok);
    QStringList faces; // without the subset's prefix "ABCDEF+"
    for (const QString &name : r.fontNames)
        faces << name.mid(name.indexOf(u'+') + 1);
    faces.sort();
    faces.removeDuplicates();
    QCOMPARE(faces, (QStringList{"LiberationSans", "LiberationSans-Bold", "WineTahoma"}));
}

// Starts only a QCoreApplication, so grid, PDF and image work here has to do without a GUI
// application. The moc file is included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestOutput)
#include "tst_output.moc"
