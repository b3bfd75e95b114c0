#include "ThemeSelection.h"

#include "ThemeCatalogue.h"
#include "WordListPreparation.h"

ThemeSelection::ThemeSelection(Random &random, QObject *parent) : QObject(parent), m_random(random)
{
}

void ThemeSelection::clearLists()
{
    for (auto &l : m_Words)
        l.clear();
    for (auto &l : m_WordsClues)
        l.clear();
}

void ThemeSelection::selectBuiltIn(int index)
{
    clearLists();
    m_index = index;
    if (const std::optional<QString> key = ThemeCatalogue::key(index))
        m_themekey = *key;
    m_importedtheme = false;
    LoadWordList();
}

void ThemeSelection::selectImported(const QString &name, const QStringList &lines)
{
    clearLists();
    m_importedwords = lines;
    m_importedname = name;
    m_index = -1;
    m_themekey = name;
    m_importedtheme = true;
    LoadWordList();
}

QStringList ThemeSelection::activeEntries() const
{
    if (m_importedtheme)
        return m_importedwords;
    return ThemeCatalogue::entries(m_index);
}

void ThemeSelection::LoadWordList()
{
    for (int slot = 0; slot < 2; ++slot) {
        m_Words[slot].clear();
        if (m_wordlistname[slot].isEmpty()) {
            if (slot == 0)
                m_Memo1.clear();
            continue;
        }
        WordListPreparation::Prepared prepared = WordListPreparation::prepare(activeEntries(), m_importedtheme);
        m_WordsClues[slot].append(std::move(prepared.WordsClues));
        m_Words[slot] = std::move(prepared.Words);
    }
    shuffle();
    if (!m_wordlistname[0].isEmpty())
        m_Memo1 = m_Words[0];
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

int ThemeSelection::longestWordSetting() const
{
    return WordListPreparation::longestWordSetting(m_Words[0]);
}
