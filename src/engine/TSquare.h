#pragma once

#include <QChar>
#include <cstdint>

// One board cell: its character (a blank when empty) and a clue number,
// which is always 0 in a word-search puzzle.
struct TSquare
{
    QChar ch{u' '};
    std::int32_t cluenbr = 0;
};
