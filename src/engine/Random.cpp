#include "Random.h"

int Random::below(int bound)
{
    // Rejection sampling keeps the draw exactly uniform and identical on every
    // standard library (std::uniform_int_distribution is not specified bit for bit).
    const std::uint64_t b = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % b);
    std::uint64_t x;
    do {
        x = m_engine();
    } while (x >= limit);
    return static_cast<int>(x % b);
}
