/*
 * Checks what happens to a theme's words between the raw entry and the sorted list: cleaning and
 * splitting entries, shuffling, packed storage, the longest-word setting, the built-in themes and
 * the collation order. Preparing and shuffling exist in two forms, one on plain string lists and
 * one on packed entries with row numbers, and tests feed both the same input and require the same
 * outcome. Scripted draws are used where the exact swaps matter, seeded ones where a whole list is
 * shuffled. The tests share no state, so each can run alone.
 */
#include "ScriptedRandom.h"
#include "support/CompactStringList.h"
#include "engine/WordCollator.h"
#include "themes/PreparedList.h"
#include "themes/ThemeCatalogue.h"
#include "themes/WordListPreparation.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

#include <algorithm>

class TestWordLists : public QObject
{
    Q_OBJECT
private slots:
    void prepareEntries_data();
    void prepareEntries();
    void trimOnlyControlAndBlank();
    void scrambleSwapsBelowK();
    void scrambleLeavesShortListsAlone();
    void scrambledRowsMoveAsWordsDo_data();
    void scrambledRowsMoveAsWordsDo();
    void compactListKeepsEntries_data();
    void compactListKeepsEntries();
    void compactListCopiesStayApart();
    void longestWordSetting_data();
    void longestWordSetting();
    void catalogueItemsAndKeys();
    void catalogueListsAreCompiledIn();
    void collatorOrder_data();
    void collatorOrder();
    void plainCapitalsOrderAsTheCollatorDoes();
};

void TestWordLists::prepareEntries_data()
{
    // An entry is a word, optionally followed by "=" and a clue. The "clues" column expects the
    // joined form, with "=" present even when there is no clue, and the "words" column the part
    // before it.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("clues");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("spaces removed") << QStringList{"BOA VISTA"} << QStringList{"BOAVISTA="} << QStringList{"BOAVISTA"};
    QTest::newRow("clue kept unchanged") << QStringList{QStringLiteral("GATO=ANIMAL DE ESTIMAÇÃO")}
                                         << QStringList{QStringLiteral("GATO=ANIMAL DE ESTIMAÇÃO")} << QStringList{"GATO"};
    // Blanks go and letters rise only before the "=": "ab c=x y" gives the word "ABC" and keeps
    // the clue "x y" as typed.
    QTest::newRow("ascii upper in word only") << QStringList{"ab c=x y"} << QStringList{"ABC=x y"} << QStringList{"ABC"};
    // The rule's first and last letters, and the characters just outside them.
    QTest::newRow("ascii upper from a to z only") << QStringList{"`az{@AZ["} << QStringList{"`AZ{@AZ[="}
                                                  << QStringList{"`AZ{@AZ["};
    QTest::newRow("accented lower stays") << QStringList{QStringLiteral("ça va")} << QStringList{QStringLiteral("çAVA=")}
                                          << QStringList{QStringLiteral("çAVA")};
    // The star is looked for after trimming, which is why "  *GATO" is dropped like "*COMENTARIO".
    QTest::newRow("empty, blank and starred dropped")
        << QStringList{"", "   ", "\t", "*COMENTARIO", "  *GATO", "LOBO"} << QStringList{"LOBO="} << QStringList{"LOBO"};
    // The entry itself is not empty, so it is kept although its word is. Code that reads the words
    // has to cope with an empty one.
    QTest::newRow("leading equals gives empty word") << QStringList{"=pista"} << QStringList{"=pista"} << QStringList{""};
    QTest::newRow("only first equals splits") << QStringList{"a=b=c"} << QStringList{"A=b=c"} << QStringList{"A"};
    // Inside a word only the ordinary blank is removed. A tab disappears at the ends of an entry
    // but stays in the middle.
    QTest::newRow("tab and no-break space stay inside")
        << QStringList{QStringLiteral("a\tb\u00A0c")} << QStringList{QStringLiteral("A\tB\u00A0C=")}
        << QStringList{QStringLiteral("A\tB\u00A0C")};
    QTest::newRow("order kept, repeats kept") << QStringList{"SAMOA", "PERU", "SAMOA"}
                                              << QStringList{"SAMOA=", "PERU=", "SAMOA="}
                                              << QStringList{"SAMOA", "PERU", "SAMOA"};
    QTest::newRow("comma stays in word") << QStringList{QStringLiteral("GATO,CÃO")} << QStringList{QStringLiteral("GATO,CÃO=")}
                                         << QStringList{QStringLiteral("GATO,CÃO")};
}

void TestWordLists::prepareEntries()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, clues);
    QFETCH(QStringList, words);
    const auto prepared = WordListPreparation::prepare(entries);
    QCOMPARE(prepared.WordsClues, clues);
    QCOMPARE(prepared.Words, words);

    // The packed path (rows of the entries, words made when read) agrees.
    const CompactStringList packed = CompactStringList::fromStringList(entries);
    qsizetype longest = -1;
    // Returns the numbers of the entries that are kept, in order, and reports the longest word
    // through its last argument. For "", "LOBO" that is the single row 1.
    const QList<quint32> rows = WordListPreparation::preparedRows(packed, false, longest);
    // The strings are put together from the packed entries and the row numbers, once with the clue
    // and once without it, and must equal what prepare() made.
    QCOMPARE(PreparedList(packed, rows, PreparedList::Part::WordAndClue).toStringList(), clues);
    QCOMPARE(PreparedList(packed, rows, PreparedList::Part::Word).toStringList(), words);
    // One overload takes the length, the other the words. Only the resulting settings are
    // compared, so lengths that the limits bring to the same value count as equal.
    QCOMPARE(WordListPreparation::longestWordSetting(longest), WordListPreparation::longestWordSetting(words));
}

void TestWordLists::trimOnlyControlAndBlank()
{
    // Control characters up to U+001F and the blank are trimmed at both ends, in any mixture.
    QCOMPARE(WordListPreparation::trimmed(QStringLiteral("\x01 \r\nGATO \x1f")), QStringLiteral("GATO"));
    // The no-break space and the em space stay. QString::trimmed() would remove them, so it cannot
    // take the place of this function.
    QCOMPARE(WordListPreparation::trimmed(QStringLiteral("\u00A0GATO\u2003")), QStringLiteral("\u00A0GATO\u2003"));
    QCOMPARE(WordListPreparation::trimmed(QString(QChar(0)) + QStringLiteral("GATO")), QStringLiteral("GATO"));
    // Only a to z are raised, so the accented letter stays small between capitals.
    QCOMPARE(WordListPreparation::asciiUpper(QStringLiteral("países")), QStringLiteral("PAíSES"));
}

void TestWordLists::scrambleSwapsBelowK()
{
    // k runs from the last index down to 2 and swaps with a draw below k.
    ScriptedRandom random;
    // The three draws handed out in turn. ScriptedRandom also records the bound of each request,
    // which shows how far k ran.
    random.queue = {0, 1, 0};
    QStringList words{"A", "B", "C", "D", "E"};
    WordListPreparation::scramblewords(words, random);
    QCOMPARE(random.bounds, (QList<int>{4, 3, 2}));
    // k=4 swaps with 0: E B C D A; k=3 with 1: E D C B A; k=2 with 0: C D E B A.
    QCOMPARE(words, (QStringList{"C", "D", "E", "B", "A"}));

    // With 500 entries and a fixed seed the order is bound to change in a repeatable way; sorting
    // it back proves that no entry was lost or doubled.
    Random seeded(7);
    QStringList many;
    for (int i = 0; i < 500; ++i)
        many.append(QString::number(i));
    QStringList shuffled = many;
    WordListPreparation::scramblewords(shuffled, seeded);
    QVERIFY(shuffled != many);
    QStringList sorted = shuffled;
    // Compared as numbers, because as text "10" would come before "9" and the result would not
    // match the original order.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QCOMPARE(sorted, many);
}

void TestWordLists::scrambleLeavesShortListsAlone()
{
    ScriptedRandom random;
    QStringList two{"B", "A"};
    WordListPreparation::scramblewords(two, random);
    QCOMPARE(two, (QStringList{"B", "A"}));
    // With two entries the last index is 1, below the final k of 2, so nothing is swapped and no
    // draw is taken from the generator.
    QVERIFY(random.bounds.isEmpty());
}

void TestWordLists::scrambledRowsMoveAsWordsDo_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("seed");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two stay") << 2 << 1;
    QTest::newRow("three") << 3 << 5;
    // A long list makes a difference in a single draw or swap show up, as each one affects what
    // follows.
    QTest::newRow("a theme's worth") << 21430 << 7;
    QTest::newRow("another seed") << 21430 << 8;
}

void TestWordLists::scrambledRowsMoveAsWordsDo()
{
    // The packed lists shuffle row numbers; a seeded puzzle stays the same
    // only if they land where the words themselves would.
    QFETCH(int, count);
    QFETCH(int, seed);
    QStringList words;
    QList<quint32> rows;
    for (int i = 0; i < count; ++i) {
        words.append(QStringLiteral("W%1").arg(i));
        rows.append(quint32(i));
    }
    const QStringList original = words;
    // Two generators with the same seed, one for each form, so both shuffles see the same sequence
    // of draws.
    Random forWords(seed);
    Random forRows(seed);
    WordListPreparation::scramblewords(words, forWords);
    WordListPreparation::scramblewords(rows, forRows);
    // Each row number must point at the word that landed in the same place. With three entries and
    // a first draw of 0, the rows become 2, 1, 0 and the words W2, W1, W0.
    for (int i = 0; i < count; ++i)
        QCOMPARE(original[rows[i]], words[i]);
    // Equal next draws show that both generators stand at the same point, so whatever is drawn
    // after the shuffle agrees as well.
    QCOMPARE(forRows.below(1000000), forWords.below(1000000)); // the same number of draws
}

void TestWordLists::compactListKeepsEntries_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("empty") << QStringList{};
    QTest::newRow("one") << QStringList{"GATO"};
    // Entries of length zero next to each other and at the end, where a list that tracked only its
    // text would lose count.
    QTest::newRow("empty entries") << QStringList{"", "A", "", ""};
    QTest::newRow("Latin-1 accents") << QStringList{QStringLiteral("MAÇÃ"), QStringLiteral("AÇÚCAR"),
                                                    QStringLiteral("PÊRA")};
    // The Greek entry widens a list that already holds narrow text, and a Latin-1 entry follows
    // it. All of them have to read back unchanged.
    QTest::newRow("Greek after Latin-1") << QStringList{QStringLiteral("CÃO"), "", QStringLiteral("ΩΜΈΓΑ"),
                                                        QStringLiteral("Ç")};
    QTest::newRow("Greek first") << QStringList{QStringLiteral("ΨΆΡΙ"), QStringLiteral("ÇÃ")};
    // U+1D538 takes two UTF-16 units, so the first entry is four units long, and neither half of
    // the pair may be lost.
    QTest::newRow("beyond the BMP and controls") << QStringList{QStringLiteral("A\U0001D538B"),
                                                                QStringLiteral("\x7F\t")};
}

void TestWordLists::compactListKeepsEntries()
{
    QFETCH(QStringList, entries);
    CompactStringList list;
    for (const QString &e : entries)
        list.append(e);
    QCOMPARE(list.size(), entries.size());
    QCOMPARE(list.isEmpty(), entries.isEmpty());
    QCOMPARE(list.toStringList(), entries);
    // A buffer that view() can use for its text. It is shared by all rounds of the loop, so each
    // view is turned into a string and compared before the next call.
    QString scratch;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(list.at(i), entries[i]);
        QCOMPARE(list.view(i, scratch).toString(), entries[i]);
    }
    // Appending one by one and converting the whole list at once must lead to equal lists.
    QVERIFY(CompactStringList::fromStringList(entries) == list);
    // Giving back spare memory must not change the content.
    list.squeeze();
    QCOMPARE(list.toStringList(), entries);
}

void TestWordLists::compactListCopiesStayApart()
{
    CompactStringList a = CompactStringList::fromStringList({"GATO", QStringLiteral("CÃO")});
    const CompactStringList b = a;
    a.append(QStringLiteral("ΩΜΈΓΑ")); // widens a only
    QCOMPARE(b.toStringList(), (QStringList{"GATO", QStringLiteral("CÃO")}));
    QCOMPARE(a.toStringList(), (QStringList{"GATO", QStringLiteral("CÃO"), QStringLiteral("ΩΜΈΓΑ")}));
    QVERIFY(a != b);
    // The list has held wide text by now. After clear() it has to equal a newly made one with the
    // same entry, whatever it held before.
    a.clear();
    QVERIFY(a.isEmpty());
    a.append(QStringLiteral("CÃO"));
    QVERIFY(a == CompactStringList::fromStringList({QStringLiteral("CÃO")}));
}

void TestWordLists::longestWordSetting_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("expected");
    // The setting is the longest word's length held between 5 and 20, so three letters still give
    // 5.
    QTest::newRow("short words raise to 5") << QStringList{"BOI", "RÃ"} << 5;
    // The eight characters of ALUMÍNIO count as eight, although its UTF-8 form takes nine bytes.
    QTest::newRow("longest counts characters") << QStringList{"GATO", QStringLiteral("ALUMÍNIO")} << 8;
    QTest::newRow("capped at 20") << QStringList{QString(25, u'A')} << 20;
    QTest::newRow("empty list") << QStringList{} << 5;
}

void TestWordLists::longestWordSetting()
{
    QFETCH(QStringList, words);
    QFETCH(int, expected);
    QCOMPARE(WordListPreparation::longestWordSetting(words), expected);
}

void TestWordLists::catalogueItemsAndKeys()
{
    const QStringList items = ThemeCatalogue::items();
    // The later checks rely on this count: with 17 items the valid indexes are 0 to 16, so 17 is
    // the first one outside.
    QCOMPARE(items.size(), 17);
    QCOMPARE(items.first(), QStringLiteral("Animais"));
    QCOMPARE(items[6], QStringLiteral("Frutas/Legumes"));
    QCOMPARE(items[9], QStringLiteral("Países"));
    QCOMPARE(items[15], QStringLiteral("Advérbios"));
    QCOMPARE(items.last(), QStringLiteral("Geral"));
    // Item and key of a theme share an index but are different texts: index 9 is shown as "Países"
    // and has the key "PAÍSES".
    QCOMPARE(ThemeCatalogue::key(9).value(), QStringLiteral("PAÍSES"));
    QCOMPARE(ThemeCatalogue::key(15).value(), QStringLiteral("ADVÉRBIOS"));
    QCOMPARE(ThemeCatalogue::key(8).value(), QStringLiteral("NOMES/APELIDOS"));
    // Indexes outside the range give no key, and entries() gives an empty list, so such an index
    // is harmless for a caller that checks the result.
    QVERIFY(!ThemeCatalogue::key(-1).has_value());
    QVERIFY(!ThemeCatalogue::key(17).has_value());
    QVERIFY(ThemeCatalogue::entries(17).isEmpty());
}

void TestWordLists::catalogueListsAreCompiledIn()
{
    // The first entry of each theme, in the order of the items. A list attached to the wrong theme
    // shows up here, so a change to a theme's first entry has to be made here too.
    const QStringList firsts{"ABELHA", "ABIDJÃ", "AACHEN", "AIRSOFT", "ACTÍNIO", "ABSOLUTNO", "ABACATE", "ABADES",
                             "AARÃO", "AFEGANISTÃO", "ABABAIA", "ABANO", "ABRILONGO", "ABACELAR", "ABACALHOADO",
                             "ATOAMENTE", "ABACAXI"};
    for (int i = 0; i < ThemeCatalogue::Count; ++i) {
        const QStringList &entries = ThemeCatalogue::entries(i);
        // Also protects the next line, since first() must not be called on an empty list.
        QVERIFY2(entries.size() >= 4, qPrintable(ThemeCatalogue::fileName(i)));
        QCOMPARE(entries.first(), firsts[i]);
        // A carriage return would mean that line endings of the source text had got into the
        // words.
        for (const QString &e : entries)
            QVERIFY2(!e.isEmpty() && !e.contains(u'\r'), qPrintable(ThemeCatalogue::fileName(i)));
    }
}

void TestWordLists::collatorOrder_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("solution lines") << "GALO (C1,L2,E)" << "GATO (C3,L4,N)";
    QTest::newRow("placement lines") << "GALO,1,2,E" << "GATO,3,4,N";
    QTest::newRow("prefix first in word list") << "MAR" << "MARE";
    // The blank sorts before letters, so the shorter word wins at its fourth character, before the
    // larger coordinates are reached. The comma does the same in the next row.
    QTest::newRow("prefix first in solution lines") << "MAR (C9,L9,S)" << "MARE (C1,L1,E)";
    QTest::newRow("prefix first in placement lines") << "MAR,9,9,S" << "MARE,1,1,E";
    QTest::newRow("accent decides only on equal letters") << "PERA" << QStringLiteral("PÊRA");
    // Accents count only when everything else is equal. Without them both lines begin with
    // "PERA,", and then 2 comes before 5.
    QTest::newRow("coordinates before accent") << QStringLiteral("PÊRA,2,7,S") << "PERA,5,3,N";
    QTest::newRow("accent ignored at first") << QStringLiteral("ÁGUIA") << "AGULHA";
    // Without the hyphen the words differ at N against R. In the next row it is F against R.
    QTest::newRow("hyphen ignored at first") << "GUARDANAPO" << "GUARDA-REDES";
    QTest::newRow("hyphen against unhyphenated neighbour") << "BEIJA-FLOR" << "BEIJAR";
    QTest::newRow("case ignored") << "abelha" << "ABELHÃO";
    QTest::newRow("blank before letters") << "AB C" << "ABA";
    QTest::newRow("comma before digits") << "A,1" << "A1";
    QTest::newRow("digits before letters") << "A1" << "AA";
    // The cedilla counts as a plain C at first, so O against T decides.
    QTest::newRow("cedilla as c") << QStringLiteral("AÇO") << "ACTO";
}

void TestWordLists::collatorOrder()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    const WordCollator &c = WordCollator::instance();
    QVERIFY2(c.compare(before, after) < 0, qPrintable(before + " < " + after));
    // Asked both ways round, because sorting breaks down if a comparison and its reverse do not
    // contradict each other.
    QVERIFY2(c.compare(after, before) > 0, qPrintable(after + " > " + before));
    // Case makes no difference at all, not even as the last tie-breaker: the result must be
    // exactly 0, accented letters included.
    QCOMPARE(c.compare(before, before.toLower()), 0);
}

// Words of capitals A to Z order as the Portuguese collator orders them,
// both ways round.
void TestWordLists::plainCapitalsOrderAsTheCollatorDoes()
{
    // Qt's collator for Portuguese serves as the yardstick, set to ignore case as WordCollator
    // does.
    QCollator reference(QLocale(QLocale::Portuguese, QLocale::Portugal));
    reference.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList plain;
    // Index 16 is the last theme, "Geral". Only its words made up entirely of A to Z are used;
    // accents and hyphens have their own rows in collatorOrder_data().
    for (const QString &w : ThemeCatalogue::entries(16)) {
        if (!w.isEmpty() && std::all_of(w.begin(), w.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
            plain.append(w);
    }
    // Makes sure that the filter left enough words for the comparison to mean something.
    QVERIFY(plain.size() > 1000);
    // Adds pairs where one word begins the other, in both orders, and words of a single letter.
    plain << "MAR" << "MARE" << "MAR" << "A" << "AA" << "Z" << "ZZZZ";
    // Only the sign of a comparison has a meaning, so 5 and 1 must count as the same answer.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    const WordCollator &c = WordCollator::instance();
    // Compares neighbours only, which keeps the work in step with the length of the list. Writing
    // i + 1 < size() also keeps the last step inside it.
    for (qsizetype i = 0; i + 1 < plain.size(); ++i) {
        const QString &a = plain[i];
        const QString &b = plain[i + 1];
        QVERIFY2(sign(c.compare(a, b)) == sign(reference.compare(a, b)), qPrintable(a + " / " + b));
        QVERIFY2(sign(c.compare(b, a)) == sign(reference.compare(b, a)), qPrintable(b + " / " + a));
    }
}

// Runs without a GUI application, so no test here may use widgets, fonts or anything else that
// needs one.
QTEST_GUILESS_MAIN(TestWordLists)
#include "tst_wordlists.moc"
