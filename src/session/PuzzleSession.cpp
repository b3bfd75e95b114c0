/*
 * Runs the path from settings and theme to a finished puzzle. New parameters and new themes are
 * validated before they replace the current ones, and generate() then sizes the board, shuffles
 * the words and fills it, in that order. The theme selection and the puzzle are built on the
 * session's one random source, so the order of calls is part of what a seed reproduces.
 */
#include "PuzzleSession.h"

#include "support/ClockSeed.h"
#include "support/Random.h"

#include <algorithm>

PuzzleSession::PuzzleSession(Random &random, QObject *parent)
    : QObject(parent), m_random(random), m_themes(random), m_puzzle(random)
{
}

std::optional<PuzzleParameters::Problem> PuzzleSession::setParameters(const PuzzleParameters &parameters)
{
    if (std::optional<PuzzleParameters::Problem> problem = parameters.validate(m_themes.limits(), m_themes.themekey()))
        return problem;
    m_parameters = parameters;
    emit parametersChanged();
    return std::nullopt;
}

void PuzzleSession::seed(std::uint64_t seed)
{
    m_random.seed(seed);
}

void PuzzleSession::seedFromClock(const Clock &clock)
{
    ::seedFromClock(m_random, clock);
}

// The returned check writes its message through a reference to the caller's `problem`, so it must
// not be kept after that variable is gone.
ThemeSelection::Vetting PuzzleSession::vetting(const QString &fileName, std::optional<QString> &problem) const
{
    return [this, fileName, &problem](const ThemeLimits &limits) {
        PuzzleParameters next = m_parameters;
        // Judged without the user's longest word, because themeChanged() clears that choice once
        // the theme is accepted.
        next.maxWordSize.reset();
        if (const std::optional<PuzzleParameters::Problem> p = next.validate(limits, fileName))
            problem = p->message;
        return !problem;
    };
}

void PuzzleSession::themeChanged()
{
    m_parameters.maxWordSize.reset();
    emit parametersChanged();
}

std::optional<QString> PuzzleSession::selectBuiltInTheme(int index)
{
    std::optional<QString> problem;
    if (m_themes.selectBuiltIn(index, vetting(QString(), problem)))
        themeChanged();
    return problem;
}

std::optional<QString> PuzzleSession::importTheme(const QString &name, CompactStringList lines,
                                                  const QString &fileName)
{
    std::optional<QString> problem;
    if (m_themes.selectImported(name, std::move(lines), vetting(fileName, problem)))
        themeChanged();
    return problem;
}

void PuzzleSession::sizeBoard()
{
    m_puzzle.resize(m_parameters.columns, m_parameters.rows);
}

void PuzzleSession::generate()
{
    sizeBoard();
    m_themes.shuffle();
    m_puzzle.generate(m_themes.Words().sequence(), m_parameters.generatorSettings(m_themes.limits()));
    // As many rows as words were asked for, or placed if more.
    m_tableRows = std::max(words(), m_puzzle.wordcount());
    // Dropped before the signal, so a slot that calls tables() gets those of the new puzzle.
    m_tables.reset();
    emit puzzleReady();
}

const SolutionTables &PuzzleSession::tables() const
{
    // Uses the row count saved by generate(), so parameters changed since then do not alter the
    // tables of the puzzle on show.
    if (!m_tables) {
        m_tables.emplace();
        m_tables->BuildSolutionTables(m_tableRows, m_puzzle.result());
    }
    return *m_tables;
}

void PuzzleSession::generateFromSeed(std::uint64_t seed)
{
    // Seeded first, because choosing the theme again already draws from the random source.
    this->seed(seed);
    m_themes.selectAgain();
    generate();
}
