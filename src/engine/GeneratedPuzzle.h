#pragma once

#include "TUsed.h"

#include <QList>
#include <QStringList>

// What one generation leaves besides the board: the sorted word list, the
// solution and placement lines in placement order, and the placed words in
// word-list order with their start cell and direction.
struct GeneratedPuzzle
{
    QStringList wordList;       // sorted, one placed word per line
    QStringList solutionLines;  // "WORD (C3,L5,E)", placement order
    QStringList placementLines; // "WORD,3,5,E", placement order
    QList<TUsed> usedwords;     // sorted like wordList

    int wordcount() const { return int(usedwords.size()); }
};
