#pragma once

#include "TDir.h"

#include <QPoint>
#include <QString>

// A placed word with the board column (x) and row (y) of its first letter,
// both counted from 1, and its direction.
struct TUsed
{
    QString word;
    QPoint start;
    TDir direction = TDir::West;
};
