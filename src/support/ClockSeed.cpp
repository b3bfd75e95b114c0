/*
 * Reads the clock once; the same millisecond gives the same draws.
 */
#include "ClockSeed.h"

#include "Clock.h"
#include "Random.h"

#include <cstdint>

void seedFromClock(Random &random, const Clock &clock)
{
    random.seed(static_cast<std::uint64_t>(clock.now().toMSecsSinceEpoch()));
}
