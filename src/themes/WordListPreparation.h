#pragma once

#include "support/CompactStringList.h"
#include "support/Random.h"

#include <QList>
#include <QStringList>

#include <optional>

// Turns theme entries into the working lists: "WORD=clue" entries and the
// playable words.
class WordListPreparation
{
public:
    struct Prepared
    {
        QStringList WordsClues; // cleaned entries, "WORD=clue"
        QStringList Words;      // the word part of each entry, same order
    };

    // Where the parts of one entry lie: the trimmed entry is [begin, end),
    // its word part [begin, equals) and its clue, "=" included, [equals, end)
    // (empty when the entry has no "=").
    struct EntryParts
    {
        qsizetype begin = 0;
        qsizetype equals = 0;
        qsizetype end = 0;
        qsizetype wordLength = 0;  // of the cleaned word
        bool wordIsClean = true;   // the word part has no space and no a..z
    };

    // Removes the characters U+0000..U+0020 at both ends, nothing else.
    static QString trimmed(const QString &s);
    // Raises a..z to A..Z and changes nothing else.
    static QString asciiUpper(const QString &s);

    // Trims every entry, drops empty ones and those starting with "*",
    // cleans the word part (spaces removed, ASCII upper case) and keeps the
    // clue after the first "=" unchanged. With `oneCellEachOnly` (a file the
    // user imported), an entry whose word cannot lie on the board one
    // character per cell (see fitsOneCellEach) is left out, as a word that
    // does not fit is.
    static Prepared prepare(const QStringList &entries, bool oneCellEachOnly = false);

    // The parts of one entry as prepare() reads it, or nothing when prepare()
    // leaves it out.
    static std::optional<EntryParts> parse(QStringView entry, bool oneCellEachOnly);
    // The cleaned word and the "WORD=clue" form of an entry parse() kept;
    // an entry that cleaning leaves as it is comes back shared, not copied.
    static QString word(const QString &entry, const EntryParts &parts);
    static QString wordAndClue(const QString &entry, const EntryParts &parts);
    // The clue of an entry parse() kept: the text after its first "=",
    // trimmed as entries are; empty when it has none.
    static QString clue(QStringView entry, const EntryParts &parts);
    // The indexes of the entries prepare() keeps, in order, and the length
    // of the longest cleaned word among them (0 when none is kept). One pass
    // that makes no string per entry, for a packed list of any size. With
    // `withClue`, the kept entries with a word and a clue go there too.
    static QList<quint32> preparedRows(const CompactStringList &entries, bool oneCellEachOnly, qsizetype &longest,
                                       QList<quint32> *withClue = nullptr);

    // True when every character of the word can be one board cell: no
    // character outside the Basic Multilingual Plane (it takes two UTF-16
    // units), no combining mark standing alone, no control, format or
    // unassigned character, no replacement character (U+FFFD, what a decoder
    // puts for bytes that are no character) and no space or separator other
    // than what cleaning removed.
    static bool fitsOneCellEach(QStringView word);
    // The index of the first character of the word that cannot be one board
    // cell by the rule of fitsOneCellEach, or -1 when every one can.
    static qsizetype firstNotOneCell(QStringView word);

    // Shuffles in place: for k from the last index down to 2, swaps k with a
    // uniform index below k. Lists of fewer than three entries stay as they
    // are. Both forms draw the same numbers and move entries alike.
    static void scramblewords(QStringList &words, Random &random);
    static void scramblewords(QList<quint32> &rows, Random &random);

    // The longest word setting there is: no word of more letters is ever placed.
    static constexpr int LongestSetting = 20;

    // The longest word length, raised to 5 and capped at LongestSetting.
    static int longestWordSetting(const QStringList &words);
    // The same from the longest length itself.
    static int longestWordSetting(qsizetype longestLength);
};
