/*
 * Runs a batch as one blocking loop: for each board the size and word count go to the board maker,
 * the theme key is settled, and the shared puzzle is saved. The first save that fails ends the
 * loop, and the boards saved before it stay counted in the result.
 */
#include "BatchRun.h"

#include "PuzzleSaver.h"
#include "SaveMessages.h"
#include "engine/ClockSeed.h"
#include "engine/Random.h"
#include "themes/ThemeSelection.h"

#include <QScopeGuard>

BatchRun::BatchRun(Random &random, Clock &clock, Puzzle &puzzle, ThemeSelection &themes, PuzzleSaver &saver,
                   QObject *parent)
    : QObject(parent), m_random(random), m_clock(clock), m_puzzle(puzzle), m_themes(themes), m_saver(saver)
{
}

BatchRun::Result BatchRun::run(const BatchSettings &settings, const QString &folder, const BoardMaker &makeBoard)
{
    emit runStarted();
    const auto announceEnd = qScopeGuard([this] { emit runEnded(); });
    Result result;
    seedFromClock(m_random, m_clock);
    for (int i = 0; i < settings.batchcount; ++i) {
        // Checked before the next board's numbers are drawn, so a stop asked for while a board is
        // made or saved still lets that board finish and count.
        if (m_stopRequested) {
            result.outcome = Outcome::Stopped;
            return result;
        }
        // The size is drawn before the word count; swapping the two draws would give other boards
        // from the same seed.
        const int size = settings.batchrandomsize ? 10 + m_random.below(10) : settings.batchsize;
        const int words = settings.batchrandomwords ? 10 + m_random.below(50) : settings.batchwords;
        makeBoard(size, words);
        // Has to come before themekey() is read for the save below.
        m_themes.settleThemeKey();
        const PuzzleSaver::Result saved = m_saver.save(m_puzzle, folder, m_themes.themekey());
        if (!saved.ok()) {
            result.outcome = Outcome::Failed;
            // Besides the cause, the user learns which files are complete.
            result.error = SaveMessages::batchStopped(saved.error, result.saved, settings.batchcount, folder);
            return result;
        }
        ++result.saved;
    }
    return result;
}
