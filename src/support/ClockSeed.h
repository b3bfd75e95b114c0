#pragma once

class Clock;
class Random;

// Seeds the random generator from the clock's milliseconds since the epoch,
// as the window's first activation and every batch do.
void seedFromClock(Random &random, const Clock &clock);
