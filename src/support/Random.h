#pragma once

#include "MersenneTwister64.h"

#include <cstdint>

// The program's one random generator: uniform integers below a bound.
// The program seeds it from the clock; tests seed it with fixed values.
class Random
{
public:
    explicit Random(std::uint64_t seed = 0) : m_engine(seed) {}
    virtual ~Random() = default;

    void seed(std::uint64_t seed) { m_engine.seed(seed); }

    // A uniform integer in 0..bound-1. Precondition: bound >= 1.
    // Virtual so that tests can script exact draws.
    virtual int below(int bound);

private:
    MersenneTwister64 m_engine; // the numbers of std::mt19937_64
};
