#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class Puzzle;

// One finished puzzle as a single line of JSON (UTF-8, ending in "\n"):
// {"seed": S, "theme": KEY, "columns": H, "rows": V, "board": [...],
//  "words": [...], "solutions": [...]}, keys in that order. Each board row is
// a string of H characters, column 1 first; "solutions" holds the solution
// lines row for row with the sorted "words", as on the PDF's second page.
class PuzzleJson
{
public:
    static QByteArray line(std::uint64_t seed, const QString &themekey, const Puzzle &puzzle);

    // The text as a JSON string, quotes included.
    static QString quoted(const QString &text);
};
