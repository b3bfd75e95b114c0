#pragma once

#include <array>
#include <cstdint>

// The 64-bit Mersenne Twister (MT19937-64): the same numbers as
// std::mt19937_64 from the same seed, on every standard library. The state
// is twisted a block at a time and the whole block tempered at once, in loops
// the compiler turns into vector code; the standard engine tempers each
// number as it is asked for, which is twice as slow. Shuffling a theme of
// 20,000 words spends most of its time here.
class MersenneTwister64
{
public:
    explicit MersenneTwister64(std::uint64_t seed) { this->seed(seed); }

    // Starts the sequence again from `seed`, as std::mt19937_64::seed does.
    void seed(std::uint64_t seed);

    std::uint64_t operator()()
    {
        if (m_next == StateSize)
            refill();
        return m_block[m_next++];
    }

private:
    static constexpr int StateSize = 312;
    static constexpr int ShiftSize = 156;

    // Twists the state and tempers it into m_block.
    void refill();

    std::array<std::uint64_t, StateSize> m_state;
    std::array<std::uint64_t, StateSize> m_block; // the numbers handed out, in order
    int m_next = StateSize;                      // the next number of m_block
};
