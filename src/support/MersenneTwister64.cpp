#include "MersenneTwister64.h"

namespace {
constexpr std::uint64_t Matrix = 0xB5026F5AA96619E9u;
constexpr std::uint64_t UpperMask = 0xFFFFFFFF80000000u;
constexpr std::uint64_t LowerMask = 0x7FFFFFFFu;

inline std::uint64_t twisted(std::uint64_t upper, std::uint64_t lower, std::uint64_t far)
{
    const std::uint64_t y = (upper & UpperMask) | (lower & LowerMask);
    return far ^ (y >> 1) ^ (-(y & 1) & Matrix); // Matrix when y is odd, without a branch
}
} // namespace

void MersenneTwister64::seed(std::uint64_t seed)
{
    m_state[0] = seed;
    for (int i = 1; i < StateSize; ++i) {
        const std::uint64_t previous = m_state[std::size_t(i - 1)];
        m_state[std::size_t(i)] = 6364136223846793005u * (previous ^ (previous >> 62)) + std::uint64_t(i);
    }
    m_next = StateSize;
}

void MersenneTwister64::refill()
{
    // The first half reads only words not yet twisted; the second reads the
    // first half's new words. Neither loop reads a word it wrote itself, so
    // each runs several words at a time.
    for (int i = 0; i < StateSize - ShiftSize; ++i)
        m_state[std::size_t(i)] = twisted(m_state[std::size_t(i)], m_state[std::size_t(i + 1)],
                                          m_state[std::size_t(i + ShiftSize)]);
    for (int i = StateSize - ShiftSize; i < StateSize - 1; ++i)
        m_state[std::size_t(i)] = twisted(m_state[std::size_t(i)], m_state[std::size_t(i + 1)],
                                          m_state[std::size_t(i + ShiftSize - StateSize)]);
    m_state[StateSize - 1] = twisted(m_state[StateSize - 1], m_state[0], m_state[ShiftSize - 1]);
    for (int i = 0; i < StateSize; ++i) {
        std::uint64_t z = m_state[std::size_t(i)];
        z ^= (z >> 29) & 0x5555555555555555u;
        z ^= (z << 17) & 0x71D67FFFEDA60000u;
        z ^= (z << 37) & 0xFFF7EEE000000000u;
        z ^= z >> 43;
        m_block[std::size_t(i)] = z;
    }
    m_next = 0;
}
