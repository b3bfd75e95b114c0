#pragma once

#include "Board.h"

#include <QChar>
#include <QPoint>

#include <array>
#include <cstdint>
#include <vector>

// A board's playing area as bit strings: one for its blank cells and one per
// character on it. Cell (x, y) is bit bitOf(x, y), row after row, and each
// row is followed by a guard bit that is never set, so that a step sideways
// off the board reads a clear bit; a step in a direction is then a fixed
// distance between bits, and one shifted read tests 64 places at once. Each
// string holds pad() clear words, then the board's words(), then pad() clear
// words again, so a read shifted above or below the board also sees clear
// bits, as long as it stays within the longest side's length of the board
// and reads at most BlockWords words at once.
class BoardBits
{
public:
    using Mask = std::uint64_t;
    static constexpr int BlockWords = 8;

    // Reads the whole playing area; the strings then match the board.
    void read(const Board &board);
    // Cell (x, y) changes from `before` to `after` (either may be blank).
    // Precondition: the strings matched the board before the change.
    void change(int x, int y, QChar before, QChar after);

    int hsize() const { return m_hsize; }
    int vsize() const { return m_vsize; }
    int stride() const { return m_stride; } // bits per row: the columns and the guard
    int cellBits() const { return m_stride * m_vsize; }
    int words() const { return m_words; }
    int pad() const { return m_pad; }
    int blankCount() const { return m_blankCount; }
    int span() const { return m_pad + m_words + m_pad; } // words per string
    int bitOf(int x, int y) const { return (y - 1) * m_stride + (x - 1); }
    QPoint cellOf(int bit) const { return QPoint(bit % m_stride + 1, bit / m_stride + 1); }
    // Bits per step towards a direction.
    int delta(int dx, int dy) const { return dx + dy * m_stride; }

    // The 64 bits of a string from bit `bit` onwards, where `bit` may lie in
    // the padding on either side. The top-up from the next word shifts by 1
    // and then by 63 - s: with s = 0 a shift by 64 at once would be undefined
    // for a 64-bit word, while in two steps it gives 0, as it must.
    static Mask bitsFrom(const Mask *string, int bit)
    {
        // An arithmetic shift: the word below for a bit below 0.
        return shiftedDown(string + (bit >> 6), bit & 63);
    }
    // The word at `from` shifted down by s (0 to 63), topped up from the next.
    static Mask shiftedDown(const Mask *from, int s) { return (from[0] >> s) | ((from[1] << 1) << (63 - s)); }

    // Word 0 of a string (its padding lies before and after).
    const Mask *blank() const { return m_blank.data() + m_pad; }
    // The cells holding c, or nullptr when none does.
    const Mask *find(QChar c) const
    {
        const std::int16_t slot = m_slotByLow[c.unicode() & 0xFF];
        if (slot >= 0)
            return m_chars[std::size_t(slot)] == c ? bitsAt(std::size_t(slot)) : nullptr;
        return slot == -1 ? nullptr : findAmongSharedLowBytes(c);
    }

private:
    Mask *bitsFor(QChar c);
    const Mask *bitsAt(std::size_t i) const { return m_charBits.data() + i * std::size_t(span()) + m_pad; }
    const Mask *findAmongSharedLowBytes(QChar c) const;

    int m_hsize = 0;
    int m_vsize = 0;
    int m_stride = 1;
    int m_words = 0;
    int m_pad = 0;
    int m_blankCount = 0;
    std::vector<Mask> m_blank;
    std::vector<QChar> m_chars;
    std::vector<Mask> m_charBits;                 // span() words per character of m_chars
    std::array<std::int16_t, 256> m_slotByLow{}; // low byte -> index, -1 none, -2 several
};
