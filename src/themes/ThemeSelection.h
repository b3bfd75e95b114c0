#pragma once

#include "PreparedList.h"
#include "ThemeLimits.h"
#include "support/CompactStringList.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class Random;

// The active theme and its working lists: a built-in theme picked by its
// catalogue index, or a theme imported from a file under a name of the
// user's. Selecting either prepares the entries into `Words` and
// `WordsClues`, shuffles the words, and emits themeReady().
//
// The entries are kept once, packed; the working lists are rows of them
// (see PreparedList), so a theme of millions of lines costs a few times its
// size and not a string object per line and list.
class ThemeSelection : public QObject
{
    Q_OBJECT
public:
    // Decides from a prepared theme's limits whether it may become the
    // active one.
    using Vetting = std::function<bool(const ThemeLimits &)>;

    explicit ThemeSelection(Random &random, QObject *parent = nullptr);

    // Makes the built-in theme at `index` (0..16) the active one; its key
    // becomes the theme key. An index outside the catalogue gives empty lists.
    // Both selections run between preparationStarted() and preparationEnded().
    // With `accept`, the theme is prepared first and becomes the active one
    // only when `accept` agrees; otherwise nothing changes (no list, key or
    // random draw) and the selection returns false.
    bool selectBuiltIn(int index, const Vetting &accept = {});
    // Makes the imported lines, under `name` (already ASCII upper case), the
    // active theme; the name becomes the theme key.
    bool selectImported(const QString &name, CompactStringList lines, const Vetting &accept = {});
    // Selects the active theme again: the lists, the load count and the
    // random draws are those of choosing it anew, but its entries are not
    // read and prepared again (a theme of 20,000 words takes milliseconds to
    // prepare and a fraction of one to select again). Runs between
    // preparationStarted() and preparationEnded().
    void selectAgain();

    // Prepares the active theme's entries into the working lists and shuffles
    // them, then emits themeReady(). The lists are not emptied first: callers
    // that change theme start from empty lists.
    void LoadWordList();
    // Shuffles the playable words again, as every generation does.
    void shuffle();
    // The page title names the theme on show: an imported name wins over the
    // catalogue's key.
    void settleThemeKey();

    PreparedList Words() const { return PreparedList(m_entries, m_Words[0], PreparedList::Part::Word); }
    // Made afresh on each call: one pass over the entries.
    PreparedList WordsClues() const;
    PreparedList secondaryWords() const { return PreparedList(m_entries, m_Words[1], PreparedList::Part::Word); }
    // The primary word list as prepared and shuffled by the last load.
    PreparedList Memo1() const { return PreparedList(m_entries, m_Memo1, PreparedList::Part::Word); }
    const QString &themekey() const { return m_themekey; }
    bool importedtheme() const { return m_importedtheme; }
    const QString &importedname() const { return m_importedname; }
    const CompactStringList &importedwords() const { return m_importedwords; }
    // The catalogue index of the active built-in theme; -1 after an import.
    int index() const { return m_index; }
    // The longest-word setting the last load asks for.
    int longestWordSetting() const;
    // True when an entry of the active theme gives its word a clue ("WORD=clue").
    bool hasClues() const { return !m_clueRows.isEmpty(); }
    // The clue of each of `words`, in their order: that of the first entry
    // of the word with a clue (see WordListPreparation::clue), or empty.
    QStringList cluesOf(const QStringList &words) const;
    // The playable words, longest-word setting and whether every word is too
    // long for any board, of the active theme.
    ThemeLimits limits() const;

signals:
    // A theme change begins; preparationEnded() follows it however it ends.
    void preparationStarted();
    // The working lists hold the newly prepared theme.
    void themeReady();
    // The theme change has ended, after themeReady(), or without it when the
    // preparation was abandoned by an exception.
    void preparationEnded();

private:
    void clearLists();
    // Makes prepared entries the working lists: `rows` of `entries`, the
    // longest of them `longest` long.
    // Makes the prepared entries the working lists; `clueRows` are the kept
    // entries that give their word a clue.
    void install(CompactStringList entries, QList<quint32> rows, qsizetype longest, QList<quint32> clueRows);
    // The limits of prepared entries (`rows` of `entries`, `longest` their longest word).
    static ThemeLimits limitsOf(const CompactStringList &entries, const QList<quint32> &rows, qsizetype longest,
                                bool oneCellEachOnly);
    // The end of a load: the lists shuffled, Memo1 keeping that order, then
    // themeReady().
    void shuffleLoaded();
    CompactStringList activeEntries() const;

    Random &m_random;
    int m_index = 0;
    QString m_themekey;
    bool m_importedtheme = false;
    QString m_importedname;
    CompactStringList m_importedwords;
    std::array<QString, 2> m_wordlistname{QStringLiteral("stVerbos"), QString()}; // slot 0 is the primary list
    CompactStringList m_entries;                // the entries the working lists are rows of
    std::array<QList<quint32>, 2> m_Words;      // playable words
    // The primary "WORD=clue" entries are every kept entry in order, once for
    // each load since the lists were emptied (all of which read the same
    // entries); so only that count is kept, and WordsClues() makes the rows.
    int m_WordsClues = 0;
    QList<quint32> m_Memo1;
    QList<quint32> m_clueRows; // the kept entries that have a clue, in order
    qsizetype m_longestWord = 0; // of the primary words
};
