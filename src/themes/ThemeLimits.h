#pragma once

#include <QtGlobal>

// What a prepared theme offers a puzzle's settings: how many playable words
// it has and the longest-word setting it asks for.
struct ThemeLimits
{
    qsizetype words = 0;
    int longestWordSetting = 5;
};
