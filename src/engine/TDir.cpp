/*
 * Converts directions to and from their Portuguese abbreviations through one table.
 */
#include "TDir.h"

namespace {
// Indexed by ordinal(), so the entries must keep that order.
constexpr std::array<const char *, DirectionCount> abbreviations{"O", "N", "S", "E", "NO", "SO", "SE", "NE"};
}

QString directionAbbreviation(TDir d)
{
    return QString(directionAbbreviationLatin1(d));
}

QLatin1String directionAbbreviationLatin1(TDir d)
{
    return QLatin1String(abbreviations[ordinal(d)]);
}

bool directionFromAbbreviation(const QString &text, TDir &out)
{
    // The match is exact, case included: "SE" stops at i = 6, while "se" returns false and leaves
    // out untouched.
    for (int i = 0; i < DirectionCount; ++i) {
        if (text == QLatin1String(abbreviations[i])) {
            out = directionFromOrdinal(i);
            return true;
        }
    }
    return false;
}
