/*
 * Builds small puzzles by hand, feeds them to SolutionTables and checks the two text tables and
 * the grid cells derived from them. Start positions are given as column and row counted from 1,
 * while the cells come back counted from 0. Each build starts from the whole word list, so the
 * tests also cover unused rows, a rebuild with fewer words and indexes outside the table.
 */
#include "engine/WordSearchGenerator.h"
#include "view/SolutionTables.h"

#include <QTest>

namespace {
// Fills the word, solution and placement lists in one pass, so index i means the same word in all
// of them. The lines come from the generator's own formatters, so the tables are tested on the
// text format it really writes.
GeneratedPuzzle puzzleOf(const QList<TUsed> &used)
{
    GeneratedPuzzle p;
    p.usedwords = used;
    for (const TUsed &u : used) {
        p.wordList.append(u.word);
        p.solutionLines.append(WordSearchGenerator::solutionLine(u.word, u.start, u.direction));
        p.placementLines.append(WordSearchGenerator::placementLine(u.word, u.start, u.direction));
    }
    return p;
}
} // namespace

class TestSolutionTables : public QObject
{
    Q_OBJECT
private slots:
    void rowsFollowWordList();
    void emptyPuzzleLeavesTablesEmpty();
    void placementCells_data();
    void placementCells();
};

void TestSolutionTables::rowsFollowWordList()
{
    // Word-list order, including a pair the line sort would swap and a word with a comma.
    const QList<TUsed> used{{"GATO,CÃO", {3, 4}, TDir::East},
                            {"PERA", {5, 3}, TDir::North},
                            {QStringLiteral("PÊRA"), {2, 7}, TDir::South},
                            {"ZEBRA", {12, 9}, TDir::NorthWest}};
    SolutionTables t;
    t.BuildSolutionTables(30, puzzleOf(used));
    // The table has the 30 rows asked for although there are four words; the rows after them stay
    // empty.
    QCOMPARE(t.sgSol().size(), 30);
    QCOMPARE(t.sgSol()[0], QStringLiteral("GATO,CÃO (C3,L4,E)"));
    QCOMPARE(t.sgSol()[1], QStringLiteral("PERA (C5,L3,N)"));
    QCOMPARE(t.sgSol()[2], QStringLiteral("PÊRA (C2,L7,S)"));
    // The solution line keeps the space after "NO", while the matching direction cell in sgx is
    // expected without it.
    QCOMPARE(t.sgSol()[3], QStringLiteral("ZEBRA (C12,L9,NO )"));
    QVERIFY(t.sgSol()[4].isEmpty());
    QCOMPARE(t.sgx().size(), 60);
    // The cells are word, column, row and direction, followed by a fifth that stays empty.
    QCOMPARE(t.sgx()[0], (QStringList{QStringLiteral("GATO,CÃO"), "3", "4", "E", ""}));
    QCOMPARE(t.sgx()[1], (QStringList{"PERA", "5", "3", "N", ""}));
    QCOMPARE(t.sgx()[2], (QStringList{QStringLiteral("PÊRA"), "2", "7", "S", ""}));
    QCOMPARE(t.sgx()[3], (QStringList{"ZEBRA", "12", "9", "NO", ""}));
    // An unused row is five empty strings, not an empty list.
    QCOMPARE(t.sgx()[4], QStringList(5));
    // A comma in the word does not shift the fields.
    QCOMPARE(t.placementCells(0).size(), 8);
    // The comma takes up a cell like any letter, hence eight cells for "GATO,CÃO". Its start of
    // column 3, row 4 becomes (2, 3) when counted from 0.
    QCOMPARE(t.placementCells(0).first(), QPoint(2, 3));

    // A rebuild replaces everything.
    t.BuildSolutionTables(5, puzzleOf({{"LOBO", {1, 1}, TDir::East}}));
    QCOMPARE(t.sgSol().size(), 5);
    // Row 1 held PERA in the first build, so this shows that leftovers are cleared.
    QCOMPARE(t.sgx()[1], QStringList(5));
}

void TestSolutionTables::emptyPuzzleLeavesTablesEmpty()
{
    SolutionTables t;
    t.BuildSolutionTables(12, puzzleOf({}));
    QCOMPARE(t.sgSol().size(), 12);
    for (const QStringList &row : t.sgx())
        QCOMPARE(row, QStringList(5));
    // Row 0 exists but holds no word, so it yields no cells.
    QVERIFY(t.placementCells(0).isEmpty());
}

void TestSolutionTables::placementCells_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QList<QPoint>>("cells");
    // Rows are numbered downwards, so north lowers y: from column 4, row 9 the five letters run
    // from (3, 8) up to (3, 4).
    QTest::newRow("north") << "LEBRE" << QPoint(4, 9) << int(TDir::North)
                           << QList<QPoint>{{3, 8}, {3, 7}, {3, 6}, {3, 5}, {3, 4}};
    QTest::newRow("south-west") << "RAT" << QPoint(10, 2) << int(TDir::SouthWest)
                                << QList<QPoint>{{9, 1}, {8, 2}, {7, 3}};
    // The last letter lands on (0, 0), the corner of the grid.
    QTest::newRow("north-west") << "GNU" << QPoint(3, 3) << int(TDir::NorthWest)
                                << QList<QPoint>{{2, 2}, {1, 1}, {0, 0}};
    QTest::newRow("east") << "BOI" << QPoint(1, 20) << int(TDir::East) << QList<QPoint>{{0, 19}, {1, 19}, {2, 19}};
}

void TestSolutionTables::placementCells()
{
    QFETCH(QString, word);
    QFETCH(QPoint, start);
    QFETCH(int, dir);
    QFETCH(QList<QPoint>, cells);
    SolutionTables t;
    t.BuildSolutionTables(30, puzzleOf({{word, start, TDir(dir)}}));
    QCOMPARE(t.placementCells(0), cells);
    // Three ways to have no word: a blank row, a negative index, and 60, which is one past the
    // last of the 60 sgx rows that a 30-row build gives.
    QVERIFY(t.placementCells(1).isEmpty());
    QVERIFY(t.placementCells(-1).isEmpty());
    QVERIFY(t.placementCells(60).isEmpty());
}

// Only strings and points are compared, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestSolutionTables)
#include "tst_solutiontables.moc"
