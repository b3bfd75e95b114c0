/*
 * Moves a settable time by scripted steps and by recorded sleeps.
 */
#include "FakeClock.h"

QDateTime FakeClock::now() const
{
    const QDateTime reading = current;
    // With steps {5, -3} the third reading moves by 5 again.
    if (!stepsAfterReading.isEmpty())
        current = current.addMSecs(stepsAfterReading[m_readings++ % stepsAfterReading.size()]);
    return reading;
}

void FakeClock::sleepMs(int ms)
{
    slept += ms;
    sleeps.append(ms);
    current = current.addMSecs(ms);
}
