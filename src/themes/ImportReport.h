#pragma once

#include "support/CompactStringList.h"

#include <QList>
#include <QString>

// The entries of an imported theme that no setting could ever use, so that
// the user can be told once which words were left out and why. Entries that
// only some boards or length settings leave out are not counted: other
// settings use them. Blank lines and "*" lines are left out on purpose and
// are not counted either.
class ImportReport
{
public:
    enum class Reason {
        NoWord,     // the entry begins with "=": a clue with no word
        NotOneCell, // a character of the word cannot be one board cell
        TooShort,   // shorter than the shortest-word setting can go
        TooLong,    // longer than the longest-word setting and the board can go
        Repeated,   // the same cleaned word is on an earlier line
    };

    struct Entry
    {
        qsizetype line = 0;      // 1 for the first line
        QString text;            // the cleaned word; the trimmed entry when it has no word
        Reason reason = Reason::NoWord;
        qsizetype length = 0;    // of the cleaned word
        char32_t character = 0;  // NotOneCell: the first character that cannot be a cell
        qsizetype firstLine = 0; // Repeated: the line where the word is first given
    };

    static constexpr qsizetype ShortestWord = 3;
    static constexpr qsizetype LongestWord = 20;
    // How many entries the message names before it only counts the rest.
    static constexpr qsizetype Named = 20;

    // Classifies the imported lines as the import stores them (decoded and
    // upper-cased). Linear in the lines; it makes no string per line and
    // keeps about eight bytes a line, so a file of millions of lines is
    // reported as well.
    static ImportReport of(const CompactStringList &lines);

    bool isEmpty() const { return m_count == 0; }
    // Every entry left out.
    qsizetype count() const { return m_count; }
    // The first Named entries left out, in line order.
    const QList<Entry> &named() const { return m_named; }
    // The message to the user, in Portuguese, one line per named entry and a
    // last line for the rest; empty when nothing is left out.
    QString text() const;

private:
    qsizetype m_count = 0;
    QList<Entry> m_named;
};
