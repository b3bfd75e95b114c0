#include "PuzzleChecker.h"
#include "ScriptedRandom.h"
#include "engine/BoardSearch.h"
#include "support/MersenneTwister64.h"
#include "engine/PlacementScan.h"
#include "engine/WordSearchGenerator.h"
#include "engine/WordCollator.h"
#include "themes/WordListPreparation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <random>

namespace {
const QStringList Animals = QStringLiteral(
    "ABELHA ABELHÃO ÁGUIA ALBATROZ ANDORINHA ANTA ARANHA BALEIA BEIJA-FLOR BOI BÚFALO CABRA CAMALEÃO CAMELO "
    "CANGURU CÃO CARACOL CAVALO CEGONHA CHIMPANZÉ COBRA CODORNIZ COELHO CORUJA CROCODILO ELEFANTE ESQUILO "
    "FAISÃO FLAMINGO FOCA FORMIGA GAIVOTA GALINHA GATO GAZELA GIRAFA GOLFINHO GORILA HIENA HIPOPÓTAMO "
    "JACARÉ JAGUAR LAGARTIXA LEÃO LEOPARDO LIBÉLULA LOBO LONTRA LOUVA-A-DEUS MORCEGO MOSCA OVELHA PANTERA "
    "PAPAGAIO PATO PAVÃO PEIXE-BOI PELICANO PERDIZ PINGUIM POLVO POMBO PORCO RAPOSA RATO RINOCERONTE "
    "SAPO SARDINHA SERPENTE TARTARUGA TIGRE TOUPEIRA TUBARÃO URSO VACA VEADO VIÚVA-NEGRA ZEBRA")
    .split(u' ');

Board blankBoard(int h, int v)
{
    Board b;
    b.allocate(h, v);
    return b;
}

// The playing area, one text per row.
QStringList boardRows(const Board &board)
{
    QStringList rows;
    for (int r = 1; r <= board.vsize(); ++r) {
        QString row;
        for (int c = 1; c <= board.hsize(); ++c)
            row.append(board.ch(c, r));
        rows.append(row);
    }
    return rows;
}

// The cells of the playing area that differ between two boards of one size.
QList<QPoint> changedCells(const Board &before, const Board &after)
{
    QList<QPoint> cells;
    for (int c = 1; c <= after.hsize(); ++c)
        for (int r = 1; r <= after.vsize(); ++r)
            if (before.ch(c, r) != after.ch(c, r))
                cells.append(QPoint(c, r));
    return cells;
}

// The start cells from which the word reads towards dir over every one of `cells`.
QList<QPoint> readingsOver(const Board &board, const QString &word, TDir dir, const QList<QPoint> &cells)
{
    int dx = 0;
    int dy = 0;
    PuzzleChecker::step(dir, dx, dy);
    QList<QPoint> starts;
    for (int c = 1; c <= board.hsize(); ++c)
        for (int r = 1; r <= board.vsize(); ++r) {
            if (PuzzleChecker::read(board, c, r, dx, dy, int(word.size())) != word)
                continue;
            bool coversAll = true;
            for (const QPoint &cell : cells) {
                bool covered = false;
                for (int k = 0; k < word.size(); ++k)
                    covered = covered || cell == QPoint(c + k * dx, r + k * dy);
                coversAll = coversAll && covered;
            }
            if (coversAll)
                starts.append(QPoint(c, r));
        }
    return starts;
}

void putWord(Board &b, const QString &w, int x, int y, TDir d)
{
    for (int k = 0; k < w.size(); ++k)
        b.at(x + k * xoffset[ordinal(d)], y + k * yoffset[ordinal(d)]).ch = w[k];
}

// The compiled paths of the placement scan, the plain walk first.
QList<PlacementScan::Path> scanPaths()
{
    return {PlacementScan::Path::Plain, PlacementScan::Path::Portable, PlacementScan::Path::Avx2};
}

const char *pathName(PlacementScan::Path path)
{
    switch (path) {
    case PlacementScan::Path::Plain:
        return "plain";
    case PlacementScan::Path::Portable:
        return "portable";
    case PlacementScan::Path::Avx2:
        break;
    }
    return "avx2";
}

// The best place of the plain walk, the reference every path is compared
// with; start.x() is 0 when the word fits nowhere.
void plainBestPlace(const Board &board, const QString &word, int x0, int y0, int d0, DirectionSet allowed,
                    QPoint &start, int &dir)
{
    PlacementScan plain;
    plain.setPath(PlacementScan::Path::Plain);
    BoardBits bits;
    bits.read(board);
    const PlacementScan::Place place
        = plain.find(board, bits, word.constData(), int(word.size()), bits.bitOf(x0, y0), TDir(d0), allowed);
    start = place.bit < 0 ? QPoint() : bits.cellOf(place.bit);
    dir = ordinal(place.dir);
}

// A random set of directions: all eight in a third of the draws, otherwise
// any non-empty set.
DirectionSet randomDirections(Random &dice)
{
    if (dice.below(3) == 0)
        return DirectionSet();
    DirectionSet set = DirectionSet::none();
    while (set.isEmpty())
        for (int o = 0; o < DirectionCount; ++o)
            if (dice.below(2))
                set.insert(directionFromOrdinal(o));
    return set;
}
} // namespace

class TestGenerator : public QObject
{
    Q_OBJECT
private slots:
    void everySizeGivesACorrectPuzzle_data();
    void everySizeGivesACorrectPuzzle();
    void sameSeedSamePuzzle();
    void engineGivesTheStandardNumbers_data();
    void engineGivesTheStandardNumbers();
    void lineFormats_data();
    void lineFormats();
    void calculateOverlap_data();
    void calculateOverlap();
    void scanOrderAndTieBreaking_data();
    void scanOrderAndTieBreaking();
    void recordedWordDrawsFromStartDirectionTable();
    void placementMatchesPlainExhaustiveScan_data();
    void placementMatchesPlainExhaustiveScan();
    void everyScanPathMatchesPlainScan_data();
    void everyScanPathMatchesPlainScan();
    void everyScanPathMakesThePlainPuzzles_data();
    void everyScanPathMakesThePlainPuzzles();
    void wordThatFitsNowhereChangesNothing();
    void decoyCountsByLength_data();
    void decoyCountsByLength();
    void fillerWalksColumnsAndWeights_data();
    void fillerWalksColumnsAndWeights();
    void noWordMeansUniformLetters();
    void limitEndsFirstPass();
    void wordsThatWouldReadTwiceAreLeftOut_data();
    void wordsThatWouldReadTwiceAreLeftOut();
    void layingThatMakesASecondReadingIsRefused_data();
    void layingThatMakesASecondReadingIsRefused();
    void lettersSharingALowByteAreToldApart_data();
    void lettersSharingALowByteAreToldApart();
    void directionSetParsing_data();
    void directionSetParsing();
    void startDirectionsCutToTheAllowed_data();
    void startDirectionsCutToTheAllowed();
    void wordsAndDecoysRunInAllowedDirections_data();
    void wordsAndDecoysRunInAllowedDirections();
    void finishedPuzzleCheckLeavesOutAWordReadTwice();
    void boardSearchCountsReadings_data();
    void boardSearchCountsReadings();
    void fixedSeedsGiveTheFixtures_data();
    void fixedSeedsGiveTheFixtures();
};

void TestGenerator::everySizeGivesACorrectPuzzle_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("maxWords");
    QTest::addColumn<quint64>("seed");
    quint64 seed = 1;
    for (int h = 10; h <= 20; ++h)
        for (int v = 10; v <= 20; v += (h % 2 ? 3 : 2)) {
            for (int maxWords : {5, 30, 60}) {
                QTest::addRow("%dx%d max%d seed%llu", h, v, maxWords, seed) << h << v << maxWords << seed;
                ++seed;
            }
        }
}

void TestGenerator::everySizeGivesACorrectPuzzle()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, maxWords);
    QFETCH(quint64, seed);
    Board board = blankBoard(h, v);
    Random random(seed);
    WordSearchGenerator gen(board, random);
    Board beforeFill = board; // the last laying happens just before the filler
    gen.onPlaced = [&](int) { beforeFill = board; };
    const GeneratedPuzzle p = gen.WS_CreateWordFind(Animals, GeneratorSettings{3, 18, maxWords});
    const QString ctx = QStringLiteral("seed %1").arg(seed);

    QVERIFY2(p.wordcount() > 0 && p.wordcount() <= maxWords, qPrintable(ctx));
    QCOMPARE(p.wordList.size(), p.wordcount());
    QCOMPARE(p.solutionLines.size(), p.wordcount());
    QCOMPARE(p.placementLines.size(), p.wordcount());
    const QString placed = PuzzleChecker::checkPlacements(board, p.usedwords);
    QVERIFY2(placed.isEmpty(), qPrintable(ctx + u' ' + placed));
    const QString filler = PuzzleChecker::checkFiller(board, beforeFill, p.usedwords);
    QVERIFY2(filler.isEmpty(), qPrintable(ctx + u' ' + filler));
    for (qsizetype i = 0; i < p.usedwords.size(); ++i) {
        QCOMPARE(p.wordList[i], p.usedwords[i].word);
        QVERIFY2(Animals.contains(p.wordList[i]), qPrintable(p.wordList[i]));
        if (i > 0)
            QVERIFY(WordCollator::instance().compare(p.wordList[i - 1], p.wordList[i]) <= 0);
    }
    // The frame is never written.
    for (int c = 0; c <= h + 1; ++c)
        QVERIFY(board.ch(c, 0) == u' ' && board.ch(c, v + 1) == u' ');
    for (int r = 0; r <= v + 1; ++r)
        QVERIFY(board.ch(0, r) == u' ' && board.ch(h + 1, r) == u' ');
}

// Seeded puzzles depend on every number of std::mt19937_64: across several
// blocks of the state, and after seeding again part way through a block.
void TestGenerator::engineGivesTheStandardNumbers_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("0") << quint64(0);
    QTest::newRow("1") << quint64(1);
    QTest::newRow("5489") << quint64(5489);
    QTest::newRow("clock-like") << quint64(1765890000123);
    QTest::newRow("largest") << ~quint64(0);
}

void TestGenerator::engineGivesTheStandardNumbers()
{
    QFETCH(quint64, seed);
    MersenneTwister64 ours(seed);
    std::mt19937_64 standard(seed);
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(ours(), standard());
    ours.seed(seed + 1);
    standard.seed(seed + 1);
    for (int i = 0; i < 700; ++i)
        QCOMPARE(ours(), standard());
}

void TestGenerator::sameSeedSamePuzzle()
{
    auto make = [](quint64 seed) {
        Board board = blankBoard(15, 12);
        Random random(seed);
        WordSearchGenerator gen(board, random);
        const GeneratedPuzzle p = gen.WS_CreateWordFind(Animals, GeneratorSettings{3, 18, 20});
        QString cells;
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 15; ++c)
                cells.append(board.ch(c, r));
        return cells + p.solutionLines.join(u'|');
    };
    QCOMPARE(make(42), make(42));
    QVERIFY(make(42) != make(43));
}

void TestGenerator::lineFormats_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("placement");
    const QStringList sol{"(C12,L9,O)", "(C12,L9,N)", "(C12,L9,S)", "(C12,L9,E)",
                          "(C12,L9,NO )", "(C12,L9,SO)", "(C12,L9,SE)", "(C12,L9,NE)"};
    const QStringList plc{"12,9,O", "12,9,N", "12,9,S", "12,9,E", "12,9,NO", "12,9,SO", "12,9,SE", "12,9,NE"};
    for (int d = 0; d < 8; ++d)
        QTest::addRow("%s", qPrintable(plc[d])) << d << QStringLiteral("ALBATROZ ") + sol[d]
                                                 << QStringLiteral("ALBATROZ,") + plc[d];
}

void TestGenerator::lineFormats()
{
    QFETCH(int, dir);
    QFETCH(QString, solution);
    QFETCH(QString, placement);
    QCOMPARE(WordSearchGenerator::solutionLine(QStringLiteral("ALBATROZ"), QPoint(12, 9), TDir(dir)), solution);
    QCOMPARE(WordSearchGenerator::placementLine(QStringLiteral("ALBATROZ"), QPoint(12, 9), TDir(dir)), placement);
    // A word holding format markers is written as it stands.
    QCOMPARE(WordSearchGenerator::placementLine(QStringLiteral("A%1B"), QPoint(3, 5), TDir::East),
             QStringLiteral("A%1B,3,5,E"));
}

void TestGenerator::calculateOverlap_data()
{
    // Board 10x10 with GATO written East from (3,5).
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("dir");
    QTest::addColumn<int>("expected");
    QTest::newRow("blank cells") << 1 << 1 << "LOBO" << int(TDir::East) << 0;
    QTest::newRow("leaves board east") << 8 << 1 << "LOBO" << int(TDir::East) << -1;
    QTest::newRow("ends on last column") << 7 << 1 << "LOBO" << int(TDir::East) << 0;
    QTest::newRow("leaves board north") << 1 << 3 << "LOBO" << int(TDir::North) << -1;
    QTest::newRow("leaves board west") << 3 << 1 << "LOBO" << int(TDir::West) << -1;
    QTest::newRow("same word over itself") << 3 << 5 << "GATO" << int(TDir::East) << 4;
    QTest::newRow("shares one letter") << 4 << 2 << "CASA" << int(TDir::South) << 1;
    QTest::newRow("conflict") << 3 << 5 << "GALO" << int(TDir::East) << -1;
    QTest::newRow("reverse over") << 6 << 5 << "OTAG" << int(TDir::West) << 4;
    QTest::newRow("diagonal crosses") << 3 << 4 << "BAR" << int(TDir::SouthEast) << 1;
    QTest::newRow("twenty letters on ten columns") << 1 << 1 << "DESGOVERNAMENTALIZAR" << int(TDir::East) << -1;
}

void TestGenerator::calculateOverlap()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, word);
    QFETCH(int, dir);
    QFETCH(int, expected);
    Board board = blankBoard(10, 10);
    putWord(board, QStringLiteral("GATO"), 3, 5, TDir::East);
    Random random(1);
    WordSearchGenerator gen(board, random);
    QCOMPARE(gen.WS_CalculateOverlap(x, y, int(word.size()), word, TDir(dir)), expected);
}

void TestGenerator::scanOrderAndTieBreaking_data()
{
    // Decoy-mode placement in the allowed directions: the draws are the
    // place of d0 among them, column - 1, row - 1.
    QTest::addColumn<QString>("directions");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("d0");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::addColumn<bool>("withGato");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("dir");
    const QString all = QStringLiteral("dificil");
    // Empty board: the first fitting candidate of the scan wins.
    QTest::newRow("first fits") << all << "LOBO" << int(TDir::East) << 3 << 5 << false << QPoint(3, 5) << int(TDir::East);
    QTest::newRow("next direction in ordinal order")
        << all << "LOBO" << int(TDir::West) << 1 << 1 << false << QPoint(1, 1) << int(TDir::South);
    QTest::newRow("directions wrap after NorthEast")
        << all << "LOBO" << int(TDir::NorthEast) << 10 << 1 << false << QPoint(10, 1) << int(TDir::West);
    QTest::newRow("directions continue after East")
        << all << "LOBOS" << int(TDir::East) << 10 << 10 << false << QPoint(10, 10) << int(TDir::NorthWest);
    // With GATO East at (3,5): the largest overlap wins wherever the scan starts.
    QTest::newRow("overlap beats earlier fit")
        << all << "GATO" << int(TDir::West) << 1 << 1 << true << QPoint(3, 5) << int(TDir::East);
    QTest::newRow("overlap found after wrap")
        << all << "GATO" << int(TDir::West) << 8 << 8 << true << QPoint(3, 5) << int(TDir::East);
    // Two candidates share one letter: the one met first after the start wins.
    QTest::newRow("tie goes to first met")
        << all << "TIA" << int(TDir::West) << 5 << 1 << true << QPoint(2, 3) << int(TDir::SouthEast);
    QTest::newRow("tie after a later start")
        << all << "TIA" << int(TDir::West) << 5 << 6 << true << QPoint(2, 7) << int(TDir::NorthEast);
    // Directions left out are skipped, and the next allowed one is taken.
    QTest::newRow("left-out direction skipped")
        << "facil" << "LOBO" << int(TDir::South) << 1 << 8 << false << QPoint(1, 8) << int(TDir::East);
    QTest::newRow("allowed directions wrap")
        << "N,NE" << "LOBO" << int(TDir::NorthEast) << 10 << 1 << false << QPoint(1, 4) << int(TDir::NorthEast);
    // GATO over itself would run East: the best in W and S shares its O.
    QTest::newRow("overlap only in allowed directions")
        << "O,S" << "GATO" << int(TDir::West) << 1 << 1 << true << QPoint(6, 2) << int(TDir::South);
}

// The rows hold for every path of the scan.
void TestGenerator::scanOrderAndTieBreaking()
{
    QFETCH(QString, directions);
    QFETCH(QString, word);
    QFETCH(int, d0);
    QFETCH(int, x0);
    QFETCH(int, y0);
    QFETCH(bool, withGato);
    QFETCH(QPoint, start);
    QFETCH(int, dir);
    DirectionSet allowed;
    QVERIFY(DirectionSet::parse(directions, allowed));
    QList<int> ordinals;
    for (int o = 0; o < DirectionCount; ++o)
        if (allowed.contains(TDir(o)))
            ordinals.append(o);
    for (PlacementScan::Path path : scanPaths()) {
        if (!PlacementScan::available(path))
            continue;
        Board board = blankBoard(10, 10);
        if (withGato)
            putWord(board, QStringLiteral("GATO"), 3, 5, TDir::East);
        ScriptedRandom random;
        random.queue = {int(ordinals.indexOf(d0)), x0 - 1, y0 - 1};
        WordSearchGenerator gen(board, random);
        gen.setScanPath(path);
        gen.setDirections(allowed);
        QVERIFY2(gen.WS_CanPlace(word, int(word.size()), false), pathName(path));
        QCOMPARE(random.bounds, (QList<int>{int(ordinals.size()), 10, 10}));
        int dx = 0;
        int dy = 0;
        PuzzleChecker::step(TDir(dir), dx, dy);
        QVERIFY2(PuzzleChecker::read(board, start.x(), start.y(), dx, dy, int(word.size())) == word, pathName(path));
    }
}

void TestGenerator::placementMatchesPlainExhaustiveScan_data()
{
    QTest::addColumn<double>("density");
    QTest::addColumn<QString>("alphabet");
    QTest::newRow("sparse board") << 0.1 << QStringLiteral("ABC");
    QTest::newRow("half full") << 0.5 << QStringLiteral("ABC");
    QTest::newRow("nearly full") << 0.9 << QStringLiteral("ABC");
    // Ł (U+0141) shares its low byte with A (U+0041).
    QTest::newRow("letters sharing a low byte") << 0.5 << QStringLiteral("AŁĀ");
}

// Lays random words on random boards of a three-letter alphabet, where
// overlaps, conflicts and ties are frequent, and compares the place chosen
// with a plain walk over every cell and direction in scan order. A word that
// would read a second time at that place is left out.
void TestGenerator::placementMatchesPlainExhaustiveScan()
{
    QFETCH(double, density);
    QFETCH(QString, alphabet);
    Random dice(1234);
    for (int trial = 0; trial < 400; ++trial) {
        const int h = 10 + dice.below(11);
        const int v = 10 + dice.below(11);
        Board board = blankBoard(h, v);
        for (int c = 1; c <= h; ++c)
            for (int r = 1; r <= v; ++r)
                if (dice.below(1000) < density * 1000)
                    board.at(c, r).ch = alphabet[dice.below(3)];
        QString word;
        const int len = 2 + dice.below(9);
        for (int i = 0; i < len; ++i)
            word.append(alphabet[dice.below(3)]);
        const int startIndex = dice.below(17);
        const int d0 = ordinal(WordSearchGenerator::WS_StartDirections[startIndex]);
        const int x0 = 1 + dice.below(h);
        const int y0 = 1 + dice.below(v);

        QPoint best;
        int bd = 0;
        plainBestPlace(board, word, x0, y0, d0, DirectionSet(), best, bd);
        const int bx = best.x();
        const int by = best.y();
        // At the best place the word must read only there; otherwise it is left out.
        bool readsOnce = false;
        if (bx > 0) {
            Board laid = board;
            int dx = 0;
            int dy = 0;
            PuzzleChecker::step(TDir(bd), dx, dy);
            for (int k = 0; k < len; ++k)
                laid.at(bx + k * dx, by + k * dy).ch = word[k];
            readsOnce = PuzzleChecker::readings(laid, word) == 1;
        }
        // The generator records where the listed word went (its decoys and filler follow).
        ScriptedRandom random;
        random.queue = {startIndex, x0 - 1, y0 - 1};
        WordSearchGenerator gen(board, random);
        const GeneratedPuzzle p = gen.WS_CreateWordFind({word}, GeneratorSettings{1, 20, 1});
        const QString ctx = QStringLiteral("trial %1 word %2 at %3,%4 d0 %5").arg(trial).arg(word).arg(x0).arg(y0).arg(d0);
        QVERIFY2(p.wordcount() == (readsOnce ? 1 : 0), qPrintable(ctx));
        if (readsOnce) {
            QVERIFY2(p.usedwords[0].start == QPoint(bx, by), qPrintable(ctx));
            QVERIFY2(ordinal(p.usedwords[0].direction) == bd, qPrintable(ctx));
        }
    }
}

void TestGenerator::everyScanPathMatchesPlainScan_data()
{
    QTest::addColumn<int>("path");
    for (PlacementScan::Path path : scanPaths())
        if (path != PlacementScan::Path::Plain)
            QTest::addRow("%s", pathName(path)) << int(path);
}

// Each path of the scan finds the place of the plain walk on random boards
// of a three-letter alphabet, with random sets of directions: mostly of the
// window's sizes, and from 1 x 1 to the largest, which take blocks of every
// width and several blocks.
void TestGenerator::everyScanPathMatchesPlainScan()
{
    QFETCH(int, path);
    if (!PlacementScan::available(PlacementScan::Path(path)))
        QSKIP("This processor lacks the instructions of the path.");
    PlacementScan scan;
    scan.setPath(PlacementScan::Path(path));
    const QString alphabet = QStringLiteral("ABC");
    Random dice(4321);
    for (int trial = 0; trial < 600; ++trial) {
        const bool anySize = trial % 3 == 0;
        const int h = anySize ? 1 + dice.below(WordSearchGenerator::MaxColumns) : 10 + dice.below(11);
        const int v = anySize ? 1 + dice.below(WordSearchGenerator::MaxRows) : 10 + dice.below(11);
        Board board = blankBoard(h, v);
        const int density = dice.below(10);
        for (int c = 1; c <= h; ++c)
            for (int r = 1; r <= v; ++r)
                if (dice.below(10) < density)
                    board.at(c, r).ch = alphabet[dice.below(3)];
        QString word;
        const int len = 1 + dice.below(std::min(std::max(h, v), 12));
        for (int i = 0; i < len; ++i)
            word.append(alphabet[dice.below(3)]);
        const int d0 = dice.below(8);
        const int x0 = 1 + dice.below(h);
        const int y0 = 1 + dice.below(v);
        const DirectionSet allowed = randomDirections(dice);
        QPoint start;
        int dir = 0;
        plainBestPlace(board, word, x0, y0, d0, allowed, start, dir);

        BoardBits bits;
        bits.read(board);
        const PlacementScan::Place place
            = scan.find(board, bits, word.constData(), len, bits.bitOf(x0, y0), TDir(d0), allowed);
        const QString ctx = QStringLiteral("trial %1: %2 on %3 x %4 from %5,%6 d0 %7 in %8")
                                .arg(trial).arg(word).arg(h).arg(v).arg(x0).arg(y0).arg(d0).arg(allowed.displayName());
        if (start.isNull()) {
            QVERIFY2(place.bit < 0, qPrintable(ctx));
        } else {
            QVERIFY2(place.bit >= 0, qPrintable(ctx));
            QCOMPARE(bits.cellOf(place.bit), start);
            QCOMPARE(ordinal(place.dir), dir);
            QVERIFY2(allowed.contains(place.dir), qPrintable(ctx));
        }
    }
}

void TestGenerator::everyScanPathMakesThePlainPuzzles_data()
{
    QTest::addColumn<int>("path");
    for (PlacementScan::Path path : scanPaths())
        if (path != PlacementScan::Path::Plain)
            QTest::addRow("%s", pathName(path)) << int(path);
}

// Whole puzzles, decoys and filler included, of each path and of the plain
// walk, for seeds of every board size and of random sets of directions.
void TestGenerator::everyScanPathMakesThePlainPuzzles()
{
    QFETCH(int, path);
    if (!PlacementScan::available(PlacementScan::Path(path)))
        QSKIP("This processor lacks the instructions of the path.");
    Random dice(99);
    for (quint64 seed = 1; seed <= 150; ++seed) {
        const int h = 10 + dice.below(11);
        const int v = 10 + dice.below(11);
        const GeneratorSettings settings(3, 18, 1 + dice.below(60), randomDirections(dice));
        auto make = [&](PlacementScan::Path p) {
            Board board = blankBoard(h, v);
            Random random(seed);
            WordSearchGenerator gen(board, random);
            gen.setScanPath(p);
            const GeneratedPuzzle puzzle = gen.WS_CreateWordFind(Animals, settings);
            QStringList text = boardRows(board);
            text << puzzle.wordList << puzzle.solutionLines << puzzle.placementLines;
            return text;
        };
        QCOMPARE(make(PlacementScan::Path(path)), make(PlacementScan::Path::Plain));
    }
}

void TestGenerator::recordedWordDrawsFromStartDirectionTable()
{
    const QList<TDir> expected{TDir::East,      TDir::South,     TDir::North,     TDir::North,     TDir::West,
                               TDir::West,      TDir::SouthEast, TDir::SouthEast, TDir::SouthWest, TDir::SouthWest,
                               TDir::NorthEast, TDir::NorthEast, TDir::NorthEast, TDir::NorthWest, TDir::NorthWest,
                               TDir::NorthWest, TDir::NorthWest};
    for (int i = 0; i < 17; ++i) {
        QCOMPARE(WordSearchGenerator::WS_StartDirections[i], expected[i]);
        // From the centre of an empty board the first direction drawn is taken.
        Board board = blankBoard(11, 11);
        ScriptedRandom random;
        random.queue = {i, 5, 5};
        WordSearchGenerator gen(board, random);
        QVERIFY(gen.WS_CanPlace(QStringLiteral("GATO"), 4, true));
        QCOMPARE(random.bounds.first(), 17);
        int dx = 0;
        int dy = 0;
        PuzzleChecker::step(expected[i], dx, dy);
        QCOMPARE(PuzzleChecker::read(board, 6, 6, dx, dy, 4), QStringLiteral("GATO"));
    }
}

void TestGenerator::wordThatFitsNowhereChangesNothing()
{
    Random random(3);
    // Eleven letters fit neither 10 columns nor 10 rows.
    Board small = blankBoard(10, 10);
    WordSearchGenerator gen(small, random);
    int calls = 0;
    gen.onPlaced = [&](int) { ++calls; };
    QVERIFY(!gen.WS_CanPlace(QStringLiteral("RINOCERONTE"), 11, true));
    QCOMPARE(calls, 0);
    for (int c = 0; c <= 11; ++c)
        for (int r = 0; r <= 11; ++r)
            QCOMPARE(small.ch(c, r), QChar(u' '));
    // Twenty letters: along a 20-cell side only, diagonally only on 20x20.
    const QString longest = QStringLiteral("DESGOVERNAMENTALIZAR");
    for (int i = 0; i < 10; ++i) {
        Board wide = blankBoard(20, 10);
        WordSearchGenerator g(wide, random);
        QVERIFY(g.WS_CanPlace(longest, 20, false));
        bool alongARow = false;
        for (int r = 1; r <= 10; ++r)
            alongARow = alongARow || PuzzleChecker::read(wide, 1, r, 1, 0, 20) == longest
                        || PuzzleChecker::read(wide, 20, r, -1, 0, 20) == longest;
        QVERIFY(alongARow);
    }
    Board square = blankBoard(19, 19);
    WordSearchGenerator g2(square, random);
    QVERIFY(!g2.WS_CanPlace(longest, 20, false));
}

void TestGenerator::decoyCountsByLength_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("minWordSize");
    QTest::addColumn<int>("layings");
    QTest::newRow("3 letters: laid again over itself") << "BOI" << 3 << 2;
    QTest::newRow("4 letters: one decoy") << "GATO" << 3 << 2;
    QTest::newRow("5 letters: one decoy") << "CABRA" << 3 << 2;
    QTest::newRow("6 letters: full and half") << "ABELHA" << 3 << 3;
    QTest::newRow("half below minimum is not laid") << "ABELHA" << 4 << 2;
    QTest::newRow("12 letters: full and half") << "RINOCERONTES" << 3 << 3;
}

void TestGenerator::decoyCountsByLength()
{
    QFETCH(QString, word);
    QFETCH(int, minWordSize);
    QFETCH(int, layings);
    Board board = blankBoard(20, 20);
    Random random(11);
    WordSearchGenerator gen(board, random);
    int calls = 0;
    gen.onPlaced = [&](int count) {
        ++calls;
        QCOMPARE(count, 1);
    };
    const GeneratedPuzzle p = gen.WS_CreateWordFind({word}, GeneratorSettings{minWordSize, 18, 30});
    QCOMPARE(p.wordcount(), 1);
    QCOMPARE(calls, layings);
    QCOMPARE(p.wordList.size(), 1);
    QCOMPARE(p.solutionLines.size(), 1);
}

void TestGenerator::fillerWalksColumnsAndWeights_data()
{
    // A word of three characters is recorded East from (1,1) and laid again
    // over itself as its decoy; the filler's draws (g - 1) then repeat
    // `draws`, and the blank cells, column by column, must take `letters`
    // in turn, each draw below `bound`, the sum of the weights.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("bound");
    // Weights 1 each: g = 1 gives A and g = 3 gives C; without B the filler
    // never spells ABC a second time.
    QTest::newRow("weights walked by code") << "ABC" << QList<int>{0, 2} << "AC" << 3;
    // The hyphen (code 45) and É (201) are drawn like any letter; Ł (321)
    // lies above 255 and takes no weight.
    QTest::newRow("hyphen and accented letter, none above 255") << "É-Ł" << QList<int>{1, 0} << "É-" << 2;
    // No word: A to Z with equal weights, all of them drawn in turn.
    QList<int> alphabet;
    for (int i = 0; i < 26; ++i)
        alphabet.append(i);
    QTest::newRow("no word: the whole of A to Z") << "" << alphabet << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 26;
}

void TestGenerator::fillerWalksColumnsAndWeights()
{
    QFETCH(QString, word);
    QFETCH(QList<int>, draws);
    QFETCH(QString, letters);
    QFETCH(int, bound);
    Board board = blankBoard(10, 10);
    ScriptedRandom random;
    if (!word.isEmpty()) {
        // Recording draw (direction index 0 = East, column 1, row 1); the
        // 3-letter decoy is the word itself: direction ordinal, column, row.
        random.queue = {0, 0, 0, 3, 0, 0};
    }
    const int placementDraws = int(random.queue.size());
    const int fillerCells = 100 - int(word.size());
    for (int i = 0; i < fillerCells; ++i)
        random.queue.append(draws[i % draws.size()]);
    WordSearchGenerator gen(board, random);
    const GeneratedPuzzle p = gen.WS_CreateWordFind(word.isEmpty() ? QStringList() : QStringList{word},
                                                     GeneratorSettings{3, 18, 30});
    QCOMPARE(p.wordcount(), word.isEmpty() ? 0 : 1);
    if (!word.isEmpty())
        QCOMPARE(PuzzleChecker::read(board, 1, 1, 1, 0, 3), word);
    int i = 0;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) {
            if (r == 1 && c <= word.size())
                continue;
            QVERIFY2(board.ch(c, r) == letters[i % letters.size()],
                     qPrintable(QStringLiteral("cell %1,%2").arg(c).arg(r)));
            ++i;
        }
    }
    QVERIFY(random.queue.isEmpty());
    QCOMPARE(random.bounds.size(), placementDraws + fillerCells);
    for (int k = placementDraws; k < random.bounds.size(); ++k)
        QCOMPARE(random.bounds[k], bound);
}

// Seeded: with no word placed, every letter of A to Z turns up on a 20 x 20
// board, in shares near 1 in 26, and nothing else does.
void TestGenerator::noWordMeansUniformLetters()
{
    Board board = blankBoard(20, 20);
    Random random(5);
    WordSearchGenerator gen(board, random);
    // Minimum above maximum: nothing is placed; filler from A..Z.
    const GeneratedPuzzle p = gen.WS_CreateWordFind(Animals, GeneratorSettings{10, 6, 30});
    QCOMPARE(p.wordcount(), 0);
    QVERIFY(p.wordList.isEmpty() && p.solutionLines.isEmpty() && p.placementLines.isEmpty());
    QMap<QChar, int> seen;
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 20; ++r) {
            const QChar ch = board.ch(c, r);
            QVERIFY(ch >= u'A' && ch <= u'Z');
            ++seen[ch];
        }
    QCOMPARE(seen.size(), 26);
    // 400 draws: about 15 of each letter; a letter drawn under 4 or over 32
    // times would be far outside the spread of a uniform draw.
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        QVERIFY2(it.value() >= 4 && it.value() <= 32, qPrintable(QString(it.key())));
}

void TestGenerator::limitEndsFirstPass()
{
    Board board = blankBoard(20, 20);
    Random random(9);
    WordSearchGenerator gen(board, random);
    const GeneratedPuzzle p = gen.WS_CreateWordFind(Animals, GeneratorSettings{3, 18, 7});
    QCOMPARE(p.wordcount(), 7);
    // The first seven listed words that fit are the ones placed (an empty-ish 20x20 board fits them all).
    QStringList expected = Animals.mid(0, 7);
    WordCollator::instance().sort(expected);
    QCOMPARE(p.wordList, expected);
}

void TestGenerator::wordsThatWouldReadTwiceAreLeftOut_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<QStringList>("expected");
    // A word inside a recorded word would read inside it, and again wherever it is laid.
    QTest::newRow("inside a recorded word") << QStringList{"ALPACA", "PACA"} << 10 << 10 << QStringList{"ALPACA"};
    QTest::newRow("holds a recorded word") << QStringList{"PACA", "ALPACA"} << 10 << 10 << QStringList{"PACA"};
    QTest::newRow("inside a recorded word read backwards")
        << QStringList{"AMOR", "ROMA"} << 10 << 10 << QStringList{"AMOR"};
    QTest::newRow("repeated entry") << QStringList{"SAMOA", "SAMOA"} << 10 << 10 << QStringList{"SAMOA"};
    QTest::newRow("unrelated words both placed")
        << QStringList{"GAIO", "LOBO"} << 10 << 10 << QStringList{"GAIO", "LOBO"};
    // On two rows of five the filler cells beside OVO often spell OVOVO.
    QTest::newRow("filler completes a short word") << QStringList{"OVO", "ASA"} << 5 << 2 << QStringList{"ASA", "OVO"};
}

void TestGenerator::wordsThatWouldReadTwiceAreLeftOut()
{
    QFETCH(QStringList, words);
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(QStringList, expected);
    for (quint64 seed = 1; seed <= 200; ++seed) {
        Board board = blankBoard(h, v);
        Random random(seed);
        WordSearchGenerator gen(board, random);
        const GeneratedPuzzle p = gen.WS_CreateWordFind(words, GeneratorSettings{3, 18, 30});
        const QString ctx = QStringLiteral("seed %1: ").arg(seed);
        QVERIFY2(p.wordList == expected, qPrintable(ctx + p.wordList.join(u' ')));
        const QString once = PuzzleChecker::checkExactlyOneReading(board, p.wordList);
        QVERIFY2(once.isEmpty(), qPrintable(ctx + once));
        QVERIFY2(PuzzleChecker::checkPlacements(board, p.usedwords).isEmpty(), qPrintable(ctx));
    }
}

void TestGenerator::layingThatMakesASecondReadingIsRefused_data()
{
    // GATO is recorded first, East from (1,1) on a 10x10 board; then the
    // letters of earlier layings are written, and a word or decoy is laid
    // from scripted draws (start direction, column - 1, row - 1).
    QTest::addColumn<bool>("gatoFirst");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<bool>("laid");
    QTest::addColumn<QString>("directions"); // those of the word laid last
    // PAOZ's only best place writes O below G, A, T, so GATO reads down there.
    QTest::newRow("decoy completes a listed word")
        << true << QStringList{"GAT,7,3,S", "PA,5,6,E"} << "PAOZ" << false << QList<int>{3, 0, 0} << false << "dificil";
    QTest::newRow("decoy next to it completes nothing")
        << true << QStringList{"GAT,7,3,S", "PA,5,6,E"} << "PAUZ" << false << QList<int>{3, 0, 0} << true << "dificil";
    QTest::newRow("listed word completes a recorded word")
        << true << QStringList{"GAT,7,3,S", "Z,6,6,E"} << "ZOO" << true << QList<int>{0, 5, 5} << false << "dificil";
    // Laid over letters that already spell it twice, it changes no cell.
    QTest::newRow("listed word already reads twice")
        << false << QStringList{"GATO,1,5,E", "GATO,1,8,E"} << "GATO" << true << QList<int>{0, 0, 0} << false << "dificil";
    QTest::newRow("listed word already reads once")
        << false << QStringList{"GATO,1,5,E"} << "GATO" << true << QList<int>{0, 0, 0} << true << "dificil";
    // OTAG spells GATO read West from (4,5); with East the only direction the
    // word goes East from there, writing new cells, while the copy that
    // reads West passes through none of them.
    QTest::newRow("copy in a direction left out")
        << false << QStringList{"OTAG,1,5,E"} << "GATO" << true << QList<int>{0, 0, 0} << false << "E";
}

void TestGenerator::layingThatMakesASecondReadingIsRefused()
{
    QFETCH(bool, gatoFirst);
    QFETCH(QStringList, letters);
    QFETCH(QString, word);
    QFETCH(bool, recording);
    QFETCH(QList<int>, draws);
    QFETCH(bool, laid);
    QFETCH(QString, directions);
    Board board = blankBoard(10, 10);
    ScriptedRandom random;
    random.queue = {0, 0, 0};
    WordSearchGenerator gen(board, random);
    if (gatoFirst) {
        QVERIFY(gen.WS_CanPlace(QStringLiteral("GATO"), 4, true));
        QCOMPARE(PuzzleChecker::read(board, 1, 1, 1, 0, 4), QStringLiteral("GATO"));
    } else {
        random.queue.clear();
    }
    for (const QString &l : letters) {
        const QStringList f = l.split(u',');
        TDir d = TDir::East;
        QVERIFY(directionFromAbbreviation(f[3], d));
        putWord(board, f[0], f[1].toInt(), f[2].toInt(), d);
    }
    const Board before = board;
    const int gatoBefore = PuzzleChecker::readings(board, QStringLiteral("GATO"));
    DirectionSet allowed;
    QVERIFY(DirectionSet::parse(directions, allowed));
    gen.setDirections(allowed);
    random.queue = draws;
    int placed = 0;
    gen.onPlaced = [&](int) { ++placed; };
    QCOMPARE(gen.WS_CanPlace(word, int(word.size()), recording), laid);
    QCOMPARE(placed, laid ? 1 : 0);
    if (!laid) {
        for (int c = 0; c <= 11; ++c)
            for (int r = 0; r <= 11; ++r)
                QCOMPARE(board.ch(c, r), before.ch(c, r));
    }
    QCOMPARE(PuzzleChecker::readings(board, QStringLiteral("GATO")), gatoBefore);
    if (laid)
        QCOMPARE(PuzzleChecker::readings(board, word), 1);
}

void TestGenerator::lettersSharingALowByteAreToldApart_data()
{
    // The second-reading checks sort letters by their low byte first; these
    // lists of letter strings (not words) put different letters on one byte.
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("maxWordSize");
    // A and Ł, C and Ń, E and Ņ share a low byte.
    QTest::newRow("letters of A to Z and beyond")
        << QStringList{QStringLiteral("AŁA"), QStringLiteral("ŁAŁ"), QStringLiteral("CŃC"), QStringLiteral("ŃCA"), QStringLiteral("AŃŁ"), QStringLiteral("ŁCŃ"), QStringLiteral("EŅE"), QStringLiteral("ŅAE")}
        << 6 << 4;
    // Ġ shares the blank's low byte, ā the byte that marks a word's end.
    QTest::newRow("blank and word end bytes")
        << QStringList{QStringLiteral("ĠAĠ"), QStringLiteral("AāB"), QStringLiteral("BĠā"), QStringLiteral("āAĠB"), QStringLiteral("ĠBA"), QStringLiteral("āĠā")} << 6 << 4;
    // Four strings of sixteen letters use up every byte the checks tell
    // apart; the short strings after them share one.
    QStringList many;
    for (int j = 0; j < 4; ++j) {
        QString w;
        for (int i = 0; i < 16; ++i)
            w.append(QChar(char16_t(0x100 + 16 * j + i)));
        many.append(w);
    }
    many << QStringLiteral("ŁŃŁ") << QStringLiteral("ŃŁŅ") << QStringLiteral("ŅŃŁŃ") << QStringLiteral("ACA") << QStringLiteral("ŁAC") << QStringLiteral("CEŅ");
    QTest::newRow("more bytes than the checks tell apart") << many << 16 << 16;
}

void TestGenerator::lettersSharingALowByteAreToldApart()
{
    QFETCH(QStringList, words);
    QFETCH(int, size);
    QFETCH(int, maxWordSize);
    for (quint64 seed = 1; seed <= 300; ++seed) {
        Board board = blankBoard(size, size);
        Random random(seed);
        WordSearchGenerator gen(board, random);
        const GeneratedPuzzle p = gen.WS_CreateWordFind(words, GeneratorSettings{3, maxWordSize, 60});
        const QString ctx = QStringLiteral("seed %1: ").arg(seed);
        QVERIFY2(p.wordcount() > 1, qPrintable(ctx));
        const QString once = PuzzleChecker::checkExactlyOneReading(board, p.wordList);
        QVERIFY2(once.isEmpty(), qPrintable(ctx + once));
        QVERIFY2(PuzzleChecker::checkPlacements(board, p.usedwords).isEmpty(), qPrintable(ctx));
    }
}

void TestGenerator::directionSetParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("name"); // displayName of the set read
    QTest::newRow("facil") << "facil" << true << "Fácil";
    QTest::newRow("Fácil") << "Fácil" << true << "Fácil";
    QTest::newRow("FÁCIL") << "FÁCIL" << true << "Fácil";
    QTest::newRow("medio") << "medio" << true << "Médio";
    QTest::newRow("Médio") << "Médio" << true << "Médio";
    QTest::newRow("dificil") << "dificil" << true << "Difícil";
    QTest::newRow("DIFÍCIL with blanks") << "  DIFÍCIL " << true << "Difícil";
    QTest::newRow("list of a preset") << "S,E" << true << "Fácil";
    QTest::newRow("all eight listed") << "NE,SE,SO,NO,E,S,N,O" << true << "Difícil";
    QTest::newRow("free list") << "E,S,SE" << true << "S,E,SE";
    QTest::newRow("first and last") << "O,NE" << true << "O,NE";
    QTest::newRow("one direction") << "NO" << true << "NO";
    QTest::newRow("lower case and blanks") << "e, s ,ne" << true << "S,E,NE";
    QTest::newRow("repeated item") << "E,E" << true << "E";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("blank") << "   " << false << "";
    QTest::newRow("empty item") << "E,,S" << false << "";
    QTest::newRow("trailing comma") << "E," << false << "";
    QTest::newRow("English abbreviation") << "W" << false << "";
    QTest::newRow("English name") << "easy" << false << "";
    QTest::newRow("unknown item in a list") << "E,X" << false << "";
    QTest::newRow("preset in a list") << "facil,E" << false << "";
    QTest::newRow("semicolons") << "E;S" << false << "";
    QTest::newRow("preset name cut short") << "fac" << false << "";
}

// Command-line values: a preset name in any case, with or without accents,
// or a list of the program's abbreviations; anything else is refused with a
// message in Portuguese and the set is left as it was.
void TestGenerator::directionSetParsing()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, name);
    DirectionSet set = DirectionSet::medio();
    QString error;
    QCOMPARE(DirectionSet::parse(text, set, &error), ok);
    if (ok) {
        QCOMPARE(set.displayName(), name);
        QVERIFY(error.isEmpty());
        // The name of a free set reads back as the same set.
        DirectionSet again = DirectionSet::none();
        QVERIFY(DirectionSet::parse(set.displayName(), again));
        QCOMPARE(again, set);
    } else {
        QCOMPARE(set, DirectionSet::medio());
        QVERIFY2(error.startsWith(QStringLiteral("Direções inválidas: \"") + text + u'"'), qPrintable(error));
    }
}

void TestGenerator::startDirectionsCutToTheAllowed_data()
{
    QTest::addColumn<QString>("directions");
    QTest::addColumn<QList<int>>("table"); // the start table cut to them
    QTest::newRow("Fácil") << "facil" << QList<int>{int(TDir::East), int(TDir::South)};
    QTest::newRow("Médio") << "medio"
                           << QList<int>{int(TDir::East), int(TDir::South), int(TDir::SouthEast), int(TDir::SouthEast),
                                         int(TDir::NorthEast), int(TDir::NorthEast), int(TDir::NorthEast)};
    QTest::newRow("O,NO") << "O,NO"
                          << QList<int>{int(TDir::West), int(TDir::West), int(TDir::NorthWest), int(TDir::NorthWest),
                                        int(TDir::NorthWest), int(TDir::NorthWest)};
}

// A recorded word's first direction is drawn from the start table without
// the directions left out, each entry keeping its weight.
void TestGenerator::startDirectionsCutToTheAllowed()
{
    QFETCH(QString, directions);
    QFETCH(QList<int>, table);
    DirectionSet allowed;
    QVERIFY(DirectionSet::parse(directions, allowed));
    for (int i = 0; i < table.size(); ++i) {
        Board board = blankBoard(11, 11);
        ScriptedRandom random;
        random.queue = {i, 5, 5};
        WordSearchGenerator gen(board, random);
        gen.setDirections(allowed);
        QVERIFY(gen.WS_CanPlace(QStringLiteral("GATO"), 4, true));
        QCOMPARE(random.bounds.first(), int(table.size()));
        int dx = 0;
        int dy = 0;
        PuzzleChecker::step(TDir(table[i]), dx, dy);
        QCOMPARE(PuzzleChecker::read(board, 6, 6, dx, dy, 4), QStringLiteral("GATO"));
    }
}

void TestGenerator::wordsAndDecoysRunInAllowedDirections_data()
{
    QTest::addColumn<QString>("directions");
    QTest::newRow("Difícil") << "dificil";
    QTest::newRow("Fácil") << "facil";
    QTest::newRow("Médio") << "medio";
    QTest::newRow("N") << "N";
    QTest::newRow("O,SO,NE") << "O,SO,NE";
}

// Every listed word runs in an allowed direction. A lone ELEFANTE is laid
// with its two decoys: ELEFANT with another last letter, then its half ELEF
// with another last letter, ELE followed by anything but F. The word itself
// holds neither near miss (its ELE is followed by F, and read backwards by
// nothing); each decoy is the one near miss that reads over every cell its
// laying wrote, and runs in an allowed direction.
void TestGenerator::wordsAndDecoysRunInAllowedDirections()
{
    QFETCH(QString, directions);
    DirectionSet allowed;
    QVERIFY(DirectionSet::parse(directions, allowed));
    for (quint64 seed = 1; seed <= 30; ++seed) {
        Board board = blankBoard(20, 20);
        Random random(seed);
        QStringList words = Animals;
        WordListPreparation::scramblewords(words, random);
        WordSearchGenerator gen(board, random);
        const GeneratedPuzzle p = gen.WS_CreateWordFind(words, GeneratorSettings(3, 18, 30, allowed));
        QVERIFY(p.wordcount() > 0);
        for (const TUsed &u : p.usedwords)
            QVERIFY2(allowed.contains(u.direction), qPrintable(QStringLiteral("seed %1: ").arg(seed) + u.word));
    }

    const QString word = QStringLiteral("ELEFANTE");
    QStringList fulls;
    QStringList halves;
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        if (c != u'E')
            fulls << QStringLiteral("ELEFANT") + QChar(c);
        if (c != u'F')
            halves << QStringLiteral("ELE") + QChar(c);
    }
    Board alone = blankBoard(20, 20);
    putWord(alone, word, 3, 3, TDir::East);
    for (const QString &miss : fulls + halves)
        QCOMPARE(PuzzleChecker::occurrences(alone, miss), 0);
    for (quint64 seed = 1; seed <= 40; ++seed) {
        Board board = blankBoard(20, 20);
        Random random(seed);
        WordSearchGenerator gen(board, random);
        QList<Board> layings{board};
        gen.onPlaced = [&](int) { layings.append(board); };
        const GeneratedPuzzle p = gen.WS_CreateWordFind({word}, GeneratorSettings(3, 18, 30, allowed));
        const QString ctx = QStringLiteral("seed %1: ").arg(seed);
        QCOMPARE(p.wordcount(), 1);
        QVERIFY2(allowed.contains(p.usedwords[0].direction), qPrintable(ctx));
        // The word, its decoy and the decoy of its half, in this order.
        QCOMPARE(layings.size(), 4);
        for (int k : {2, 3}) {
            const QList<QPoint> changed = changedCells(layings[k - 1], layings[k]);
            QVERIFY2(!changed.isEmpty(), qPrintable(ctx));
            // The near misses read on the board as the laying leaves it over
            // every cell it wrote: the laying itself.
            int found = 0;
            for (const QString &miss : k == 2 ? fulls : halves)
                for (int d = 0; d < DirectionCount; ++d)
                    for (const QPoint &start : readingsOver(layings[k], miss, TDir(d), changed)) {
                        QVERIFY2(allowed.contains(TDir(d)), qPrintable(ctx + miss + QStringLiteral(" from %1,%2 runs ")
                                                                          .arg(start.x()).arg(start.y())
                                                                      + directionAbbreviation(TDir(d))));
                        ++found;
                    }
            QVERIFY2(found == 1, qPrintable(ctx + QStringLiteral("laying %1 read %2 times").arg(k).arg(found)));
        }
    }
}

// The finished board is searched once more on its own: a listed word that
// the searches along the way missed reading twice (a copy planted here in
// blank cells after the last laying, which no filler cell is part of) is
// left out of the puzzle, and every word left reads once.
void TestGenerator::finishedPuzzleCheckLeavesOutAWordReadTwice()
{
    const QStringList words{QStringLiteral("GATO"), QStringLiteral("LOBO")};
    auto make = [&](Board &board, const std::function<void(int)> &onPlaced) {
        Random random(7);
        WordSearchGenerator gen(board, random);
        gen.onPlaced = onPlaced;
        return gen.WS_CreateWordFind(words, GeneratorSettings{3, 18, 30});
    };
    // Two words and their two decoys: four layings, the last one the last
    // placement of the generation.
    Board plain = blankBoard(12, 12);
    int layings = 0;
    Board beforeFill = plain;
    const GeneratedPuzzle first = make(plain, [&](int) {
        ++layings;
        beforeFill = plain;
    });
    QCOMPARE(layings, 4);
    QCOMPARE(first.wordList, words);
    // A row of four blank cells before the filler.
    QPoint at;
    for (int r = 1; r <= 12 && at.isNull(); ++r)
        for (int c = 1; c + 3 <= 12 && at.isNull(); ++c)
            if (PuzzleChecker::read(beforeFill, c, r, 1, 0, 4) == QStringLiteral("    "))
                at = QPoint(c, r);
    QVERIFY(!at.isNull());

    Board planted = blankBoard(12, 12);
    int calls = 0;
    const GeneratedPuzzle p = make(planted, [&](int) {
        if (++calls == layings)
            putWord(planted, QStringLiteral("GATO"), at.x(), at.y(), TDir::East);
    });
    QCOMPARE(PuzzleChecker::readings(planted, QStringLiteral("GATO")), 2);
    QCOMPARE(p.wordList, QStringList{QStringLiteral("LOBO")});
    QCOMPARE(p.wordcount(), 1);
    QCOMPARE(p.solutionLines.size(), 1);
    QVERIFY(p.solutionLines[0].startsWith(QStringLiteral("LOBO (")));
    QCOMPARE(p.placementLines.size(), 1);
    QVERIFY(p.placementLines[0].startsWith(QStringLiteral("LOBO,")));
    QVERIFY(PuzzleChecker::checkExactlyOneReading(planted, p.wordList).isEmpty());
    QVERIFY(PuzzleChecker::checkPlacements(planted, p.usedwords).isEmpty());
}

void TestGenerator::boardSearchCountsReadings_data()
{
    // Letters written on a blank 10x10 board ("WORD,column,row,direction"),
    // and the number of sets of cells that read the word.
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("expected");
    const QStringList starts{"7,5", "5,4", "5,7", "4,5", "7,7", "7,3", "3,3", "4,7"};
    for (int d = 0; d < DirectionCount; ++d)
        QTest::addRow("once towards %s", qPrintable(directionAbbreviation(TDir(d))))
            << QStringList{QStringLiteral("GATO,") + starts[d] + u',' + directionAbbreviation(TDir(d))} << "GATO" << 1;
    QTest::newRow("along the edges") << QStringList{"GATO,7,10,E", "GATO,1,4,N"} << "GATO" << 2;
    QTest::newRow("corner to corner") << QStringList{"ABCDEFGHIJ,10,10,NO"} << "ABCDEFGHIJ" << 1;
    QTest::newRow("twice") << QStringList{"GATO,1,1,E", "GATO,9,9,NO"} << "GATO" << 2;
    QTest::newRow("inside a longer word") << QStringList{"GATOS,2,2,S"} << "GATO" << 1;
    QTest::newRow("absent") << QStringList{"GATA,2,2,S"} << "GATO" << 0;
    QTest::newRow("palindrome once") << QStringList{"RADAR,3,3,SE"} << "RADAR" << 1;
    QTest::newRow("palindrome twice") << QStringList{"OVO,1,1,E", "OVO,5,5,S"} << "OVO" << 2;
    QTest::newRow("one letter") << QStringList{"Z,4,4,E"} << "Z" << 1;
    QTest::newRow("one letter twice") << QStringList{"Z,4,4,E", "Z,8,2,E"} << "Z" << 2;
    QTest::newRow("letters sharing a low byte") << QStringList{QStringLiteral("ŁAŁ,2,2,E"), "AAA,2,5,E"} << "ŁAŁ" << 1;
}

// The plain search of a finished board, by itself.
void TestGenerator::boardSearchCountsReadings()
{
    QFETCH(QStringList, letters);
    QFETCH(QString, word);
    QFETCH(int, expected);
    Board board = blankBoard(10, 10);
    for (const QString &l : letters) {
        const QStringList f = l.split(u',');
        TDir d = TDir::East;
        QVERIFY(directionFromAbbreviation(f[3], d));
        putWord(board, f[0], f[1].toInt(), f[2].toInt(), d);
    }
    QCOMPARE(PuzzleChecker::readings(board, word), expected);
    QCOMPARE(BoardSearch(board).readings(word), expected);
    const std::vector<int> failing = BoardSearch(board).notReadOnce({QStringLiteral("Q"), word});
    // Q reads nowhere; the word is among those not read once unless it reads once.
    QCOMPARE(int(failing.size()), expected == 1 ? 1 : 2);
    QCOMPARE(failing.front(), 0);
}

void TestGenerator::fixedSeedsGiveTheFixtures_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"20x20-30-seed1", "20x20-60-seed2", "15x15-15-seed3", "10x10-20-seed4",
                             "13x17-40-short-seed5", "20x11-25-seed6", "12x10-20-facil-seed7", "16x12-25-medio-seed8"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each fixture under tests/fixtures is one puzzle as text: a first line of
// its settings, then the board's rows, the word list and the solution lines.
// The puzzle is made again from the word list of this file, shuffled with
// the seed as the window does, so that updates of the built-in word lists
// leave the fixtures alone. A fixture that no longer matches is shown line
// by line, and the text made now is written beside the test program, to be
// read and, for an intended change, copied over the fixture.
void TestGenerator::fixedSeedsGiveTheFixtures()
{
    QFETCH(QString, name);
    QFile file(QFINDTESTDATA(QStringLiteral("fixtures/") + name + QStringLiteral(".txt")));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(name));
    const QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!expected.isEmpty());
    // columns 20 rows 20 shortest 3 longest 18 words 30 directions dificil seed 1
    const QStringList settings = expected[0].split(u' ');
    QCOMPARE(settings.size(), 14);
    const int h = settings[1].toInt();
    const int v = settings[3].toInt();
    DirectionSet directions;
    QVERIFY(DirectionSet::parse(settings[11], directions));
    const GeneratorSettings generatorSettings(settings[5].toInt(), settings[7].toInt(), settings[9].toInt(), directions);
    Random random(settings[13].toULongLong());
    QStringList words = Animals;
    WordListPreparation::scramblewords(words, random);
    Board board = blankBoard(h, v);
    WordSearchGenerator gen(board, random);
    const GeneratedPuzzle p = gen.WS_CreateWordFind(words, generatorSettings);
    const QStringList actual = QStringList{expected[0], QStringLiteral("board")} + boardRows(board)
                               + QStringList{QStringLiteral("words")} + p.wordList
                               + QStringList{QStringLiteral("solutions")} + p.solutionLines;
    if (actual == expected)
        return;
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString want = expected.value(i, QStringLiteral("(none)"));
        const QString got = actual.value(i, QStringLiteral("(none)"));
        if (want != got)
            qWarning("line %d\n  fixture: %s\n  now:     %s", int(i + 1), qPrintable(want), qPrintable(got));
    }
    QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/fixtures-now"));
    QFile now(QCoreApplication::applicationDirPath() + QStringLiteral("/fixtures-now/") + name + QStringLiteral(".txt"));
    if (now.open(QIODevice::WriteOnly | QIODevice::Text))
        now.write((actual.join(u'\n') + u'\n').toUtf8());
    QFAIL(qPrintable(QStringLiteral("%1 differs from its fixture; the puzzle made now is in %2")
                         .arg(name, now.fileName())));
}

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
