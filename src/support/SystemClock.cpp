#include "SystemClock.h"

#include <QThread>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::sleepMs(int ms)
{
    // A negative count would become an unsigned one of about 2^64 ms.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}
