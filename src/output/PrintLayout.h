#pragma once

#include "PrintGrid.h"
#include "WorksheetOptions.h"
#include "engine/TUsed.h"

#include <QStringList>

#include <functional>

// Lays a puzzle into the print grid: the numbered board at the top, the word
// list below it in three columns, and the solution lines from row 44 on in
// two columns, so that the solution always starts on the second page.
// The worksheet options change page 1 only: a name line above the board
// (which moves the board and the list down a row), the list given as clues,
// a board of up to 15 x 15 drawn large. Page 2 keeps its rows.
class PrintLayout
{
public:
    struct Input
    {
        int H = 20;                                   // board columns
        int V = 20;                                   // board rows
        std::function<QString(int c, int r)> cellText; // board grid cell, counted from 0
        QStringList wordList;                         // the word list, N lines
        QStringList solutionLines;                    // sorted solution lines, at least N
        int N = 0;                                    // placed words, 0..60
        QList<TUsed> placements;                      // the placed words, for the answer key
        WorksheetOptions options;                     // page 1 as a worksheet
        QStringList clues;                            // with options.clues: line i's clue, or empty
    };

    static constexpr int SolutionRow = 44;

    // Replaces the whole previous layout, answer key included: the board's
    // letters and the placements. Preconditions: 1 <= H, V <= 20; 0 <= N <= 60.
    static void FillPrintGrid(PrintGrid &grid, const Input &in);
};
