#pragma once

#include "support/CompactStringList.h"
#include "engine/WordSequence.h"

#include <QList>
#include <QString>
#include <QStringList>

// One of the working lists of a theme, read from the theme's own entries:
// row i is the entry at index rows[i], cleaned as WordListPreparation
// cleans it, either its word or its "WORD=clue" form. A big theme thus keeps
// its entries once and each working list costs four bytes a row; a word is
// made when it is read. Precondition: every row names an entry that
// preparation keeps. Copies share the entries and the rows.
class PreparedList
{
public:
    enum class Part { Word, WordAndClue };

    PreparedList() = default;
    PreparedList(CompactStringList entries, QList<quint32> rows, Part part)
        : m_entries(std::move(entries)), m_rows(std::move(rows)), m_part(part)
    {
    }

    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // Precondition: 0 <= i < size().
    QString at(qsizetype i) const;
    QStringList toStringList() const;
    // The list as the generator reads it; the copy shares this list's data.
    WordSequence sequence() const;

private:
    CompactStringList m_entries;
    QList<quint32> m_rows;
    Part m_part = Part::Word;
};
