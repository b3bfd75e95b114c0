#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// An append-only list of strings kept in one buffer, for lists of millions
// of short entries such as a big imported theme: each entry costs its
// characters and a 32-bit end offset, where a QStringList spends a string
// object and a heap block of its own on every entry. While every character
// is Latin-1 the buffer holds one byte per character; the first other
// character widens the whole buffer to UTF-16. Copies share the data until
// one of them is changed.
class CompactStringList
{
public:
    CompactStringList() = default;
    static CompactStringList fromStringList(const QStringList &list);

    // Makes room for `entries` more entries of `units` more UTF-16 units in all.
    void reserve(qsizetype entries, qsizetype units);
    // Appends a copy of `s`. Throws std::length_error when the list would
    // pass 4 Gi characters in all (the import's size cap keeps far below).
    void append(QStringView s);
    void clear();
    // Gives back the room reserve() or growth left unused.
    void squeeze();

    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    // Precondition for the accessors: 0 <= i < size().
    QString at(qsizetype i) const;
    // The entry as a view, copied into `scratch` when the list is Latin-1;
    // valid until `scratch` or this list changes. No allocation once
    // `scratch` has grown to the longest entry.
    QStringView view(qsizetype i, QString &scratch) const;
    QStringList toStringList() const;

    friend bool operator==(const CompactStringList &a, const CompactStringList &b);
    friend bool operator!=(const CompactStringList &a, const CompactStringList &b) { return !(a == b); }

private:
    qsizetype begin(qsizetype i) const { return i == 0 ? 0 : qsizetype(m_ends[i - 1]); }
    qsizetype end(qsizetype i) const { return qsizetype(m_ends[i]); }
    qsizetype units() const { return m_ends.isEmpty() ? 0 : qsizetype(m_ends.back()); }
    void widen(qsizetype extra);

    QByteArray m_latin1;     // the characters while all are Latin-1
    QList<char16_t> m_utf16; // the characters once one is not
    QList<quint32> m_ends;   // entry i ends at m_ends[i] and starts where entry i - 1 ends
    bool m_wide = false;
};
