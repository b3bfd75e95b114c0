#pragma once

#include "engine/Random.h"

#include <QStringList>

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

    // True when every character of the word can be one board cell: no
    // character outside the Basic Multilingual Plane (it takes two UTF-16
    // units), no combining mark standing alone, no control, format or
    // unassigned character and no space or separator other than what
    // cleaning removed.
    static bool fitsOneCellEach(QStringView word);

    // Shuffles in place: for k from the last index down to 2, swaps k with a
    // uniform index below k. Lists of fewer than three entries stay as they are.
    static void scramblewords(QStringList &words, Random &random);

    // The longest word length, raised to 5 and capped at 20.
    static int longestWordSetting(const QStringList &words);
};
