#pragma once

#include "Clock.h"

// The local wall clock.
class SystemClock : public Clock
{
public:
    QDateTime now() const override;
    void sleepMs(int ms) override;
};
