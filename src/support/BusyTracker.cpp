/*
 * Signals only when the depth leaves or returns to 0, so nested pairs stay silent.
 */
#include "BusyTracker.h"

void BusyTracker::begin()
{
    if (m_depth++ == 0)
        emit busyChanged(true);
}

void BusyTracker::end()
{
    if (m_depth == 0)
        return;
    if (--m_depth == 0)
        emit busyChanged(false);
}
