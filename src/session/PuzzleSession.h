#pragma once

#include "PuzzleParameters.h"
#include "engine/Puzzle.h"
#include "themes/ThemeSelection.h"
#include "view/SolutionTables.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>

class Clock;
class Random;

// One puzzle maker for every front end: the window, the batch and
// lumarro-gerar all make their puzzles here, so the same seed, theme and
// parameters give the same puzzle in each of them.
//
// It holds the parameters (checked by PuzzleParameters::validate), the
// active theme, the random source and the puzzle on show with its sorted
// tables. A puzzle is made by one recipe, generate(): the board sized to the
// parameters, the theme's words shuffled again, the board filled, the tables
// ready. The random draws follow the order of the user's actions: seeding,
// then choosing a theme (which shuffles its words), then every generation.
// Front ends show the work through the signals of themes() and puzzle() and
// through the session's own.
class PuzzleSession : public QObject
{
    Q_OBJECT
public:
    explicit PuzzleSession(Random &random, QObject *parent = nullptr);

    const PuzzleParameters &parameters() const { return m_parameters; }
    // Takes `parameters` when they pass validate() with the active theme and
    // emits parametersChanged(); otherwise keeps the current ones and returns
    // the problem.
    std::optional<PuzzleParameters::Problem> setParameters(const PuzzleParameters &parameters);
    // The most words a setting may ask for with the active theme: its number
    // of words, at least 1 (a count above PuzzleParameters::WordCounts is
    // brought down to it before it is set).
    int themeWordBound() const { return int(std::max<qsizetype>(1, m_themes.limits().words)); }
    // What the next puzzle gets from the parameters and the active theme.
    int maxWordSize() const { return m_parameters.maxWordSizeFor(m_themes.limits()); }
    int words() const { return m_parameters.wordsFor(m_themes.limits()); }

    void seed(std::uint64_t seed);
    // Seeds from the clock's milliseconds, as the window's first activation
    // and every batch do.
    void seedFromClock(const Clock &clock);

    // Prepares a theme and makes it the active one when the parameters fit
    // it, with the longest word brought back to the theme's own setting; then
    // emits parametersChanged(). Otherwise the previous theme and parameters
    // stay, nothing is drawn from the random source, and the Portuguese
    // message says why (a theme without any playable word, named by
    // `fileName`; a shortest word longer than the theme's longest).
    std::optional<QString> selectBuiltInTheme(int index);
    std::optional<QString> importTheme(const QString &name, CompactStringList lines, const QString &fileName);

    // A blank board of the parameters' size, the puzzle dropped.
    void sizeBoard();
    // Makes a puzzle of the parameters from the active theme: the board
    // sized, the words shuffled, the board filled, its tables due; then
    // puzzleReady().
    void generate();
    // The puzzle of a seed: seeded, the active theme chosen again (without
    // preparing it again), then generate(). The window makes the same
    // puzzle when its random source gets `seed` before the theme is chosen.
    void generateFromSeed(std::uint64_t seed);

    const ThemeSelection &themes() const { return m_themes; }
    ThemeSelection &themes() { return m_themes; }
    const Puzzle &puzzle() const { return m_puzzle; }
    Puzzle &puzzle() { return m_puzzle; }
    // The sorted solution and placement tables of the last generated
    // puzzle, built when first asked for (lumarro-gerar never needs them).
    const SolutionTables &tables() const;
    Random &random() { return m_random; }

signals:
    void parametersChanged();
    // generate() has finished: the puzzle and its tables are final.
    void puzzleReady();

private:
    // The check a theme must pass to become the active one.
    ThemeSelection::Vetting vetting(const QString &fileName, std::optional<QString> &problem) const;
    void themeChanged();

    Random &m_random;
    PuzzleParameters m_parameters;
    ThemeSelection m_themes;
    Puzzle m_puzzle;
    int m_tableRows = 0;                  // rows of the tables of the last puzzle
    mutable std::optional<SolutionTables> m_tables;
};
