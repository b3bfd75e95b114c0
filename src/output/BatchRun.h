#pragma once

#include "BatchSettings.h"

#include <QObject>
#include <QString>

#include <functional>

class Clock;
class Puzzle;
class PuzzleSaver;
class Random;
class ThemeSelection;

// Makes and saves the boards a batch asks for: reseeds the random generator
// from the clock, then for every board draws its size and most words (or
// takes the fixed ones), has the board generated, and saves it as a single
// save would. A stop request ends the run before its next board.
class BatchRun : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Finished, Stopped, Failed };
    struct Result
    {
        Outcome outcome = Outcome::Finished;
        int saved = 0;  // boards written
        QString error;  // on Failed, the Portuguese message for the user
    };

    // Makes one board of `size` x `size` with at most `words` words into the puzzle.
    using BoardMaker = std::function<void(int size, int words)>;

    BatchRun(Random &random, Clock &clock, Puzzle &puzzle, ThemeSelection &themes, PuzzleSaver &saver,
             QObject *parent = nullptr);

    // Precondition: `folder` is not empty. Each board is made by `makeBoard`
    // (a window shows it filling; a program without one generates directly).
    // The run goes on between runStarted() and runEnded().
    Result run(const BatchSettings &settings, const QString &folder, const BoardMaker &makeBoard);

    // Asks a running batch to stop before its next board; the request stays
    // for the rest of the run, so a later batch makes no board either.
    void stop() { m_stopRequested = true; }
    bool stopRequested() const { return m_stopRequested; }

signals:
    // A batch begins; runEnded() follows it however it ends: finished,
    // stopped, failed, or abandoned by an exception from `makeBoard`.
    void runStarted();
    void runEnded();

private:
    Random &m_random;
    Clock &m_clock;
    Puzzle &m_puzzle;
    ThemeSelection &m_themes;
    PuzzleSaver &m_saver;
    bool m_stopRequested = false;
};
