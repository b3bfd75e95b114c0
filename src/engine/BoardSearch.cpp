#include "BoardSearch.h"

#include "TDir.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

BoardSearch::BoardSearch(const Board &board)
    : m_board(board)
{
    m_first.fill(0);
    const qsizetype stride = board.columnStride();
    const TSquare *cells = &board.at(0, 0);
    for (int x = 1; x <= board.hsize(); ++x)
        for (int y = 1; y <= board.vsize(); ++y)
            ++m_first[std::size_t(cells[x * stride + y].ch.unicode() & 0xFF) + 1];
    for (std::size_t b = 1; b < m_first.size(); ++b)
        m_first[b] += m_first[b - 1];
    m_cells.resize(std::size_t(m_first.back()));
    std::array<int, 256> next;
    std::copy(m_first.begin(), m_first.end() - 1, next.begin());
    for (int x = 1; x <= board.hsize(); ++x)
        for (int y = 1; y <= board.vsize(); ++y) {
            const qsizetype here = x * stride + y;
            m_cells[std::size_t(next[cells[here].ch.unicode() & 0xFF]++)] = Cell{int(here), short(x), short(y)};
        }
}

namespace {
// The four lines through a cell, each as a direction and its opposite.
constexpr std::array<std::pair<int, int>, 4> Lines{{{ordinal(TDir::East), ordinal(TDir::West)},
                                                    {ordinal(TDir::South), ordinal(TDir::North)},
                                                    {ordinal(TDir::SouthEast), ordinal(TDir::NorthWest)},
                                                    {ordinal(TDir::NorthEast), ordinal(TDir::SouthWest)}}};
} // namespace

int BoardSearch::readings(const QString &word) const
{
    Q_ASSERT(!word.isEmpty());
    const int len = int(word.size());
    const QChar *text = word.constData();
    // Every reading holds each letter of the word, so it is looked for from
    // the cells of the letter the board holds least often, as letter `at`
    // of the word.
    int at = 0;
    auto cellCount = [&](int k) {
        const std::size_t low = text[k].unicode() & 0xFF;
        return m_first[low + 1] - m_first[low];
    };
    for (int k = 1; k < len; ++k)
        if (cellCount(k) < cellCount(at))
            at = k;
    const std::size_t low = text[at].unicode() & 0xFF;
    const TSquare *cells = &m_board.at(0, 0);
    const qsizetype stride = m_board.columnStride();
    std::array<qsizetype, DirectionCount> steps;
    for (int d = 0; d < DirectionCount; ++d)
        steps[std::size_t(d)] = xoffset[std::size_t(d)] * stride + yoffset[std::size_t(d)];
    // The letter's neighbours in the word are read first, without a test:
    // the frame is blank and the word holds no blank. A neighbour the word
    // lacks (at either end) matches any cell.
    const bool hasAfter = at + 1 < len;
    const bool hasBefore = at > 0;
    const QChar after = hasAfter ? text[at + 1] : QChar();
    const QChar before = hasBefore ? text[at - 1] : QChar();
    m_found.clear();
    for (int i = m_first[low]; i < m_first[low + 1]; ++i) {
        const Cell &cell = m_cells[std::size_t(i)];
        const qsizetype here = cell.here;
        if (cells[here].ch != text[at])
            continue;
        // The directions whose neighbours fit, a bit each; each line through
        // the cell is read once for its two directions.
        unsigned ways = 0;
        for (const auto &[d, opposite] : Lines) {
            const qsizetype step = steps[std::size_t(d)];
            const QChar ahead = cells[here + step].ch;
            const QChar behind = cells[here - step].ch;
            // Bits rather than && and ||: both sides are cheap, and no branch is taken.
            const unsigned aheadFits = unsigned(!hasAfter) | unsigned(ahead == after);
            const unsigned behindFits = unsigned(!hasBefore) | unsigned(behind == before);
            const unsigned behindFitsAfter = unsigned(!hasAfter) | unsigned(behind == after);
            const unsigned aheadFitsBefore = unsigned(!hasBefore) | unsigned(ahead == before);
            ways |= (aheadFits & behindFits) << d;
            ways |= (behindFitsAfter & aheadFitsBefore) << opposite;
        }
        if (ways == 0)
            continue;
        const int x = cell.x;
        const int y = cell.y;
        for (; ways != 0; ways &= ways - 1) {
            const int d = std::countr_zero(ways);
            const int dx = xoffset[std::size_t(d)];
            const int dy = yoffset[std::size_t(d)];
            const int startX = x - at * dx;
            const int startY = y - at * dy;
            const int endX = startX + (len - 1) * dx;
            const int endY = startY + (len - 1) * dy;
            if (!m_board.inPlayingArea(startX, startY) || !m_board.inPlayingArea(endX, endY))
                continue;
            const qsizetype start = startX * stride + startY;
            const qsizetype step = steps[std::size_t(d)];
            int k = 0;
            while (k < len && cells[start + k * step].ch == text[k])
                ++k;
            if (k < len)
                continue;
            // Each reading by its two end cells, the lower one first.
            const int a = startX * 256 + startY;
            const int b = endX * 256 + endY;
            const std::pair<int, int> ends{std::min(a, b), std::max(a, b)};
            if (std::find(m_found.begin(), m_found.end(), ends) == m_found.end())
                m_found.push_back(ends);
        }
    }
    return int(m_found.size());
}

std::vector<int> BoardSearch::notReadOnce(const QStringList &words) const
{
    std::vector<int> out;
    for (qsizetype i = 0; i < words.size(); ++i)
        if (readings(words[i]) != 1)
            out.push_back(int(i));
    return out;
}
