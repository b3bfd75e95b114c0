/*
 * Takes local time from Qt and sleeps by blocking the calling thread.
 */
#include "SystemClock.h"

#include <QThread>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::sleepMs(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}
