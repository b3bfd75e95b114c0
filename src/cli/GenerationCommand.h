#pragma once

#include "CommandLine.h"

class Clock;
class QIODevice;

// The work of lumarro-gerar once its arguments are read: prepares the theme
// as the window does, makes each puzzle from its own seed, writes it as the
// window's PDF and/or as a JSON line, and reports on the error stream.
//
// Puzzle k (from 0) is the puzzle session's puzzle of seed + k
// (PuzzleSession::generateFromSeed): the board the window makes after its
// random generator is seeded with seed + k and the theme is chosen.
class GenerationCommand
{
public:
    enum ExitStatus { Success = 0, WriteFailed = 1, BadInput = 2 };

    // `clock` names the PDF files and gives the seed when none is set.
    explicit GenerationCommand(Clock &clock);

    // Runs the whole command. `out` (unbuffered, so that a failed write shows
    // at once) receives the JSON lines, `err` the
    // messages (Portuguese) and, with `showProgress`, a progress line that
    // rewrites itself. Bad input is reported before any puzzle is made; a
    // failed write stops the run and says how many puzzles were complete.
    ExitStatus run(const CommandLine::Options &options, QIODevice &out, QIODevice &err, bool showProgress);

private:
    Clock &m_clock;
};
