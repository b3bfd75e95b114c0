/*
 * Makes text on demand: a read goes from row number to stored entry, parses it and returns the
 * word, alone or with its clue.
 */
#include "PreparedList.h"

#include "WordListPreparation.h"

QString PreparedList::at(qsizetype i) const
{
    const QString entry = m_entries.at(m_rows.at(i));
    const std::optional<WordListPreparation::EntryParts> parts = WordListPreparation::parse(entry, false);
    Q_ASSERT(parts);
    if (m_part == Part::Word)
        return WordListPreparation::word(entry, *parts);
    return WordListPreparation::wordAndClue(entry, *parts);
}

QStringList PreparedList::toStringList() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}

WordSequence PreparedList::sequence() const
{
    // The lambda holds its own copy, so the sequence may outlive this list.
    return WordSequence(size(), [list = *this](qsizetype i) { return list.at(i); });
}
