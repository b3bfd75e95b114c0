#pragma once

#include "support/Clock.h"

#include <QList>

// A clock that stands still until a test moves it; sleeping advances it.
class FakeClock : public Clock
{
public:
    mutable QDateTime current = QDateTime(QDate(2023, 3, 1), QTime(1, 28, 41, 600));
    int slept = 0;
    // Every wait asked for, in order.
    QList<int> sleeps;
    // After each reading the clock moves by the next of these (in turn,
    // forward or back), as a busy or resynchronised wall clock does between
    // two readings; empty, it stands still.
    QList<qint64> stepsAfterReading;

    QDateTime now() const override;
    void sleepMs(int ms) override;

private:
    mutable qsizetype m_readings = 0;
};
