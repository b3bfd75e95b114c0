#pragma once

#include "engine/Board.h"
#include "engine/TUsed.h"

#include <QList>
#include <QStringList>
#include <QString>

// An independent reader of finished boards: it walks the board in the eight
// directions itself rather than reusing the generator's code.
namespace PuzzleChecker {

// The text read from (x, y) towards (dx, dy) for len cells; empty when it leaves the playing area.
QString read(const Board &board, int x, int y, int dx, int dy, int len);

// The step of a direction, spelled out independently of the program's tables.
void step(TDir dir, int &dx, int &dy);

// Empty when every word lies at its recorded start and direction, else a description.
QString checkPlacements(const Board &board, const QList<TUsed> &used);

// Empty when no playing cell is blank and every cell that was blank before
// the filler (per `beforeFill`, a copy of the board taken then) holds a
// letter of the placed words (A..Z when no word was placed), else a description.
// A filler cell may hold another letter of A..Z only where each letter of the
// placed words would let a placed word read a second time.
QString checkFiller(const Board &board, const Board &beforeFill, const QList<TUsed> &used);

// Empty when no playing cell is blank, else a description.
QString checkNoBlank(const Board &board);

// How many times the word can be read anywhere on the board, in all directions.
int occurrences(const Board &board, const QString &word);

// How many different sets of cells read the word, in all eight directions: a
// palindrome read both ways over the same cells counts once.
int readings(const Board &board, const QString &word);

// Empty when every word of the list reads in exactly one set of cells, else
// the first word that does not, with its number of readings.
QString checkExactlyOneReading(const Board &board, const QStringList &words);

} // namespace PuzzleChecker
