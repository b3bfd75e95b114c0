#pragma once

#include "BatchSettings.h"

#include <QObject>
#include <QString>

class Clock;
class PuzzleSaver;
class PuzzleSession;

// Makes and saves the boards a batch asks for: reseeds the session's random
// generator from the clock, then for every board draws its size and most
// words (or takes the fixed ones), has the session generate it (a window
// shows it filling through the session's signals), and saves it as a single
// save would; or, when the settings ask for one file, gathers the boards and
// writes them at the end as one Booklet. A stop request ends the run before
// its next board, and a stopped booklet is not written at all.
class BatchRun : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Finished, Stopped, Failed };
    struct Result
    {
        Outcome outcome = Outcome::Finished;
        int saved = 0;   // boards written
        QString error;   // on Failed, the Portuguese message for the user
        QString booklet; // the one file written, when the boards went into one
    };

    BatchRun(PuzzleSession &session, Clock &clock, PuzzleSaver &saver, QObject *parent = nullptr);

    // Precondition: `folder` is not empty. The boards take the session's
    // other parameters; their size and count of words stay in the session
    // afterwards. The run goes on between runStarted() and runEnded().
    Result run(const BatchSettings &settings, const QString &folder);

    // Asks a running batch to stop before its next board; the request stays
    // for the rest of the run, so a later batch makes no board either.
    void stop() { m_stopRequested = true; }
    bool stopRequested() const { return m_stopRequested; }

signals:
    // A batch begins; runEnded() follows it however it ends: finished,
    // stopped, failed, or abandoned by an exception from a generation.
    void runStarted();
    void runEnded();

private:
    PuzzleSession &m_session;
    Clock &m_clock;
    PuzzleSaver &m_saver;
    bool m_stopRequested = false;
};
