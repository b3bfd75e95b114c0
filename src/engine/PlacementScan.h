#pragma once

#include "Board.h"
#include "BoardBits.h"
#include "DirectionSet.h"
#include "TDir.h"

#include <QChar>

#include <vector>

// Finds the place where a word shares the most letters with the board,
// testing every start cell and direction on the board's bit strings: a
// direction is a fixed distance between the bits of neighbouring letters, so
// one shifted read tests a letter of the word for a whole row of starts at
// once.
//
// The scan order is that of a walk over every cell from a start cell onwards,
// row after row with wrap-around, trying at each cell every allowed direction
// from a first direction onwards in ordinal order. The best place is the one
// of the largest overlap, the earliest in that order among equals; when no
// place shares a letter, the earliest place of blank cells.
//
// The bits are worked on in blocks of 64-bit words; processors with 256-bit
// vector registers take larger blocks in one instruction. The plain path is
// that walk itself, cell by cell on the board, kept as the reference every
// other path is compared with; the environment variable LUMARRO_SCAN=plain
// makes it the one taken. Every path gives the same place.
class PlacementScan
{
public:
    enum class Path {
        Plain,    // the walk cell by cell on the board
        Portable, // bit strings, the baseline instructions of the processor family
        Avx2,     // bit strings, 256-bit registers
    };

    struct Place {
        int bit = -1; // BoardBits::bitOf of the start cell; -1 when the word fits nowhere
        TDir dir = TDir::West;
    };

    PlacementScan();

    // The best place of the len letters at `word` among the `allowed`
    // directions when the walk starts at bit p0 with direction d0.
    // Preconditions: `bits` match `board`; 1 <= len <= max(board.hsize(),
    // board.vsize()) and len <= 64; p0 is the bit of a cell of the playing
    // area.
    Place find(const Board &board, const BoardBits &bits, const QChar *word, int len, int p0, TDir d0,
               DirectionSet allowed);

    // Letters shared with the board when the len letters at `word` are laid
    // from (x, y) towards dir, or -1 when they leave the playing area or meet
    // a different letter. Precondition: (x, y) lies in the playing area.
    static int overlap(const Board &board, int x, int y, int len, const QChar *word, TDir dir);

    // Whether this processor runs the path.
    static bool available(Path path);
    // The path find takes: at first Plain when LUMARRO_SCAN is "plain",
    // otherwise the widest available one.
    Path path() const { return m_path; }
    // Precondition: available(path).
    void setPath(Path path) { m_path = path; }

private:
    Path m_path;
    // Per letter of the word on the board, the cells it may take, laid out
    // as BoardBits strings of the pad() and words() below.
    std::vector<BoardBits::Mask> m_open;
    int m_openPad = -1;
    int m_openWords = -1;
};
