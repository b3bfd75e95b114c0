#include "ThemeSelection.h"

#include "ThemeCatalogue.h"
#include "WordListPreparation.h"

#include <QScopeGuard>

ThemeSelection::ThemeSelection(Random &random, QObject *parent) : QObject(parent), m_random(random)
{
}

void ThemeSelection::clearLists()
{
    for (auto &l : m_Words)
        l.clear();
    m_WordsClues = 0;
}

void ThemeSelection::selectBuiltIn(int index)
{
    emit preparationStarted();
    const auto announceEnd = qScopeGuard([this] { emit preparationEnded(); });
    clearLists();
    m_index = index;
    if (const std::optional<QString> key = ThemeCatalogue::key(index))
        m_themekey = *key;
    m_importedtheme = false;
    LoadWordList();
}

void ThemeSelection::selectImported(const QString &name, CompactStringList lines)
{
    emit preparationStarted();
    const auto announceEnd = qScopeGuard([this] { emit preparationEnded(); });
    clearLists();
    m_importedwords = std::move(lines);
    m_importedname = name;
    m_index = -1;
    m_themekey = name;
    m_importedtheme = true;
    LoadWordList();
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
    m_entries = activeEntries();
    for (int slot = 0; slot < 2; ++slot) {
        m_Words[slot].clear();
        if (m_wordlistname[slot].isEmpty()) {
            if (slot == 0)
                m_Memo1.clear();
            continue;
        }
        qsizetype longest = 0;
        QList<quint32> rows = WordListPreparation::preparedRows(m_entries, m_importedtheme, longest);
        if (slot == 0) {
            m_longestWord = longest;
            ++m_WordsClues;
        }
        m_Words[slot] = std::move(rows);
    }
    shuffle();
    if (!m_wordlistname[0].isEmpty())
        m_Memo1 = m_Words[0]; // shared until the next shuffle
    emit themeReady();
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

int ThemeSelection::longestWordSetting() const
{
    return WordListPreparation::longestWordSetting(m_longestWord);
}
