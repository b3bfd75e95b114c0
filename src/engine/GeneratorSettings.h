#pragma once

#include "DirectionSet.h"

// The word-length limits, the most words a puzzle may hold and the
// directions words may run in, read from the settings when a puzzle is built.
struct GeneratorSettings
{
    GeneratorSettings() = default;
    GeneratorSettings(int minWordSize, int maxWordSize, int maxWords, DirectionSet directions = DirectionSet())
        : minWordSize(minWordSize), maxWordSize(maxWordSize), maxWords(maxWords), directions(directions)
    {
    }

    int minWordSize = 3;
    int maxWordSize = 18;
    int maxWords = 30;
    // Listed words and decoys run only in these (all eight by default).
    // Precondition: not empty; an empty set places no word.
    DirectionSet directions;
};
