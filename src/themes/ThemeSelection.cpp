#include "ThemeSelection.h"

#include "ThemeCatalogue.h"
#include "WordListPreparation.h"

#include <QHash>
#include <QScopeGuard>

#include <bit>
#include <cstdint>
#include <vector>

ThemeSelection::ThemeSelection(Random &random, QObject *parent) : QObject(parent), m_random(random)
{
}

void ThemeSelection::clearLists()
{
    for (auto &l : m_Words)
        l.clear();
    m_WordsClues = 0;
}

bool ThemeSelection::selectBuiltIn(int index, const Vetting &accept)
{
    emit preparationStarted();
    const auto announceEnd = qScopeGuard([this] { emit preparationEnded(); });
    CompactStringList entries = CompactStringList::fromStringList(ThemeCatalogue::entries(index));
    qsizetype longest = 0;
    QList<quint32> clueRows;
    QList<quint32> rows = WordListPreparation::preparedRows(entries, false, longest, &clueRows);
    if (accept && !accept(limitsOf(entries, rows, longest, false)))
        return false;
    clearLists();
    m_index = index;
    if (const std::optional<QString> key = ThemeCatalogue::key(index))
        m_themekey = *key;
    m_importedtheme = false;
    install(std::move(entries), std::move(rows), longest, std::move(clueRows));
    return true;
}

bool ThemeSelection::selectImported(const QString &name, CompactStringList lines, const Vetting &accept)
{
    emit preparationStarted();
    const auto announceEnd = qScopeGuard([this] { emit preparationEnded(); });
    qsizetype longest = 0;
    QList<quint32> clueRows;
    QList<quint32> rows = WordListPreparation::preparedRows(lines, true, longest, &clueRows);
    if (accept && !accept(limitsOf(lines, rows, longest, true)))
        return false;
    clearLists();
    m_importedwords = lines; // shared with the working entries
    m_importedname = name;
    m_index = -1;
    m_themekey = name;
    m_importedtheme = true;
    install(std::move(lines), std::move(rows), longest, std::move(clueRows));
    return true;
}

namespace {
// The rows in ascending order. Precondition: each row is below `bound` and
// appears once; one bit per possible row then sorts them in linear time.
QList<quint32> ascending(const QList<quint32> &rows, qsizetype bound)
{
    std::vector<std::uint64_t> present(std::size_t((bound + 63) / 64), 0);
    for (quint32 row : rows)
        present[row / 64] |= std::uint64_t(1) << (row % 64);
    QList<quint32> out;
    out.reserve(rows.size());
    for (std::size_t w = 0; w < present.size(); ++w)
        for (std::uint64_t bits = present[w]; bits; bits &= bits - 1)
            out.append(quint32(w * 64 + std::size_t(std::countr_zero(bits))));
    return out;
}
} // namespace

void ThemeSelection::selectAgain()
{
    emit preparationStarted();
    const auto announceEnd = qScopeGuard([this] { emit preparationEnded(); });
    // A load fills each list with the prepared rows in ascending order and
    // only shuffles move them afterwards, so sorting gives the load back.
    for (QList<quint32> &rows : m_Words)
        if (!rows.isEmpty())
            rows = ascending(rows, m_entries.size());
    m_WordsClues = m_wordlistname[0].isEmpty() ? 0 : 1;
    shuffleLoaded();
}

CompactStringList ThemeSelection::activeEntries() const
{
    if (m_importedtheme)
        return m_importedwords; // shares the lines
    return CompactStringList::fromStringList(ThemeCatalogue::entries(m_index));
}

void ThemeSelection::LoadWordList()
{
    // The lists left from an earlier load are rows of the same entries:
    // only a theme change replaces the entries, and it empties the lists.
    CompactStringList entries = activeEntries();
    qsizetype longest = 0;
    QList<quint32> clueRows;
    QList<quint32> rows = WordListPreparation::preparedRows(entries, m_importedtheme, longest, &clueRows);
    install(std::move(entries), std::move(rows), longest, std::move(clueRows));
}

void ThemeSelection::install(CompactStringList entries, QList<quint32> rows, qsizetype longest,
                             QList<quint32> clueRows)
{
    m_entries = std::move(entries);
    m_clueRows = std::move(clueRows);
    for (int slot = 0; slot < 2; ++slot) {
        m_Words[slot].clear();
        if (m_wordlistname[slot].isEmpty())
            continue; // the second slot is never named: it stays empty on purpose
        if (slot == 0) {
            m_longestWord = longest;
            ++m_WordsClues;
        }
        m_Words[slot] = rows;
    }
    shuffleLoaded();
}

PreparedList ThemeSelection::WordsClues() const
{
    qsizetype longest = 0;
    const QList<quint32> kept = WordListPreparation::preparedRows(m_entries, m_importedtheme, longest);
    QList<quint32> rows;
    rows.reserve(kept.size() * m_WordsClues);
    for (int load = 0; load < m_WordsClues; ++load)
        rows.append(kept);
    return PreparedList(m_entries, std::move(rows), PreparedList::Part::WordAndClue);
}

QStringList ThemeSelection::cluesOf(const QStringList &words) const
{
    QHash<QString, qsizetype> wanted; // word -> its first place in `words`
    for (qsizetype i = words.size() - 1; i >= 0; --i)
        wanted.insert(words[i], i);
    QStringList clues(words.size());
    QList<bool> found(words.size(), false);
    qsizetype left = wanted.size();
    QString scratch;
    for (qsizetype k = 0; k < m_clueRows.size() && left > 0; ++k) {
        const QStringView entry = m_entries.view(m_clueRows[k], scratch);
        const std::optional<WordListPreparation::EntryParts> parts = WordListPreparation::parse(entry, false);
        Q_ASSERT(parts);
        const auto at = wanted.constFind(WordListPreparation::word(entry.toString(), *parts));
        if (at == wanted.cend() || found[*at])
            continue;
        found[*at] = true;
        --left;
        clues[*at] = WordListPreparation::clue(entry, *parts);
    }
    // A word listed twice takes the clue of its first place.
    for (qsizetype i = 0; i < words.size(); ++i)
        clues[i] = clues[wanted.value(words[i])];
    return clues;
}

void ThemeSelection::shuffleLoaded()
{
    shuffle();
    if (m_wordlistname[0].isEmpty())
        m_Memo1.clear();
    else
        m_Memo1 = m_Words[0]; // shared until the next shuffle
    emit themeReady();
}

void ThemeSelection::shuffle()
{
    WordListPreparation::scramblewords(m_Words[0], m_random);
    WordListPreparation::scramblewords(m_Words[1], m_random);
}

void ThemeSelection::settleThemeKey()
{
    if (const std::optional<QString> key = ThemeCatalogue::key(m_index))
        m_themekey = *key;
    if (m_importedtheme)
        m_themekey = m_importedname;
}

ThemeLimits ThemeSelection::limits() const
{
    // Only a theme whose longest word is too long can have nothing but such words.
    bool allTooLong = !m_Memo1.isEmpty() && m_longestWord > WordListPreparation::LongestSetting;
    const PreparedList words = Memo1();
    for (qsizetype i = 0; allTooLong && i < words.size(); ++i)
        allTooLong = words.at(i).size() > WordListPreparation::LongestSetting;
    return ThemeLimits{m_Memo1.size(), longestWordSetting(), allTooLong};
}

ThemeLimits ThemeSelection::limitsOf(const CompactStringList &entries, const QList<quint32> &rows, qsizetype longest,
                                     bool oneCellEachOnly)
{
    // Only a theme whose longest word is too long can have nothing but such
    // words; the entries are read again just then.
    bool allTooLong = !rows.isEmpty() && longest > WordListPreparation::LongestSetting;
    QString scratch;
    for (qsizetype k = 0; allTooLong && k < rows.size(); ++k) {
        const std::optional<WordListPreparation::EntryParts> parts =
            WordListPreparation::parse(entries.view(rows[k], scratch), oneCellEachOnly);
        allTooLong = parts && parts->wordLength > WordListPreparation::LongestSetting;
    }
    return ThemeLimits{rows.size(), WordListPreparation::longestWordSetting(longest), allTooLong};
}

int ThemeSelection::longestWordSetting() const
{
    return WordListPreparation::longestWordSetting(m_longestWord);
}
