#pragma once

#include "engine/Clock.h"

// A clock that stands still until a test moves it; sleeping advances it.
class FakeClock : public Clock
{
public:
    QDateTime current = QDateTime(QDate(2023, 3, 1), QTime(1, 28, 41, 600));
    int slept = 0;

    QDateTime now() const override;
    void sleepMs(int ms) override;
};
