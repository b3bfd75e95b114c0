/*
 * Drives the session through one board per turn of the loop: parameters in, generate, theme key
 * settled, then the session's puzzle goes to the saver at once or into a booklet held in memory.
 * Every return hands back the same Result, so a run that stops or fails midway still reports how
 * many files were written before it.
 */
#include "BatchRun.h"

#include "Booklet.h"
#include "PuzzleSaver.h"
#include "SaveMessages.h"
#include "support/Random.h"
#include "session/PuzzleSession.h"

#include <QScopeGuard>

#include <optional>

BatchRun::BatchRun(PuzzleSession &session, Clock &clock, PuzzleSaver &saver, QObject *parent)
    : QObject(parent), m_session(session), m_clock(clock), m_saver(saver)
{
}

BatchRun::Result BatchRun::run(const BatchSettings &settings, const QString &folder)
{
    emit runStarted();
    // Slots on runEnded() run before the caller receives the Result.
    const auto announceEnd = qScopeGuard([this] { emit runEnded(); });
    Result result;
    m_session.seedFromClock(m_clock);
    Random &random = m_session.random();
    std::optional<Booklet> booklet;
    if (settings.batchbooklet)
        booklet.emplace();
    for (int i = 0; i < settings.batchcount; ++i) {
        // Looked at only here and before the booklet is written: with separate files, a stop
        // during the last board leaves the outcome Finished.
        if (m_stopRequested) {
            result.outcome = Outcome::Stopped;
            return result;
        }
        PuzzleParameters parameters = m_session.parameters();
        // A choice the batch window never confirmed is 0: brought into its
        // range, as the window's settings fields bring a value they are given.
        const int size = settings.batchrandomsize ? 10 + random.below(10) : settings.batchsize;
        parameters.columns = PuzzleParameters::BoardSize.clamp(size);
        parameters.rows = parameters.columns;
        // Drawn after the size from the same generator, so swapping the two draws would change
        // what a seed yields.
        parameters.words = PuzzleParameters::WordCounts.clamp(settings.batchrandomwords ? 10 + random.below(50)
                                                                                       : settings.batchwords);
        if (const std::optional<PuzzleParameters::Problem> problem = m_session.setParameters(parameters)) {
            result.outcome = Outcome::Failed;
            result.error = problem->message;
            return result;
        }
        m_session.generate();
        m_session.themes().settleThemeKey();
        if (booklet) {
            // The count of saved boards stays 0 until the booklet is written, so a failure there
            // reports none.
            booklet->add(m_saver, m_session.puzzle(), m_session.themes().themekey());
            continue;
        }
        const PuzzleSaver::Result saved = m_saver.save(m_session.puzzle(), folder, m_session.themes().themekey());
        if (!saved.ok()) {
            result.outcome = Outcome::Failed;
            // Besides the cause, the user learns which files are complete.
            result.error = SaveMessages::batchStopped(saved.error, result.saved, settings.batchcount, folder);
            return result;
        }
        // Reached only after a good save: a failure on the fourth board reports 3.
        ++result.saved;
    }
    // With a batchcount of 0 the booklet is empty and save()'s precondition would not hold.
    if (booklet && booklet->size() > 0) {
        // A stop asked for during the last board still leaves nothing written.
        if (m_stopRequested) {
            result.outcome = Outcome::Stopped;
            return result;
        }
        const PuzzleSaver::Result saved = booklet->save(m_saver, folder);
        if (!saved.ok()) {
            result.outcome = Outcome::Failed;
            result.error = SaveMessages::bookletNotWritten(saved.error, booklet->size());
            return result;
        }
        result.saved = booklet->size();
        result.booklet = saved.path;
    }
    return result;
}
