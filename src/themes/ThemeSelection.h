#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Random;

// The active theme and its working lists: a built-in theme picked by its
// catalogue index, or a theme imported from a file under a name of the
// user's. Selecting either prepares the entries into `Words` and
// `WordsClues`, shuffles the words, and emits themeReady().
class ThemeSelection : public QObject
{
    Q_OBJECT
public:
    explicit ThemeSelection(Random &random, QObject *parent = nullptr);

    // Makes the built-in theme at `index` (0..16) the active one; its key
    // becomes the theme key. An index outside the catalogue gives empty lists.
    void selectBuiltIn(int index);
    // Makes the imported lines, under `name` (already ASCII upper case), the
    // active theme; the name becomes the theme key.
    void selectImported(const QString &name, const QStringList &lines);

    // Prepares the active theme's entries into the working lists and shuffles
    // them, then emits themeReady(). The lists are not emptied first: callers
    // that change theme start from empty lists.
    void LoadWordList();
    // Shuffles the playable words again, as every generation does.
    void shuffle();
    // The page title names the theme on show: an imported name wins over the
    // catalogue's key.
    void settleThemeKey();

    const QStringList &Words() const { return m_Words[0]; }
    const QStringList &WordsClues() const { return m_WordsClues[0]; }
    const QStringList &secondaryWords() const { return m_Words[1]; }
    // The primary word list as prepared and shuffled by the last load.
    const QStringList &Memo1() const { return m_Memo1; }
    const QString &themekey() const { return m_themekey; }
    bool importedtheme() const { return m_importedtheme; }
    const QString &importedname() const { return m_importedname; }
    const QStringList &importedwords() const { return m_importedwords; }
    // The catalogue index of the active built-in theme; -1 after an import.
    int index() const { return m_index; }
    // The longest-word setting the last load asks for.
    int longestWordSetting() const;

signals:
    // The working lists hold the newly prepared theme.
    void themeReady();

private:
    void clearLists();
    QStringList activeEntries() const;

    Random &m_random;
    int m_index = 0;
    QString m_themekey;
    bool m_importedtheme = false;
    QString m_importedname;
    QStringList m_importedwords;
    std::array<QString, 2> m_wordlistname{QStringLiteral("stVerbos"), QString()}; // slot 0 is the primary list
    std::array<QStringList, 2> m_Words;      // playable words
    std::array<QStringList, 2> m_WordsClues; // "WORD=clue" entries
    QStringList m_Memo1;
};
