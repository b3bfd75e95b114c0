// The built-in word lists as compiled into the program: their size, first
// entries, lengths, letters, order and repeats.
#include "themes/ThemeCatalogue.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <limits>

namespace {
// The entry with its accents, hyphens and full stops taken away, for the
// order of the lists, which disregards them.
QString orderKey(const QString &entry)
{
    // Form D splits an accented letter into its base letter and a non-spacing mark, and the loop
    // drops the mark: ÁBACO becomes ABACO, Ç becomes C and C.D.S. becomes CDS.
    QString key;
    for (QChar c : entry.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing && c != u'-' && c != u'.')
            key.append(c);
    return key;
}
} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once for each row.
class TestThemeData : public QObject
{
    Q_OBJECT
private slots:
    void everyList_data();
    void everyList();
    void namedEntries_data();
    void namedEntries();
    void hyphenatedEntries();
};

void TestThemeData::everyList_data()
{
    // Columns are declared before the rows, and each row must stream its values in this order and
    // with these types, since QFETCH looks a column up by name and checks its type.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<QString>("extra"); // characters besides A to Z

    // Counts are the real entries of each list (tools/themes and data/themes/SOURCES.md say how each was
    // made); no list repeats an entry.
    auto row = [](int index, const char *item, const char *key, int count, QStringList first, int shortest,
                  int longest, const char *extra) {
        // The lists have accents in their names (PAÍSES), so the narrow literals are decoded as
        // UTF-8. The row's tag is the item's name, which is what a failure prints.
        QTest::newRow(item) << index << QString::fromUtf8(item) << QString::fromUtf8(key) << count << first
                            << shortest << longest << QString::fromUtf8(extra);
    };
    row(0, "Animais", "ANIMAIS", 484, {"ABELHA", "ABELHÃO", "ABELHEIRO", "ABÉSPERA"}, 4, 14, "-ÁÂÃÇÉÊÍÓÔÚ");
    row(1, "Capitais", "CAPITAIS", 171, {"ABIDJÃ", "ABUJA", "ACRA", "AMESTERDÃO"}, 4, 15, "-ÁÃÇÉÍÓÔ");
    row(2, "Cidades", "CIDADES", 803, {"AACHEN", "ABAETETUBA", "ABIDJÃ", "ABUJA"}, 4, 15, "ÁÂÃÇÈÉÊÍÓÔÚÜ");
    row(3, "Desportos", "DESPORTOS", 127, {"AIRSOFT", "ANDEBOL", "ARTDO", "ATLETISMO"}, 4, 14, "-ÁÃÇÉÍÓ");
    row(4, "Elementos", "ELEMENTOS", 118, {"ACTÍNIO", "ALUMÍNIO", "AMERÍCIO", "ANTIMÓNIO"}, 4, 12, "ÁÂÉÊÍÓÔÚ");
    row(5, "Estrelas", "ESTRELAS", 470, {"ABSOLUTNO", "ACAMAR", "ACHERNAR", "ACHIRD"}, 4, 15, "ÁÂÃÉÌÍÓÖÚĀ");
    row(6, "Frutas/Legumes", "FRUTAS/LEGUMES", 371, {"ABACATE", "ABACAXI", "ABIU", "ABÓBORA"}, 3, 16,
        "-ÁÂÃÇÉÊÍÑÓÔÚ");
    row(7, "Localidades", "LOCALIDADES", 399, {"ABADES", "ABADIA", "ABILHEIRA", "ABIUL"}, 4, 13, "ÁÂÃÇÉÍÓÔÕÚ");
    row(8, "Nomes/Apelidos", "NOMES/APELIDOS", 3528, {"AARÃO", "ABACE", "ABACÍLIO", "ÁBACO"}, 2, 12,
        "ÁÂÃÇÉÊÍÓÔÕÚÜ");
    row(9, "Países", "PAÍSES", 183, {"AFEGANISTÃO", "ALBÂNIA", "ALEMANHA", "ANDORRA"}, 4, 14, "ÁÂÃÇÉÍÓÔÕÚ");
    row(10, "Plantas", "PLANTAS", 382, {"ABABAIA", "ABACATEIRO", "ABACAXI", "ABAJÁ"}, 4, 13, "-ÁÂÃÇÉÊÍÓÔÚ");
    row(11, "Praias", "PRAIAS", 457, {"ABANO", "ADEGAS", "ADIÇA", "ADRAGA"}, 4, 15, "-.ÁÂÃÇÉÊÍÓÔÕÚ");
    row(12, "Rios", "RIOS", 664, {"ABRILONGO", "ABUNÃ", "ACRE", "ADRÃO"}, 2, 15, "-ÁÂÃÇÈÉÊÍÑÓÔÕÚĖȘ");
    row(13, "Verbos", "VERBOS", 6129, {"ABACELAR", "ABACINAR", "ABAFAR", "ABAIRRAR"}, 4, 20, "Ç");
    row(14, "Adjetivos", "ADJETIVOS", 3916, {"ABACALHOADO", "ABAFADO", "ABALIZADO", "ABANDALHADO"}, 3, 18,
        "ÁÂÃÇÉÊÍÓÔÚ");
    // ATOAMENTE stands before ABACALHOADAMENTE, so the first four entries need not be in order.
    // They are pinned by name here, and the order check in everyList leaves them out.
    row(15, "Advérbios", "ADVÉRBIOS", 1833, {"ATOAMENTE", "ABACALHOADAMENTE", "ABAFADAMENTE", "ABALIZADAMENTE"}, 7,
        20, "ÃÇ");
    row(16, "Geral", "GERAL", 21430, {"ABACAXI", "ABAIXO", "ABALAR", "ABALROAR"}, 4, 18, "ÀÁÂÃÇÈÉÊÍÓÔÕÚ");
}

void TestThemeData::everyList()
{
    QFETCH(int, index);
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(int, count);
    QFETCH(QStringList, first);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(QString, extra);
    const QStringList &entries = ThemeCatalogue::entries(index);

    QCOMPARE(ThemeCatalogue::items().value(index), item);
    QCOMPARE(ThemeCatalogue::key(index).value_or(QString()), key);
    // mid() cuts at the end of the list, so a list with fewer than four entries fails this
    // comparison instead of being read past its end.
    QCOMPARE(entries.mid(0, 4), first);

    qsizetype minLength = std::numeric_limits<qsizetype>::max();
    qsizetype maxLength = 0;
    for (const QString &e : entries) {
        // size() counts UTF-16 units. It equals the number of letters only because the next check
        // demands composed text: ÁBACO has 5 units composed and 6 decomposed.
        minLength = std::min(minLength, e.size());
        maxLength = std::max(maxLength, e.size());
        QVERIFY2(e.normalized(QString::NormalizationForm_C) == e, qPrintable(e));
        for (QChar c : e)
            QVERIFY2((c >= u'A' && c <= u'Z') || extra.contains(c), qPrintable(e));
        QVERIFY2(!e.startsWith(u'-') && !e.endsWith(u'-') && !e.contains(QStringLiteral("--")), qPrintable(e));
        // The letter check above accepts a full stop wherever the row's extra characters hold one;
        // this narrows it to a single entry.
        QVERIFY2(!e.contains(u'.') || e == QStringLiteral("C.D.S."), qPrintable(e));
    }
    QCOMPARE(int(minLength), shortest);
    QCOMPARE(int(maxLength), longest);

    // Roughly alphabetical: after the first four, accents, hyphens and full stops aside.
    for (qsizetype i = 5; i < entries.size(); ++i)
        QVERIFY2(orderKey(entries[i - 1]) <= orderKey(entries[i]),
                 qPrintable(entries[i - 1] + QStringLiteral(" before ") + entries[i]));

    // A set drops repeats, so equal sizes mean that all entries differ. The comparison is exact:
    // two entries that differ only in an accent count as two.
    const QSet<QString> distinct(entries.cbegin(), entries.cend());
    QCOMPARE(int(distinct.size()), int(entries.size()));
    QCOMPARE(int(entries.size()), count);
}

// Entries that a wrong decoding or a wrong length limit would lose. Some sit on the limits in
// everyList_data: JÔ and OR have the 2 letters allowed as shortest in lists 8 and 12, and
// DESGOVERNAMENTALIZAR has the 20 allowed as longest in list 13.
void TestThemeData::namedEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("index");
    QTest::newRow("VIÚVA-NEGRA") << QStringLiteral("VIÚVA-NEGRA") << 0;
    QTest::newRow("BEIJA-FLOR") << QStringLiteral("BEIJA-FLOR") << 0;
    QTest::newRow("ANDORRA-A-VELHA") << QStringLiteral("ANDORRA-A-VELHA") << 1;
    QTest::newRow("SĀMAYA") << QStringLiteral("SĀMAYA") << 5;
    QTest::newRow("CASTANHA-DO-PARÁ") << QStringLiteral("CASTANHA-DO-PARÁ") << 6;
    QTest::newRow("JÔ") << QStringLiteral("JÔ") << 8;
    QTest::newRow("ESSUATÍNI") << QStringLiteral("ESSUATÍNI") << 9;
    QTest::newRow("C.D.S.") << QStringLiteral("C.D.S.") << 11;
    QTest::newRow("NEMUNĖLIS") << QStringLiteral("NEMUNĖLIS") << 12;
    QTest::newRow("MUREȘ") << QStringLiteral("MUREȘ") << 12;
    QTest::newRow("OR") << QStringLiteral("OR") << 12;
    QTest::newRow("DESGOVERNAMENTALIZAR") << QStringLiteral("DESGOVERNAMENTALIZAR") << 13;
}

void TestThemeData::namedEntries()
{
    QFETCH(QString, entry);
    QFETCH(int, index);
    QVERIFY(ThemeCatalogue::entries(index).contains(entry));
}

void TestThemeData::hyphenatedEntries()
{
    // Counts entries, not hyphens: ANDORRA-A-VELHA adds one. An entry found in two lists adds one
    // for each, so the total changes with the hyphenated entries of any list.
    int hyphenated = 0;
    for (int i = 0; i < ThemeCatalogue::Count; ++i) {
        const QStringList &entries = ThemeCatalogue::entries(i);
        hyphenated += int(std::count_if(entries.cbegin(), entries.cend(), [](const QString &e) { return e.contains(u'-'); }));
    }
    QCOMPARE(hyphenated, 41);
}

// The class is declared in this source file, so the moc output included below has to come after
// it; without that include the Q_OBJECT members would have no definition.
QTEST_MAIN(TestThemeData)
#include "tst_themedata.moc"
