#include "BoardBits.h"

#include <algorithm>

void BoardBits::read(const Board &board)
{
    m_hsize = std::max(board.hsize(), 0);
    m_vsize = std::max(board.vsize(), 0);
    m_stride = m_hsize + 1;
    m_words = (m_stride * m_vsize + 63) / 64;
    // A read reaches at most (longest - 1) steps of a row and a column from
    // its first bit, and BlockWords words further on.
    const int longest = std::max(m_hsize, m_vsize);
    m_pad = (std::max(longest - 1, 0) * (m_stride + 1) + 63) / 64 + BlockWords + 1;
    m_blank.assign(std::size_t(span()), 0);
    m_chars.clear();
    m_charBits.clear();
    // Room for the strings of a board of up to 32 distinct characters
    // without moving them.
    m_charBits.reserve(std::size_t(span()) * 32);
    m_slotByLow.fill(-1);
    m_blankCount = 0;
    for (int x = 1; x <= m_hsize; ++x)
        for (int y = 1; y <= m_vsize; ++y) {
            const QChar c = board.ch(x, y);
            const int p = bitOf(x, y);
            m_blankCount += c == u' ';
            Mask *bits = c == u' ' ? m_blank.data() + m_pad : bitsFor(c);
            bits[p >> 6] |= Mask(1) << (p & 63);
        }
}

void BoardBits::change(int x, int y, QChar before, QChar after)
{
    if (before == after)
        return;
    m_blankCount += int(after == u' ') - int(before == u' ');
    const int p = bitOf(x, y);
    const Mask bit = Mask(1) << (p & 63);
    (before == u' ' ? m_blank.data() + m_pad : bitsFor(before))[p >> 6] &= ~bit;
    (after == u' ' ? m_blank.data() + m_pad : bitsFor(after))[p >> 6] |= bit;
}

BoardBits::Mask *BoardBits::bitsFor(QChar c)
{
    if (const Mask *bits = find(c))
        return m_charBits.data() + (bits - m_charBits.data());
    std::int16_t &slot = m_slotByLow[c.unicode() & 0xFF];
    slot = slot == -1 ? std::int16_t(m_chars.size()) : std::int16_t(-2);
    m_chars.push_back(c);
    m_charBits.resize(m_charBits.size() + std::size_t(span()), 0);
    return m_charBits.data() + (m_charBits.size() - std::size_t(span())) + m_pad;
}

// Characters that share their low byte with another on the board.
const BoardBits::Mask *BoardBits::findAmongSharedLowBytes(QChar c) const
{
    for (std::size_t i = 0; i < m_chars.size(); ++i)
        if (m_chars[i] == c)
            return bitsAt(i);
    return nullptr;
}
