#pragma once

#include "ParameterRange.h"
#include "engine/GeneratorSettings.h"
#include "themes/ThemeLimits.h"

#include <QString>

#include <optional>

// The settings a puzzle is generated from, with the values each may take.
// The window's controls, the batch window and lumarro-gerar's options and
// help take their ranges and defaults from here, and every front end checks
// a set of values with validate() before a puzzle is made of it.
struct PuzzleParameters
{
    enum class Field { Columns, Rows, MinWordSize, MaxWordSize, Words, Directions };

    struct Problem
    {
        Field field;
        QString message; // Portuguese, for the user
    };

    static constexpr ParameterRange BoardSize{10, 20};    // columns and rows
    static constexpr ParameterRange MinWordSizes{3, 20};  // shortest word
    static constexpr ParameterRange MaxWordSizes{5, 20};  // longest word
    static constexpr ParameterRange WordCounts{1, 60};    // most words, before the theme's own bound

    int columns = 20;
    int rows = 20;
    int minWordSize = 3;
    // Nothing: the longest-word setting of the active theme, which every
    // theme change brings back.
    std::optional<int> maxWordSize;
    // The most words asked for. A theme with fewer words lowers the count a
    // puzzle gets (see wordsFor), not this choice, so a theme with more
    // words gives it back.
    int words = 30;
    // The directions listed words and decoys may run in; all eight ("Difícil")
    // unless the teacher chooses fewer. Never empty in a valid set.
    DirectionSet directions = DirectionSet::dificil();

    // The range of a field; the count of words is further bounded by the
    // theme's number of words (at least 1).
    static ParameterRange range(Field field);
    static ParameterRange wordRange(const ThemeLimits &theme);

    // The longest word and most words a puzzle of these settings gets from `theme`.
    int maxWordSizeFor(const ThemeLimits &theme) const { return maxWordSize.value_or(theme.longestWordSetting); }
    int wordsFor(const ThemeLimits &theme) const;
    GeneratorSettings generatorSettings(const ThemeLimits &theme) const;

    // Nothing when a puzzle can be made of these settings and `theme`;
    // otherwise the first problem: a value out of its range, no direction
    // chosen, a theme without any playable word (`themeName` names it in the
    // message), or a shortest word longer than the longest.
    std::optional<Problem> validate(const ThemeLimits &theme, const QString &themeName = QString()) const;
};
