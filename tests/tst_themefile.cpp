// Reading and decoding of imported theme files, without a window.
#include "BadThemeFile.h"
#include "themes/ImportReport.h"
#include "themes/ThemeCatalogue.h"
#include "themes/WordListPreparation.h"
#include "themes/ThemeFileDecoder.h"
#include "themes/ThemeFileReader.h"
#include "themes/WordListPreparation.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {
// Takes ints because a value such as 0xEF does not fit a signed char and would be refused inside
// braces. The cast keeps the low eight bits, and zeros are appended like other bytes.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A literal with the NULs inside it, without the terminating one.
template <std::size_t N>
QByteArray raw(const char (&s)[N])
{
    // The length is passed on purpose: built from the pointer alone, a QByteArray would stop at
    // the first NUL. For "\0gato" N is 6, and 5 bytes are kept.
    return QByteArray(s, qsizetype(N - 1));
}

// The text of a file in one of the encodings the program reads.
QByteArray encode(const QString &text, const QString &encoding)
{
    if (encoding == u"utf8")
        return text.toUtf8();
    if (encoding == u"utf8-bom")
        return bytes({0xEF, 0xBB, 0xBF}) + text.toUtf8();
    // The encoder writes no mark by itself with its default flags, so the two bytes go in front by
    // hand. The outer QByteArray forces the conversion at once, while the temporary encoder still
    // exists.
    if (encoding == u"utf16le-bom")
        return bytes({0xFF, 0xFE}) + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text));
    if (encoding == u"utf16be-bom")
        return bytes({0xFE, 0xFF}) + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text));
    // Every Portuguese letter lies in 0xA0..0xFF, where Windows-1252 and Latin-1 agree.
    Q_ASSERT(encoding == u"cp1252");
    // Latin-1 has no place for characters above U+00FF, which are lost here. A caller with other
    // text has to check first, as typedTextIsPreparedAsAFile does by converting there and back.
    return text.toLatin1();
}
} // namespace

// The decoder is tested from the inside out: the UTF-8 test on one line, the splitting into lines,
// then whole files. After it come the reader, which turns a path into bytes or an error, and the
// report on the entries that no game setting can use. The slots share no state, so each can be run
// alone.
class TestThemeFile : public QObject
{
    Q_OBJECT
private slots:
    void utf8Test_data();
    void utf8Test();
    void lineBreaks_data();
    void lineBreaks();
    void everyEncodingAndLineEnding_data();
    void everyEncodingAndLineEnding();
    void everyCharacterSurvivesUtf8WithoutMark();
    void everyAnsiByteReadsAsItsCharacter();
    void linesAfterAMarkRepairedOnlyWhenTheirAnsiBytesAreUtf8_data();
    void linesAfterAMarkRepairedOnlyWhenTheirAnsiBytesAreUtf8();
    void nulEndsTheText_data();
    void nulEndsTheText();
    void upperCasingKeepsTheLength_data();
    void upperCasingKeepsTheLength();
    void arbitraryBytesGiveCleanLines();
    void noReplacementCharacterBecomesABoardLetter_data();
    void noReplacementCharacterBecomesABoardLetter();
    void largeInputsKeepTheirShape();
    void readerReturnsTheWholeFile();
    void readerRefusesWhatIsNotAFile_data();
    void readerRefusesWhatIsNotAFile();
    void readerReportsMissingPermission();
    void readerNamesATooLongPath();
    void typedTextIsPreparedAsAFile_data();
    void typedTextIsPreparedAsAFile();
    void reportNamesWhatNoSettingCanUse_data();
    void reportNamesWhatNoSettingCanUse();
    void reportFindsEveryRepeatOfALongList();
    void everyLatin1CharacterIsJudgedByItsCategory();
    void reportMessage_data();
    void reportMessage();
};

// The rows fix two rules. A line counts as UTF-8 only if it has at least one multi-byte sequence,
// so empty and ASCII lines give false, and only if no byte in it is out of place. The rows go up
// by lead byte, with the edges of each range.
void TestThemeFile::utf8Test_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("ASCII only") << QByteArray("gato=animal") << false;
    // The literal is split before "car" because c and a are hexadecimal digits and would be read
    // as part of the \xBA escape.
    QTest::newRow("two-byte letters") << QByteArray("a\xC3\xA7\xC3\xBA" "car") << true;
    // C2 80 is U+0080, the first character that needs two bytes, and DF BF is U+07FF, the last
    // that fits in two. C0 and C1 could only spell ASCII in a longer form, so they are refused.
    QTest::newRow("lowest two-byte lead C2") << bytes({0xC2, 0x80}) << true;
    QTest::newRow("highest two-byte lead DF") << bytes({0xDF, 0xBF}) << true;
    QTest::newRow("overlong lead C0") << bytes({0xC0, 0x80}) << false;
    QTest::newRow("overlong lead C1") << bytes({0xC1, 0xBF}) << false;
    QTest::newRow("lone continuation") << bytes({0x61, 0x80}) << false;
    QTest::newRow("lead at end of line") << bytes({0x61, 0xC3}) << false;
    QTest::newRow("lead followed by ASCII") << bytes({0xC3, 0x41}) << false;
    // E0 9F BF would be U+07FF written in three bytes where two are enough. The first character
    // that needs three is U+0800, E0 A0 80.
    QTest::newRow("E0 overlong second byte") << bytes({0xE0, 0x9F, 0xBF}) << false;
    QTest::newRow("E0 lowest second byte") << bytes({0xE0, 0xA0, 0x80}) << true;
    QTest::newRow("euro sign") << bytes({0xE2, 0x82, 0xAC}) << true;
    QTest::newRow("three-byte truncated") << bytes({0xE2, 0x82}) << false;
    QTest::newRow("three-byte bad third") << bytes({0xE2, 0x82, 0x41}) << false;
    QTest::newRow("ED below surrogates") << bytes({0xED, 0x9F, 0xBF}) << true;
    // ED A0 80 stands for the surrogate U+D800, which strict UTF-8 forbids but this test lets
    // through. The rows with a surrogate form in noReplacementCharacterBecomesABoardLetter check
    // that no word comes of such a line.
    QTest::newRow("ED surrogate form passes") << bytes({0xED, 0xA0, 0x80}) << true;
    QTest::newRow("ED highest surrogate form") << bytes({0xED, 0xBF, 0xBF}) << true;
    QTest::newRow("EF BF BF") << bytes({0xEF, 0xBF, 0xBF}) << true;
    // The same limits for four bytes: F0 8F BF BF would be U+FFFF in a longer form, F0 90 80 80 is
    // U+10000, F4 8F BF BF is U+10FFFF, the last code point, and F4 90 80 80 lies beyond it.
    QTest::newRow("F0 overlong second byte") << bytes({0xF0, 0x8F, 0xBF, 0xBF}) << false;
    QTest::newRow("F0 lowest second byte") << bytes({0xF0, 0x90, 0x80, 0x80}) << true;
    QTest::newRow("F3 any continuation") << bytes({0xF3, 0x80, 0x80, 0x80}) << true;
    QTest::newRow("F4 highest") << bytes({0xF4, 0x8F, 0xBF, 0xBF}) << true;
    QTest::newRow("F4 beyond U+10FFFF") << bytes({0xF4, 0x90, 0x80, 0x80}) << false;
    QTest::newRow("four-byte truncated") << bytes({0xF0, 0x90, 0x80}) << false;
    QTest::newRow("F5") << bytes({0xF5, 0x80, 0x80, 0x80}) << false;
    QTest::newRow("FF") << bytes({0xFF}) << false;
    // C3 A7 is a good ç, but the E7 after it has no continuation bytes, and that one byte decides
    // for the whole line.
    QTest::newRow("valid then stray byte") << bytes({0xC3, 0xA7, 0xE7}) << false;
    QTest::newRow("Windows-1252 accented word") << QByteArray("a\xE7\xFA" "car") << false;
}

void TestThemeFile::utf8Test()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, utf8);
    QCOMPARE(ThemeFileDecoder::isUtf8(line), utf8);
}

void TestThemeFile::lineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // A break ends a line; it does not start another. So no text gives no lines, "gato\n" gives
    // one, and "\n" alone gives one empty line.
    QTest::newRow("empty") << QStringLiteral("") << QStringList{};
    QTest::newRow("one line, no break") << QStringLiteral("gato") << QStringList{"gato"};
    QTest::newRow("final LF adds no line") << QStringLiteral("gato\n") << QStringList{"gato"};
    QTest::newRow("final CR LF adds no line") << QStringLiteral("gato\r\n") << QStringList{"gato"};
    QTest::newRow("a lone break is one empty line") << QStringLiteral("\n") << QStringList{""};
    QTest::newRow("inner empty lines stay") << QStringLiteral("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("lone CR") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
    // CR and LF make one break only in that order. Here the LF ends "a" and the CR ends an empty
    // line before "b".
    QTest::newRow("LF then CR are two breaks") << QStringLiteral("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("CR CR") << QStringLiteral("\r\r") << QStringList{"", ""};
    QTest::newRow("mixed styles") << QStringLiteral("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    // A byte order mark is taken off only at the very start of a file. The x before it here makes
    // it an ordinary character of the second line.
    QTest::newRow("a mark inside the file is text") << QStringLiteral("x\n\uFEFFgato") << QStringList{QStringLiteral("x"), QStringLiteral("\uFEFFgato")};
    // NEL, the Unicode line separator, tabs, semicolons and commas do not split a line; only CR
    // and LF do.
    QTest::newRow("other separators are kept") << QString::fromUtf8("a\u0085b\u2028c\td;e,f")
                                               << QStringList{QString::fromUtf8("a\u0085b\u2028c\td;e,f")};
}

void TestThemeFile::lineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // The text goes in as UTF-8 without a mark, so non-ASCII rows also pass through the reading as
    // ANSI and the conversion back. lines() leaves the case alone; decode() is what raises it.
    QCOMPARE(ThemeFileDecoder::lines(text.toUtf8()), lines);
}

void TestThemeFile::everyEncodingAndLineEnding_data()
{
    QTest::addColumn<QByteArray>("file");
    // The empty line in the middle must come through each kind of break, while the final break,
    // when there is one, must add no line. The 5 encodings, 3 endings and 2 choices of final break
    // make 30 rows with one common result.
    const QStringList lines{
        QStringLiteral("açúcar"),
        QStringLiteral("maçã verde"),
        QStringLiteral("gato;cão"),
        QStringLiteral("gato=animal"),
        QString(),
        QStringLiteral("áàâãçéêíóôõúü"),
        QStringLiteral("ÁÀÂÃÇÉÊÍÓÔÕÚÜ"),
        QStringLiteral("Ílhavo, Óbidos"),
    };
    for (const char *encoding : {"utf8", "utf8-bom", "utf16le-bom", "utf16be-bom", "cp1252"}) {
        for (const char *ending : {"\r\n", "\n", "\r"}) {
            for (bool finalBreak : {false, true}) {
                const QString eol = QString::fromLatin1(ending);
                const QString text = lines.join(eol) + (finalBreak ? eol : QString());
                // A readable name for the row's tag, since the raw control characters would not
                // print: "\r\n" becomes CRLF.
                QByteArray ending_name = QByteArray(ending).replace('\r', "CR").replace('\n', "LF");
                QTest::addRow("%s %s%s", encoding, ending_name.constData(), finalBreak ? " final" : "")
                    << encode(text, QString::fromLatin1(encoding));
            }
        }
    }
}

void TestThemeFile::everyEncodingAndLineEnding()
{
    QFETCH(QByteArray, file);
    // The two lines of accented letters, one lower case and one upper, end up equal and both stay:
    // decoding neither drops repeats nor splits an entry at ; or =.
    const QStringList expected{
        QStringLiteral("AÇÚCAR"),
        QStringLiteral("MAÇÃ VERDE"),
        QStringLiteral("GATO;CÃO"),
        QStringLiteral("GATO=ANIMAL"),
        QString(),
        QStringLiteral("ÁÀÂÃÇÉÊÍÓÔÕÚÜ"),
        QStringLiteral("ÁÀÂÃÇÉÊÍÓÔÕÚÜ"),
        QStringLiteral("ÍLHAVO, ÓBIDOS"),
    };
    QCOMPARE(ThemeFileDecoder::decode(file).toStringList(), expected);
}

void TestThemeFile::everyCharacterSurvivesUtf8WithoutMark()
{
    // Each character on a line of its own, between ASCII letters, in a UTF-8
    // file without a mark: the file is read as Windows-1252 first, so this
    // holds only if every byte converts back to itself (Á is C3 81, Í is C3 8D).
    QStringList expected;
    // Takes each code point up to U+FFFF, then one in 63. As 63 is one less than 64, the low six
    // bits go down by one at each step, so the last byte of the sequence still runs through all
    // its 64 values.
    for (char32_t cp = 0x80; cp <= 0x10FFFF; cp += (cp < 0x10000 ? 1 : 0x3F)) {
        // Surrogates are halves of UTF-16 pairs, not characters, and cannot go through UTF-8 on
        // their own.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        expected.append(u'x' + QString::fromUcs4(&cp, 1) + u'y');
    }
    const QByteArray file = expected.join(u'\n').toUtf8();
    const QStringList lines = ThemeFileDecoder::lines(file);
    // The sizes are compared first so that expected[i] below stays within the list. A character
    // wrongly taken for a line break would show here as extra lines.
    QCOMPARE(lines.size(), expected.size());
    // For the message, mid(1) drops the x and toUcs4 joins a surrogate pair, so the first value is
    // the code point under test.
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i] == expected[i], qPrintable(QStringLiteral("line %1: U+%2").arg(i).arg(
                                               expected[i].mid(1).toUcs4().value(0), 4, 16, QChar(u'0'))));
}

void TestThemeFile::everyAnsiByteReadsAsItsCharacter()
{
    // Windows-1252 for 0x80..0x9F; the five unassigned bytes map to the C1
    // controls of the same value, as Windows does, so they convert back intact.
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QByteArray file;
    QStringList expected;
    for (int b = 0x80; b <= 0xFF; ++b) {
        // A lone byte >= 0x80 between ASCII letters is never UTF-8.
        file += 'a' + QByteArray(1, char(b)) + "b\r\n";
        // The table covers 0x80 to 0x9F only: byte 0x8A takes high[10], U+0160 (Š). From 0xA0 on,
        // the byte's value is the character's code.
        const char16_t ch = b < 0xA0 ? high[b - 0x80] : char16_t(b);
        expected.append(u'a' + QString(QChar(ch)) + u'b');
    }
    QCOMPARE(ThemeFileDecoder::lines(file), expected);
}

// A mark settles the encoding, yet a line can hold text that was garbled before it was saved. Such
// a line is decoded once more if all its characters exist in Windows-1252 and those bytes form
// UTF-8; the rows cover both sides of that condition.
void TestThemeFile::linesAfterAMarkRepairedOnlyWhenTheirAnsiBytesAreUtf8_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("line");
    // In Windows-1252 "ação" is 61 E7 E3 6F. E7 would need two continuation bytes and E3 is not
    // one, so the line stays as it was read.
    QTest::newRow("UTF-8 mark, accented text as read")
        << encode(QStringLiteral("ação"), QStringLiteral("utf8-bom")) << QStringLiteral("ação");
    // The four characters in the middle are C3 A7 C3 A3 in Windows-1252, which is "çã" in UTF-8.
    QTest::newRow("UTF-8 mark, text whose ANSI bytes form UTF-8")
        << encode(QStringLiteral("cora\u00C3\u00A7\u00C3\u00A3o"), QStringLiteral("utf8-bom")) << QStringLiteral("coração");
    // The Chinese characters and the Ω have no Windows-1252 byte, so the line has no ANSI form to
    // test and stays whole.
    QTest::newRow("UTF-16, characters outside Windows-1252 stay")
        << encode(QStringLiteral("中文 ção Ω"), QStringLiteral("utf16le-bom")) << QStringLiteral("中文 ção Ω");
    QTest::newRow("UTF-16 big endian, text whose ANSI bytes form UTF-8")
        << encode(QStringLiteral("\u00C3\u00A9"), QStringLiteral("utf16be-bom")) << QStringLiteral("é");
    QTest::newRow("second mark is text")
        << bytes({0xEF, 0xBB, 0xBF, 0xEF, 0xBB, 0xBF, 'a'}) << QStringLiteral("\uFEFFa");
    // The C3 at the end lacks its second byte and is read as U+FFFD, which has no Windows-1252
    // byte either, so no second decoding follows.
    QTest::newRow("invalid UTF-8 after a mark")
        << bytes({0xEF, 0xBB, 0xBF, 'a', 0xC3}) << QStringLiteral("a\uFFFD");
}

void TestThemeFile::linesAfterAMarkRepairedOnlyWhenTheirAnsiBytesAreUtf8()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    QCOMPARE(ThemeFileDecoder::lines(file), QStringList{line});
}

void TestThemeFile::nulEndsTheText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("lines");
    // These rows need raw(), as the NUL has to be inside the file. What follows it is dropped,
    // even the rest of the same line.
    QTest::newRow("Windows-1252") << raw("gato\nc\xE3o\0rato\n") << QStringList{"GATO", "CÃO"};
    QTest::newRow("UTF-8 without mark") << raw("gato\r\nc\xC3\xA3o\0\r\nrato") << QStringList{"GATO", "CÃO"};
    // In UTF-16 the ASCII letters have a zero byte each, so the end must be looked for among
    // characters: "g" is 67 00 and does not end the text.
    QTest::newRow("UTF-16 little endian")
        << encode(QStringLiteral("gato\ncão") + QChar(0) + QStringLiteral("rato"), QStringLiteral("utf16le-bom"))
        << QStringList{"GATO", "CÃO"};
    // Nothing stands before the NUL, so there is no line at all, not one empty line. In the next
    // row the text ends just after a break, which adds none either.
    QTest::newRow("NUL first") << raw("\0gato") << QStringList{};
    QTest::newRow("NUL after a break") << raw("gato\n\0") << QStringList{"GATO"};
}

void TestThemeFile::nulEndsTheText()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);
    QCOMPARE(ThemeFileDecoder::decode(file).toStringList(), lines);
}

// Case is raised one character at a time, and only where the upper case is a single character as
// well. Otherwise the character stays as it is.
void TestThemeFile::upperCasingKeepsTheLength_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("upper");
    QTest::newRow("Portuguese") << QStringLiteral("maçã verde=fruto ácido") << QStringLiteral("MAÇÃ VERDE=FRUTO ÁCIDO");
    // The full upper case of ß is SS, which would turn 6 letters into 7.
    QTest::newRow("sharp s has no one-letter upper case") << QStringLiteral("straße") << QStringLiteral("STRAßE");
    QTest::newRow("n preceded by apostrophe") << QStringLiteral("\u0149a") << QStringLiteral("\u0149A");
    QTest::newRow("ligature fi stays") << QStringLiteral("\uFB01m") << QStringLiteral("\uFB01M");
    // ÿ and µ lie in Latin-1 but their upper cases do not: they are U+0178 and U+039C. The result
    // therefore cannot be kept in one byte per character.
    QTest::newRow("y with diaeresis") << QStringLiteral("ÿ") << QStringLiteral("Ÿ");
    QTest::newRow("micro sign") << QStringLiteral("µ") << QStringLiteral("\u039C");
    QTest::newRow("Greek and Cyrillic") << QStringLiteral("ωж") << QStringLiteral("ΩЖ");
    QTest::newRow("dz digraph") << QStringLiteral("\u01C6") << QStringLiteral("\u01C4");
    // This letter takes two UTF-16 units, which must be raised together as a pair. In the next row
    // the first unit has no partner: it stays, and the a after it is still raised.
    QTest::newRow("letter outside the BMP") << QStringLiteral("\U00010428") << QStringLiteral("\U00010400");
    QTest::newRow("lone surrogate stays") << QString(QString(QChar(0xD801)) + u'a') << QString(QString(QChar(0xD801)) + u'A');
    QTest::newRow("digits and signs") << QStringLiteral("1;2=3*") << QStringLiteral("1;2=3*");
}

void TestThemeFile::upperCasingKeepsTheLength()
{
    QFETCH(QString, line);
    QFETCH(QString, upper);
    // Raised as an imported theme's name is, by the rule of the file's lines.
    const QString result = ThemeFileDecoder::themeName(line);
    QCOMPARE(result, upper);
    // Both sizes are in UTF-16 units, so this also holds for letters outside the BMP, which have
    // two units before and after.
    QCOMPARE(result.size(), line.size());
}

void TestThemeFile::arbitraryBytesGiveCleanLines()
{
    // The seed is fixed and the generator's sequence is set by the standard, so each run tests the
    // same files and a failure can be repeated.
    std::mt19937 engine(20240611);
    const QList<QByteArray> marks{{}, bytes({0xEF, 0xBB, 0xBF}), bytes({0xFF, 0xFE}), bytes({0xFE, 0xFF})};
    for (int round = 0; round < 3000; ++round) {
        // The rounds take the four beginnings in turn: no mark, UTF-8, UTF-16 little endian and
        // big endian, 750 files of each.
        QByteArray file = marks[round % marks.size()];
        const int size = int(engine() % 200);
        for (int i = 0; i < size; ++i) {
            // Favour the bytes that matter: breaks, NUL, lead and continuation bytes.
            static const char special[] = {'\r', '\n', '\0', char(0xC3), char(0xA7), char(0xED), char(0xF4)};
            file.append(engine() % 4 == 0 ? special[engine() % sizeof special] : char(engine() % 256));
        }
        const QStringList lines = ThemeFileDecoder::decode(file).toStringList();
        for (const QString &line : lines) {
            // The content is random and may not be printable, so a failure shows the whole file in
            // hexadecimal.
            QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(QChar(0)),
                     file.toHex().constData());
        }
    }
    // UTF-16 with an odd number of bytes: the whole units come through and
    // the byte left over, half a character, is dropped.
    QCOMPARE(ThemeFileDecoder::decode(bytes({0xFF, 0xFE, 'a', 0, '\n', 0, 'b'})).toStringList(), QStringList{"A"});
    // Big endian: 00 61 and 00 62 are "ab", and the last 00 has no partner. It must not be taken
    // for a NUL or turn into a third character.
    QCOMPARE(ThemeFileDecoder::decode(bytes({0xFE, 0xFF, 0, 'a', 0, 'b', 0})).toStringList(), QStringList{"AB"});
}

void TestThemeFile::noReplacementCharacterBecomesABoardLetter_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("words");
    const QByteArray utf8Mark = bytes({0xEF, 0xBB, 0xBF});
    // The x has only half of its unit, so it is dropped. What is left ends with a line break, and
    // no second entry appears.
    QTest::newRow("UTF-16 LE, odd byte count") << bytes({0xFF, 0xFE, 'g', 0, 'a', 0, 't', 0, 'o', 0, '\n', 0, 'x'})
                                               << QStringList{"GATO"};
    QTest::newRow("UTF-16 BE, odd byte count") << bytes({0xFE, 0xFF, 0, 'g', 0, 'a', 0, 't', 0, 'o', 0})
                                               << QStringList{"GATO"};
    // The stray FF is read as U+FFFD and the entry is left out whole. It must not become GATO with
    // the byte skipped, nor a word with a cell nobody could fill in.
    QTest::newRow("UTF-8 with mark, a byte that is no UTF-8")
        << utf8Mark + "GA\xFFTO\nRATO\n" << QStringList{"RATO"};
    QTest::newRow("UTF-8 with mark, cut off at the end") << utf8Mark + "RATO\nGAT\xC3" << QStringList{"RATO"};
    QTest::newRow("UTF-8 with mark, a surrogate form") << utf8Mark + "GAT\xED\xA0\x80O\nRATO" << QStringList{"RATO"};
    QTest::newRow("without mark, a surrogate form") << QByteArray("GAT\xED\xA0\x80O\nRATO") << QStringList{"RATO"};
    // EF BF BD is valid UTF-8 for U+FFFD itself, so a file that was already damaged when saved is
    // treated in the same way.
    QTest::newRow("the replacement character itself") << QByteArray("GAT\xEF\xBF\xBDO\nRATO") << QStringList{"RATO"};
    // Only the part before the = goes on the board, so a damaged clue does not cost the entry its
    // word.
    QTest::newRow("in a clue it stays text") << utf8Mark + "GATO=felino \xFF" << QStringList{"GATO"};
}

void TestThemeFile::noReplacementCharacterBecomesABoardLetter()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, words);
    // The import: decoded, then prepared as a file the user imported is.
    const WordListPreparation::Prepared prepared =
        WordListPreparation::prepare(ThemeFileDecoder::decode(file).toStringList(), true);
    QCOMPARE(prepared.Words, words);
}

void TestThemeFile::largeInputsKeepTheirShape()
{
    // One long line of UTF-8 without a mark, with no break in it.
    const QString unit = QStringLiteral("ação");
    // 2^20 copies of 4 letters make 4,194,304 characters in 6,291,456 bytes, as ç and ã take two
    // bytes each. The single line must come back with exactly that many characters.
    const QByteArray longLine = unit.repeated(1 << 20).toUtf8();
    const QStringList one = ThemeFileDecoder::decode(longLine).toStringList();
    QCOMPARE(one.size(), 1);
    QCOMPARE(one[0].size(), unit.size() << 20);
    QVERIFY(one[0].startsWith(QStringLiteral("AÇÃOAÇÃO")));

    // Many short lines.
    const QByteArray manyLines = QByteArray("p\xC3\xA3o\r\n").repeated(200000);
    const QStringList many = ThemeFileDecoder::decode(manyLines).toStringList();
    QCOMPARE(many.size(), 200000);
    QCOMPARE(many.front(), QStringLiteral("PÃO"));
    QCOMPARE(many.back(), QStringLiteral("PÃO"));
}

void TestThemeFile::readerReturnsTheWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray content;
    // As 7 is odd, i * 7 runs through all 256 byte values before it repeats. NUL, CR and LF are
    // among them, so a reader that changed breaks or stopped at a NUL would fail. The 70000 bytes
    // also go past 64 KiB.
    for (int i = 0; i < 70000; ++i)
        content.append(char(i * 7));
    // The second round writes an empty file over the first. Reading it must succeed with no bytes:
    // empty is not an error here.
    for (const QByteArray &data : {content, QByteArray()}) {
        QFile f(dir.filePath(QStringLiteral("tema.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        // Closing writes out what QFile still holds in its buffer; read() opens the file by its
        // path and would otherwise miss it.
        f.close();
        const ThemeFileReader::Result r = ThemeFileReader::read(f.fileName());
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.bytes, data);
    }
}

void TestThemeFile::readerRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("named pipe") << QStringLiteral("fifo");
    QTest::newRow("device") << QStringLiteral("device");
    QTest::newRow("larger than the limit") << QStringLiteral("large");
    QTest::newRow("missing") << QStringLiteral("missing");
}

void TestThemeFile::readerRefusesWhatIsNotAFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty path means that the case could not be set up. That fails the test here, so that it
    // does not pass for the wrong reason, a path that names nothing.
    const QString path = BadThemeFile::make(kind, dir.path());
    QVERIFY(!path.isEmpty());
    const ThemeFileReader::Result r = ThemeFileReader::read(path);
    QVERIFY(!r.ok());
    // A failed read hands over no bytes, not even part of them, so a caller cannot take a piece of
    // a file for the whole.
    QVERIFY(r.bytes.isEmpty());
    QVERIFY2(r.error.startsWith(QStringLiteral("Não foi possível ler o ficheiro")), qPrintable(r.error));
    // The message shows the path in the system's own form, with backslashes on Windows, so the
    // expected text is converted as well.
    QVERIFY2(r.error.contains(QDir::toNativeSeparators(path)), qPrintable(r.error));
}

void TestThemeFile::readerReportsMissingPermission()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("tema.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("gato\n");
    f.close();
    // Leaves the owner only the right to write. The file is then opened once as a trial, because
    // an account that ignores permissions would read it and the case could not arise.
    QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
    if (f.open(QIODevice::ReadOnly))
        QSKIP("this user reads files without read permission (root)");
    const ThemeFileReader::Result r = ThemeFileReader::read(f.fileName());
    QVERIFY(!r.ok());
    QVERIFY2(r.error.contains(QStringLiteral("permissão")), qPrintable(r.error));
}

void TestThemeFile::readerNamesATooLongPath()
{
    // One name of 5000 letters is longer than common file systems allow, so the system refuses the
    // path itself and does not merely report a missing file.
    const QString path = QDir::tempPath() + u'/' + QString(5000, u'a') + QStringLiteral(".txt");
    const ThemeFileReader::Result r = ThemeFileReader::read(path);
    QVERIFY(!r.ok());
    // The message is checked at its end, and a failure prints only its last 80 characters, as the
    // path in it can be thousands long.
    QVERIFY2(r.error.endsWith(QStringLiteral("o caminho é demasiado longo para o sistema de ficheiros.")),
             qPrintable(r.error.right(80)));
}

void TestThemeFile::typedTextIsPreparedAsAFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // A file without a mark is read as ANSI text first: pasted text whose
    // ANSI bytes form UTF-8 is then decoded once, where typed text, like
    // the text of a file with a mark, is repaired.
    QTest::addColumn<bool>("sameWithoutMark");
    // The final break adds no line, and the clue stays joined to its word: splitting at the =
    // comes later.
    QTest::newRow("composed accents and a clue")
        << QStringLiteral("maçã=fruto\ncão\n") << QStringList{"MAÇÃ=FRUTO", "CÃO"} << true;
    // c with U+0327 and a with U+0303 are composed into Ç and Ã, so typed text matches the same
    // word from a file whatever way the accents were entered.
    QTest::newRow("decomposed accents") << QStringLiteral("mac\u0327a\u0303\nca\u0303o")
                                        << QStringList{"MAÇÃ", "CÃO"} << true;
    // Star lines, blank lines and outer spaces are kept here, so that line numbers still match
    // what the user typed. Leaving them out is the work of the steps that follow.
    QTest::newRow("blank and star lines, CR LF")
        << QStringLiteral("* tema\r\n\r\n  gato  \r\n\r\n") << QStringList{"* TEMA", "", "  GATO  ", ""} << true;
    QTest::newRow("lone CR") << QStringLiteral("gato\rrato\r") << QStringList{"GATO", "RATO"} << true;
    QTest::newRow("spaces in word and clue") << QStringLiteral("ab c = é isso") << QStringList{"AB C = É ISSO"}
                                             << true;
    QTest::newRow("sharp s keeps the length") << QStringLiteral("straße") << QStringList{"STRAßE"} << true;
    QTest::newRow("outside Windows-1252") << QStringLiteral("中文 ω") << QStringList{"中文 Ω"} << true;
    // Typed, the text is repaired once and gives CORAÇÃO. As UTF-8 without a mark, the one
    // decoding is spent on undoing the ANSI reading, and the garbled letters remain. As cp1252 its
    // bytes are the UTF-8 of "coração", so that case still agrees.
    QTest::newRow("pasted mojibake") << QStringLiteral("cora\u00C3\u00A7\u00C3\u00A3o") << QStringList{"CORAÇÃO"}
                                     << false;
    QTest::newRow("NUL ends the text") << QStringLiteral("gato") + QChar(0) + QStringLiteral("rato")
                                       << QStringList{"GATO"} << true;
    QTest::newRow("nothing") << QString() << QStringList{} << true;
    QTest::newRow("one line break") << QStringLiteral("\n") << QStringList{""} << true;
}

void TestThemeFile::typedTextIsPreparedAsAFile()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(bool, sameWithoutMark);
    const CompactStringList typed = ThemeFileDecoder::decodeText(text);
    QCOMPARE(typed.toStringList(), lines);
    for (const char *encoding : {"utf8-bom", "utf16le-bom", "utf16be-bom", "utf8", "cp1252"}) {
        const QString name = QString::fromLatin1(encoding);
        // Leaves out the pairs that cannot agree: the row marked as different without a mark, and
        // texts that Latin-1 cannot hold, found by converting there and back.
        if ((name == u"utf8" && !sameWithoutMark) || (name == u"cp1252" && QString::fromLatin1(text.toLatin1()) != text))
            continue;
        QVERIFY2(ThemeFileDecoder::decode(encode(text, name)) == typed, encoding);
    }
}

void TestThemeFile::reportNamesWhatNoSettingCanUse_data()
{
    QTest::addColumn<QStringList>("typed");
    // "line reason", with the repeated word's first line or the character's code.
    QTest::addColumn<QStringList>("leftOut");
    // Some entries sit on the limits: "mar" has the 3 letters needed and "desproporcionalmente"
    // the 20 allowed. The length of a clue does not count.
    QTest::newRow("every entry usable, blanks and comments not counted")
        << QStringList{"* só um comentário", "", "   ", "gato", "rato=animal", "mar", "desproporcionalmente",
                       "guarda chuva=protege da chuva e de mais coisas ainda"}
        << QStringList{};
    // "desproporcional mente" is 21 characters with its space but 20 letters without it, so it is
    // not named.
    QTest::newRow("longer than 20, spaces not counted")
        << QStringList{"anticonstitucionalmente", "desproporcional mente", "inconstitucionalmente"}
        << QStringList{"1 longa", "3 longa"};
    QTest::newRow("shorter than 3") << QStringList{"ré", "mar", "u i"} << QStringList{"1 curta", "3 curta"};
    QTest::newRow("repeated once cleaned")
        << QStringList{"gato", "Gato=felino", "ga to", "rato"} << QStringList{"2 repetida 1", "3 repetida 1"};
    QTest::newRow("decomposed and composed are one word")
        << QStringList{"ca\u0303o", "cão=amigo"} << QStringList{"2 repetida 1"};
    // Length is judged before repetition: a word that is already out does not count as a first
    // appearance, and its second line gets the same reason as its first.
    QTest::newRow("a word left out twice is not repeated")
        << QStringList{"anticonstitucionalmente", "anticonstitucionalmente", "ré", "ré"}
        << QStringList{"1 longa", "2 longa", "3 curta", "4 curta"};
    QTest::newRow("repeats far apart, each named after the first")
        << QStringList{"pera", "uva", "figo", "pera", "uva", "pera"}
        << QStringList{"4 repetida 1", "5 repetida 2", "6 repetida 1"};
    // The codes are in hexadecimal. 1F600 takes two UTF-16 units and must be given as one
    // character. q with U+0303 has no composed form, so its accent would need a cell of its own. A
    // plain space is removed, but a no-break space or a tab is not. In a clue none of this
    // matters.
    QTest::newRow("characters that cannot be one cell")
        << QStringList{"pa\u200Bto", "gato😀", "q\u0303a", "no\u00A0ta", "ga\tto", "gato=😀"}
        << QStringList{"1 casa 200B", "2 casa 1F600", "3 casa 303", "4 casa A0", "5 casa 9"};
    // The word ends at the first =. "gato==" therefore has a word and a clue made of one =, and is
    // not named.
    QTest::newRow("a clue without a word") << QStringList{"=pista", "  = só pista", "gato=="}
                                           << QStringList{"1 sem palavra", "2 sem palavra"};
}

void TestThemeFile::reportNamesWhatNoSettingCanUse()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, leftOut);
    // Each item becomes a line of its own, so item i of the list is line i + 1 of the report.
    const ImportReport report = ImportReport::of(ThemeFileDecoder::decodeText(typed.join(u'\n')));
    QStringList named;
    for (const ImportReport::Entry &e : report.named()) {
        // Each reason uses its own fields: character for a sign that fits no cell, firstLine for a
        // repeat. There is no default branch, so a compiler can warn when a reason is added.
        switch (e.reason) {
        case ImportReport::Reason::NoWord:
            named << QStringLiteral("%1 sem palavra").arg(e.line);
            break;
        case ImportReport::Reason::NotOneCell:
            named << QStringLiteral("%1 casa %2").arg(e.line).arg(QString::number(uint(e.character), 16).toUpper());
            break;
        case ImportReport::Reason::TooShort:
            named << QStringLiteral("%1 curta").arg(e.line);
            break;
        case ImportReport::Reason::TooLong:
            named << QStringLiteral("%1 longa").arg(e.line);
            break;
        case ImportReport::Reason::Repeated:
            named << QStringLiteral("%1 repetida %2").arg(e.line).arg(e.firstLine);
            break;
        }
    }
    QCOMPARE(named, leftOut);
    // named() stops at ImportReport::Named entries while count() goes on. The two agree here
    // because no row leaves out that many.
    QCOMPARE(report.count(), leftOut.size());
    QCOMPARE(report.isEmpty(), report.text().isEmpty());
    QCOMPARE(report.isEmpty(), leftOut.isEmpty());
}

void TestThemeFile::reportFindsEveryRepeatOfALongList()
{
    // The general list twice over, the second time with A..Z lowered and
    // the letters spaced, which cleaning undoes: tens of thousands of words
    // in a table where many of them share a slot. Each entry of the second
    // copy repeats one of the first, whose own repeats a plain set counts.
    const QStringList geral = ThemeCatalogue::entries(16);
    QStringList lines = geral;
    for (const QString &entry : geral) {
        QString spaced;
        // Only A to Z are lowered, so AÇÃO becomes "a Ç Ã o " with the accented capitals as they
        // were.
        for (QChar c : entry)
            spaced += QString(c >= u'A' && c <= u'Z' ? c.toLower() : c) + u' ';
        lines << spaced;
    }
    QSet<QString> seen;
    qsizetype repeatsInFirstCopy = 0;
    // The entries are distinct as written, but two could become the same word once prepared. Those
    // repeats are counted here, as the report will name them too.
    for (const QString &word : WordListPreparation::prepare(geral).Words) {
        // With all words inside the length limits, none can be left out as too short or too long,
        // so a repeat is the only reason expected below.
        QVERIFY(word.size() >= ImportReport::ShortestWord && word.size() <= ImportReport::LongestWord);
        if (seen.contains(word))
            ++repeatsInFirstCopy;
        seen.insert(word);
    }
    const ImportReport report = ImportReport::of(CompactStringList::fromStringList(lines));
    // The first copy gives its own repeats, and the second gives one for each of its entries,
    // since each word has already been seen.
    QCOMPARE(report.count(), repeatsInFirstCopy + geral.size());
    QCOMPARE(report.named().size(), ImportReport::Named);
    for (const ImportReport::Entry &e : report.named()) {
        QCOMPARE(e.reason, ImportReport::Reason::Repeated);
        // Lines count from 1 and the list from 0, hence the - 1. firstLine must fall in the first
        // copy: at() does not accept an index past the end of geral.
        QCOMPARE(WordListPreparation::asciiUpper(geral.at(e.firstLine - 1)), e.text);
    }
}

void TestThemeFile::everyLatin1CharacterIsJudgedByItsCategory()
{
    // Latin-1 is judged without the category table; it must agree with it.
    for (char16_t u = 0; u < 0x100; ++u) {
        const QChar c(u);
        // Controls, format characters and spaces are what may not take a cell: in this range that
        // includes the tab, the soft hyphen U+00AD and the no-break space U+00A0. Letters, digits
        // and signs pass.
        const bool out = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                         c.category() == QChar::Separator_Space;
        QVERIFY2(WordListPreparation::fitsOneCellEach(QStringView(&c, 1)) == !out,
                 qPrintable(QString::number(u, 16)));
    }
}

void TestThemeFile::reportMessage_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("message");
    QTest::newRow("one entry") << QStringList{"gato", "rato", "Gato"}
                               << QStringList{"Uma palavra não pode ser usada e ficou de fora:",
                                              "linha 3: «GATO» está repetida (já está na linha 1)"};
    // One line for each reason, in the order of the entries. A character that can be seen is shown
    // along with its code, as the moon is; U+200B is invisible, so only its code appears.
    QTest::newRow("each reason in words")
        << QStringList{"anticonstitucionalmente", "ré", "=pista", "lua🌙", "gato\u200B"}
        << QStringList{"5 palavras não podem ser usadas e ficaram de fora:",
                       "linha 1: «ANTICONSTITUCIONALMENTE» tem mais de 20 letras (tem 23)",
                       "linha 2: «RÉ» tem menos de 3 letras",
                       "linha 3: «=PISTA» não tem palavra antes do «=»",
                       "linha 4: «LUA🌙» tem um carácter que não cabe numa casa do tabuleiro (🌙, U+1F319)",
                       "linha 5: «GATO\u200B» tem um carácter que não cabe numa casa do tabuleiro (U+200B)"};
    // The word is cut after 30 letters and an ellipsis put in, but the length given is that of the
    // whole word, 46. The control U+0001 is shown as U+FFFD inside the word, while the code still
    // names the real character.
    QTest::newRow("a long word is cut, a control shown as a mark")
        << QStringList{"pneumoultramicroscopicossilicovulcanoconiótico", "ga\x01to"}
        << QStringList{"2 palavras não podem ser usadas e ficaram de fora:",
                       "linha 1: «PNEUMOULTRAMICROSCOPICOSSILICO…» tem mais de 20 letras (tem 46)",
                       "linha 2: «GA\uFFFDTO» tem um carácter que não cabe numa casa do tabuleiro (U+0001)"};
    QStringList many;
    // A word that is too short is not also a repeat, so all 25 lines have the same reason and
    // differ only in their number.
    for (int i = 0; i < 25; ++i)
        many << QStringLiteral("ré");
    QStringList manyMessage{"25 palavras não podem ser usadas e ficaram de fora:"};
    for (int i = 1; i <= ImportReport::Named; ++i)
        manyMessage << QStringLiteral("linha %1: «RÉ» tem menos de 3 letras").arg(i);
    // 25 entries less the 20 named leave 5. The 5 is written out, so this row has to change if
    // ImportReport::Named does.
    manyMessage << QStringLiteral("e mais 5.");
    QTest::newRow("past twenty entries, only a count") << many << manyMessage;
    QTest::newRow("nothing left out") << QStringList{"gato", "rato"} << QStringList{};
}

void TestThemeFile::reportMessage()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, message);
    const QString text = ImportReport::of(ThemeFileDecoder::decodeText(typed.join(u'\n'))).text();
    // Splitting an empty text would give one empty string, not an empty list, so a report with
    // nothing to say is handled apart.
    QCOMPARE(text.isEmpty() ? QStringList{} : text.split(u'\n'), message);
}

// The guiless form creates only a core application, so the test needs no display. As in other
// tests whose class is in the source file, the moc output has to follow.
QTEST_GUILESS_MAIN(TestThemeFile)
#include "tst_themefile.moc"
