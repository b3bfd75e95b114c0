#pragma once

// The word-length limits and the most words a puzzle may hold, read from the
// settings when a puzzle is built.
struct GeneratorSettings
{
    int minWordSize = 3;
    int maxWordSize = 18;
    int maxWords = 30;
};
