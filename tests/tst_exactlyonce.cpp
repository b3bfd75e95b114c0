#include "PuzzleChecker.h"
#include "support/Random.h"
#include "engine/WordSearchGenerator.h"
#include "themes/ThemeCatalogue.h"
#include "themes/WordListPreparation.h"

#include <QTest>

// Thousands of seeded puzzles read by the independent checker. The rows are
// many and long, so ctest runs them in parts side by side: with
// LUMARRO_SWEEP_PART=k/n set, only the rows whose number leaves k when
// divided by n run; without it, every row runs.
class TestExactlyOnce : public QObject
{
    Q_OBJECT
private slots:
    void everyListedWordReadsOnce_data();
    void everyListedWordReadsOnce();
};

namespace {
struct SweepPart
{
    int index = 0;
    int count = 1;
};

// The part named by LUMARRO_SWEEP_PART; a malformed value stops the run
// rather than leave rows out.
SweepPart sweepPart()
{
    const QString value = qEnvironmentVariable("LUMARRO_SWEEP_PART");
    if (value.isEmpty())
        return {};
    const QStringList parts = value.split(u'/');
    bool indexOk = false;
    bool countOk = false;
    const SweepPart part{parts.value(0).toInt(&indexOk), parts.value(1).toInt(&countOk)};
    if (parts.size() != 2 || !indexOk || !countOk || part.count < 1 || part.index < 0 || part.index >= part.count)
        qFatal("LUMARRO_SWEEP_PART must be k/n with 0 <= k < n, not %s", qPrintable(value));
    return part;
}

Board blankBoard(int h, int v)
{
    Board b;
    b.allocate(h, v);
    return b;
}
} // namespace

void TestExactlyOnce::everyListedWordReadsOnce_data()
{
    // Animais, Geral, and Geral cut to its 3- and 4-letter words (the short
    // words that filler letters complete most often); every board size from
    // 10 to 20 columns, square and not, and word counts from 1 to 60.
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("maxWordSize");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    struct Theme
    {
        const char *name;
        int index;
        int maxWordSize;
    };
    const SweepPart part = sweepPart();
    int row = 0;
    for (const Theme t : {Theme{"Animais", 0, 18}, Theme{"Geral", 16, 18}, Theme{"Geral 3-4", 16, 4}}) {
        auto add = [&](int h, int v) {
            if (row++ % part.count == part.index)
                QTest::addRow("%s %dx%d", t.name, h, v) << t.index << t.maxWordSize << h << v;
        };
        for (int h = 10; h <= 20; ++h) {
            add(h, h);
            if (30 - h != h)
                add(h, 30 - h); // 15 x 15 is square already
        }
    }
}

// The independent checker reads every listed word on the finished board:
// each must read in exactly one set of cells, at its recorded place.
void TestExactlyOnce::everyListedWordReadsOnce()
{
    QFETCH(int, theme);
    QFETCH(int, maxWordSize);
    QFETCH(int, h);
    QFETCH(int, v);
    QStringList words = WordListPreparation::prepare(ThemeCatalogue::entries(theme)).Words;
    constexpr int SeedsPerRow = 160; // 63 rows: 10,080 puzzles
    for (int i = 0; i < SeedsPerRow; ++i) {
        const quint64 seed = quint64(theme * 100000 + h * 1000 + v * 10) * 1000 + quint64(i);
        Random random(seed);
        WordListPreparation::scramblewords(words, random);
        const int maxWords = 1 + random.below(60);
        Board board = blankBoard(h, v);
        WordSearchGenerator gen(board, random);
        Board beforeFill = board;
        gen.onPlaced = [&](int) { beforeFill = board; };
        const GeneratedPuzzle p = gen.WS_CreateWordFind(words, GeneratorSettings{3, maxWordSize, maxWords});
        const QString ctx = QStringLiteral("seed %1 max %2: ").arg(seed).arg(maxWords);
        QVERIFY2(p.wordcount() > 0, qPrintable(ctx));
        const QString once = PuzzleChecker::checkExactlyOneReading(board, p.wordList);
        QVERIFY2(once.isEmpty(), qPrintable(ctx + once));
        const QString placed = PuzzleChecker::checkPlacements(board, p.usedwords);
        QVERIFY2(placed.isEmpty(), qPrintable(ctx + placed));
        const QString filler = PuzzleChecker::checkFiller(board, beforeFill, p.usedwords);
        QVERIFY2(filler.isEmpty(), qPrintable(ctx + filler));
    }
}

QTEST_GUILESS_MAIN(TestExactlyOnce)
#include "tst_exactlyonce.moc"
