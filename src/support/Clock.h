#pragma once

#include <QDateTime>

// Source of the local date and time; the program uses the system clock,
// tests substitute a clock they control.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Blocks for about the given number of milliseconds, not at all for zero
    // or less (a test clock advances instead).
    virtual void sleepMs(int ms) = 0;
};
