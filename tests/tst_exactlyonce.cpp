#include "PuzzleChecker.h"
#include "support/Random.h"
#include "engine/WordSearchGenerator.h"
#include "themes/ThemeCatalogue.h"
#include "themes/WordListPreparation.h"

#include <QTest>

#include <utility>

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
    // words that filler letters complete most often); with all eight
    // directions every board size from 10 to 20 columns, square and not,
    // and word counts from 1 to 60; with fewer directions a spread of sizes.
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("maxWordSize");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<QString>("directions");
    QTest::addColumn<int>("setIndex");
    struct Theme
    {
        const char *name;
        int index;
        int maxWordSize;
    };
    const SweepPart part = sweepPart();
    int row = 0;
    auto add = [&](const Theme &t, int h, int v, const char *directions, int setIndex) {
        if (row++ % part.count == part.index)
            QTest::addRow("%s %s %dx%d", directions, t.name, h, v)
                << t.index << t.maxWordSize << h << v << QString::fromUtf8(directions) << setIndex;
    };
    const Theme animais{"Animais", 0, 18};
    const Theme geral{"Geral", 16, 18};
    const Theme short34{"Geral 3-4", 16, 4};
    for (const Theme &t : {animais, geral, short34}) {
        for (int h = 10; h <= 20; ++h) {
            add(t, h, h, "dificil", 0);
            if (30 - h != h)
                add(t, h, 30 - h, "dificil", 0); // 15 x 15 is square already
        }
    }
    // 13 rows each: 2,080 puzzles per set.
    const char *sets[] = {"facil", "medio", "E,S,SE", "O,NO"};
    for (int k = 0; k < 4; ++k) {
        for (const Theme &t : {animais, geral})
            for (const auto &[h, v] : {std::pair{10, 10}, {13, 17}, {15, 15}, {17, 13}, {20, 20}, {20, 10}})
                add(t, h, v, sets[k], k + 1);
        add(short34, 20, 20, sets[k], k + 1);
    }
}

// The independent checker reads every listed word on the finished board:
// each must read in exactly one set of cells, at its recorded place, which
// runs in an allowed direction.
void TestExactlyOnce::everyListedWordReadsOnce()
{
    QFETCH(int, theme);
    QFETCH(int, maxWordSize);
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(QString, directions);
    QFETCH(int, setIndex);
    DirectionSet allowed;
    QVERIFY(DirectionSet::parse(directions, allowed));
    QStringList words = WordListPreparation::prepare(ThemeCatalogue::entries(theme)).Words;
    constexpr int SeedsPerRow = 160; // 63 rows of all eight directions: 10,080 puzzles
    for (int i = 0; i < SeedsPerRow; ++i) {
        const quint64 seed = quint64(theme * 100000 + h * 1000 + v * 10) * 1000 + quint64(i)
                             + quint64(setIndex) * 1000000000000;
        Random random(seed);
        WordListPreparation::scramblewords(words, random);
        const int maxWords = 1 + random.below(60);
        Board board = blankBoard(h, v);
        WordSearchGenerator gen(board, random);
        Board beforeFill = board;
        gen.onPlaced = [&](int) { beforeFill = board; };
        const GeneratedPuzzle p = gen.WS_CreateWordFind(words, GeneratorSettings(3, maxWordSize, maxWords, allowed));
        const QString ctx = QStringLiteral("seed %1 max %2: ").arg(seed).arg(maxWords);
        QVERIFY2(p.wordcount() > 0, qPrintable(ctx));
        const QString once = PuzzleChecker::checkExactlyOneReading(board, p.wordList);
        QVERIFY2(once.isEmpty(), qPrintable(ctx + once));
        const QString placed = PuzzleChecker::checkPlacements(board, p.usedwords);
        QVERIFY2(placed.isEmpty(), qPrintable(ctx + placed));
        for (const TUsed &u : p.usedwords)
            QVERIFY2(allowed.contains(u.direction), qPrintable(ctx + u.word));
        const QString filler = PuzzleChecker::checkFiller(board, beforeFill, p.usedwords);
        QVERIFY2(filler.isEmpty(), qPrintable(ctx + filler));
    }
}

QTEST_GUILESS_MAIN(TestExactlyOnce)
#include "tst_exactlyonce.moc"
