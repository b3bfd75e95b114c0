#include "Random.h"

int Random::below(int bound)
{
    // Rejection sampling keeps the draw exactly uniform and identical on every
    // standard library (std::uniform_int_distribution is not specified bit for bit).
    // Values under UINT64_MAX - bound + 1 always lie under the limit, so the
    // limit itself (one more division) is only worked out for the top values.
    const std::uint64_t b = static_cast<std::uint64_t>(bound);
    std::uint64_t x = m_engine();
    if (x > UINT64_MAX - b) {
        const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % b);
        while (x >= limit)
            x = m_engine();
    }
    return static_cast<int>(x % b);
}
