#pragma once

#include <QtGlobal>

// What a prepared theme offers a puzzle's settings: how many playable words
// it has and the longest-word setting it asks for; and whether every one of
// them is longer than any board, so that no puzzle could hold a word.
struct ThemeLimits
{
    qsizetype words = 0;
    int longestWordSetting = 5;
    bool allTooLong = false;
};
