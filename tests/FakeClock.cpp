/*
 * Sleeping returns at once, moving the time and the total together.
 */
#include "FakeClock.h"

QDateTime FakeClock::now() const
{
    return current;
}

void FakeClock::sleepMs(int ms)
{
    slept += ms;
    current = current.addMSecs(ms);
}
