#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class Puzzle;

// One finished puzzle as a single line of JSON (UTF-8, ending in "\n"):
// {"seed": "S", "theme": KEY, "columns": H, "rows": V, "board": [...],
//  "words": [...], "solutions": [...], "placements": [...], "file": PATH},
// keys in that order. The seed is a string of decimal digits, so that it
// reads back exactly where numbers are doubles. Each board row is a string
// of H characters, column 1 first; "solutions" holds the solution lines row
// for row with the sorted "words", as on the PDF's second page, and
// "placements" the same as objects {"word", "column", "row", "direction"}
// (the direction abbreviated as in the solution lines). "file" is there
// only when the puzzle was written as a PDF.
class PuzzleJson
{
public:
    // `file` is the PDF written for the puzzle; empty when none was.
    static QByteArray line(std::uint64_t seed, const QString &themekey, const Puzzle &puzzle,
                           const QString &file);

    // The text as a JSON string, quotes included.
    static QString quoted(const QString &text);
};
