#pragma once

#include <QString>
#include <array>

// Direction of a word on the board. The order of the values is significant:
// the placement scan walks directions in this order.
enum class TDir : int { West, North, South, East, NorthWest, SouthWest, SouthEast, NorthEast };

inline constexpr int DirectionCount = 8;

// Column and row step from one letter to the next, indexed by TDir.
inline constexpr std::array<int, DirectionCount> xoffset{-1, 0, 0, 1, -1, -1, 1, 1};
inline constexpr std::array<int, DirectionCount> yoffset{0, -1, 1, 0, -1, 1, 1, -1};

inline constexpr int ordinal(TDir d) { return static_cast<int>(d); }
inline constexpr TDir directionFromOrdinal(int o) { return static_cast<TDir>(o); }
inline constexpr TDir nextDirection(TDir d) { return static_cast<TDir>((ordinal(d) + 1) % DirectionCount); }

// Portuguese abbreviation of a direction: "O", "N", "S", "E", "NO", "SO", "SE", "NE".
QString directionAbbreviation(TDir d);
// The same abbreviation without allocating a string.
QLatin1String directionAbbreviationLatin1(TDir d);

// Direction for an abbreviation, compared exactly (case included).
// Returns false and leaves `out` alone when the text is none of the eight.
bool directionFromAbbreviation(const QString &text, TDir &out);
