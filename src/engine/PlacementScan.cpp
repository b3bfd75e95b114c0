#include "PlacementScan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {
using Mask = BoardBits::Mask;

// A word is at most as long as the longer side of the largest board.
constexpr int MaxLetters = 64;
// An overlap is below 64, so six bits count it.
constexpr int MaxLevels = 6;

// R 64-bit words in one vector register.
template <int R>
struct VecOf {
    typedef Mask type __attribute__((vector_size(8 * R)));
};
template <int R>
using Vec = typename VecOf<R>::type;

// A block of K * R consecutive 64-bit words of a bit string, held in K
// registers of R words. Every function is always inlined, so that it is
// compiled for the instructions of the path that calls it, and works on the
// registers one by one with constant indices, so that the block stays in
// registers.
template <int R, int K>
struct Block {
    static constexpr int Words = R * K;
    std::array<Vec<R>, K> v;

    template <class F>
    [[gnu::always_inline]] static void each(F f)
    {
        [&]<std::size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
            (f(std::integral_constant<std::size_t, I>{}), ...);
        }(std::make_index_sequence<K>{});
    }
    [[gnu::always_inline]] static Block zeros()
    {
        Block b;
        each([&](auto i) { b.v[i] = Vec<R>{}; });
        return b;
    }
    [[gnu::always_inline]] static Block ones()
    {
        Block b;
        each([&](auto i) { b.v[i] = ~Vec<R>{}; });
        return b;
    }
    // The words from bit 64 * w + offset onwards, where `from` is a string
    // advanced by offset / 64 words and s is offset % 64: each word is the
    // one below shifted down by s, topped up from the next one. The top-up
    // shifts by 1 and then by 63 - s rather than by 64 - s at once: with s = 0
    // that would be a shift by 64, undefined for a 64-bit word (x86 would
    // shift by 0 and add the next word in); in two steps it is 0, as it must
    // be, and each step stays below 64.
    [[gnu::always_inline]] static Block read(const Mask *from, int w, int s)
    {
        Block b;
        each([&](auto i) {
            Vec<R> lo;
            Vec<R> hi;
            std::memcpy(&lo, from + w + int(i) * R, sizeof lo);
            std::memcpy(&hi, from + w + int(i) * R + 1, sizeof hi);
            b.v[i] = (lo >> s) | ((hi << 1) << (63 - s));
        });
        return b;
    }
    [[gnu::always_inline]] Block &operator&=(const Block &o)
    {
        each([&](auto i) { v[i] &= o.v[i]; });
        return *this;
    }
    [[gnu::always_inline]] Block &operator|=(const Block &o)
    {
        each([&](auto i) { v[i] |= o.v[i]; });
        return *this;
    }
    [[gnu::always_inline]] Block &operator^=(const Block &o)
    {
        each([&](auto i) { v[i] ^= o.v[i]; });
        return *this;
    }
    [[gnu::always_inline]] Block andNot(const Block &o) const
    {
        Block b;
        each([&](auto i) { b.v[i] = v[i] & ~o.v[i]; });
        return b;
    }
    [[gnu::always_inline]] bool any() const
    {
        Vec<R> a = v[0];
        each([&](auto i) {
            if constexpr (i > 0)
                a |= v[i];
        });
        Mask m = 0;
        for (int k = 0; k < R; ++k)
            m |= a[k];
        return m != 0;
    }
    [[gnu::always_inline]] std::array<Mask, Words> words() const
    {
        std::array<Mask, Words> out;
        std::memcpy(out.data(), v.data(), sizeof out);
        return out;
    }
};

template <class B>
[[gnu::always_inline]] inline B operator&(B a, const B &b)
{
    a &= b;
    return a;
}

template <class B>
[[gnu::always_inline]] inline B operator|(B a, const B &b)
{
    a |= b;
    return a;
}

// What the scan of one word needs: the letters of the word on some cell of
// the board, onCount of them, are onLetter[k] (their place in the word),
// held by the cells of on[k]; the others, offCount of them, are offLetter[k].
// Every pointer is word 0 of a BoardBits string, padding included.
struct Input {
    const BoardBits *bits = nullptr;
    const Mask *blank = nullptr;
    int len = 0;
    int p0 = 0;
    int d0 = 0;
    unsigned allowed = 0xFF; // a bit per direction ordinal
    int onCount = 0;
    int offCount = 0;
    bool crowded = false; // onOpen is set only on a crowded board
    std::array<const Mask *, MaxLetters> on;
    std::array<const Mask *, MaxLetters> onOpen; // cells blank or holding on[k]'s letter
    std::array<int, MaxLetters> onLetter;
    std::array<int, MaxLetters> offLetter;
};

// The best place so far, and the earliest place of blank cells, taken only
// when no place shares a letter. Ranks count scan steps from the first.
struct Best {
    int overlap = -1;
    int rank = 0;
    int bit = 0;
    int dir = 0;
    int blankRank = -1;
    int blankBit = 0;
    int blankDir = 0;
};

// Scan steps from the first to the place at bit p towards direction o. Bits
// run in the scan's row order, so the scan meets the bits from p0 onwards
// first and then those below p0.
[[gnu::always_inline]] inline int scanRank(const Input &in, int p, int o)
{
    const int cell = p >= in.p0 ? p - in.p0 : p - in.p0 + in.bits->cellBits();
    return cell * DirectionCount + (o - in.d0 + DirectionCount) % DirectionCount;
}

// The bit of the place met first in the scan among `places` (not empty),
// the block from word w on: the first from p0 on, or without one the first.
template <class B>
[[gnu::always_inline]] inline int earliest(const B &places, int w, int p0)
{
    const auto word = places.words();
    int first = -1;
    for (int k = 0; k < B::Words; ++k) {
        const Mask m = word[std::size_t(k)];
        if (!m)
            continue;
        const int at = (w + k) * 64;
        if (first < 0)
            first = at + std::countr_zero(m);
        const int fromP0 = p0 - at;
        const Mask after = fromP0 <= 0 ? m : fromP0 >= 64 ? 0 : m & (~Mask(0) << fromP0);
        if (after)
            return at + std::countr_zero(after);
    }
    return first;
}

// Overlaps of the places of a block as counters sliced by bit: bit b of
// level[i] is bit i of the overlap of the place at bit b.
template <class B, int Levels>
struct Counter {
    std::array<B, Levels> level;

    [[gnu::always_inline]] void add(B carry)
    {
        [&]<std::size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
            ((carry = addTo(level[I], carry)), ...);
        }(std::make_index_sequence<Levels>{});
    }
    [[gnu::always_inline]] static B addTo(B &level, const B &carry)
    {
        const B next = level & carry;
        level ^= carry;
        return next;
    }
};

// The places of one block towards direction o: those that fit; among them
// those whose letters on the board all meet blank cells; and per place the
// number of blank cells those letters meet.
template <class B, int Levels>
[[gnu::always_inline]] inline void consider(const Input &in, Best &best, int w, int o, const B &fits, const B &allBlank,
                                            const Counter<B, Levels> &blanks)
{
    if (best.overlap < 0) {
        const B blank = fits & allBlank;
        if (blank.any()) {
            const int p = earliest(blank, w, in.p0);
            const int rank = scanRank(in, p, o);
            if (best.blankRank < 0 || rank < best.blankRank) {
                best.blankRank = rank;
                best.blankBit = p;
                best.blankDir = o;
            }
        }
    }
    const B touching = fits.andNot(allBlank);
    if (!touching.any())
        return;
    // The places of the fewest blank cells, from the top bit down.
    B top = touching;
    int fewest = 0;
    for (int i = Levels - 1; i >= 0; --i) {
        const B t = top.andNot(blanks.level[std::size_t(i)]);
        if (t.any())
            top = t;
        else
            fewest |= 1 << i;
    }
    const int overlap = in.onCount - fewest;
    if (overlap < best.overlap)
        return;
    const int p = earliest(top, w, in.p0);
    const int rank = scanRank(in, p, o);
    if (overlap > best.overlap || rank < best.rank) {
        best.overlap = overlap;
        best.rank = rank;
        best.bit = p;
        best.dir = o;
    }
}

// One direction. Starts are taken a block at a time; letter j of the start
// at bit p is at bit p + j * delta, so for every start of a block the same
// word offset and shift.
template <class B, int Levels, bool OpenFirst>
[[gnu::always_inline]] inline void scanDirection(const Input &in, Best &best, int o)
{
    const int dx = xoffset[std::size_t(o)];
    const int dy = yoffset[std::size_t(o)];
    const BoardBits &bits = *in.bits;
    const int reach = in.len - 1;
    if ((dx != 0 && reach >= bits.hsize()) || (dy != 0 && reach >= bits.vsize()))
        return;
    const int delta = bits.delta(dx, dy);
    // Starts on rows where the last letter stays on the board. The strings
    // are clear off the board, so a place leaving it never fits; the other
    // starts of a block are such places.
    const int pFirst = dy < 0 ? reach * bits.stride() : 0;
    const int pLast = dy > 0 ? (bits.vsize() - reach) * bits.stride() - 1 : bits.cellBits() - 1;
    for (int w = pFirst >> 6; w <= pLast >> 6; w += B::Words) {
        // A place fits when each letter meets a blank cell or its own letter.
        // The letters on no cell come first: they need blank cells, and on a
        // crowded board no place may be left after a few of them.
        B fits = B::ones();
        bool anyFits = true;
        for (int k = 0; k < in.offCount && anyFits; ++k) {
            const int offset = in.offLetter[std::size_t(k)] * delta;
            fits &= B::read(in.blank + (offset >> 6), w, offset & 63);
            anyFits = fits.any();
        }
        // At a place that fits, a letter on the board shares its cell unless
        // the cell is blank, so the overlap is the number of those letters
        // less the number of blank cells they meet.
        B allBlank = B::ones();
        Counter<B, Levels> blanks;
        blanks.level.fill(B::zeros());
        // On a crowded board most places are ruled out by a letter or two:
        // those read one string each, and the blank cells are counted only
        // for the places left. On a board with room a block is seldom ruled
        // out letter by letter: each letter is tested as its blank cells are
        // counted, and the block once at the end.
        if constexpr (OpenFirst) {
            for (int k = 0; k < in.onCount && anyFits; ++k) {
                const int offset = in.onLetter[std::size_t(k)] * delta;
                fits &= B::read(in.onOpen[std::size_t(k)] + (offset >> 6), w, offset & 63);
                anyFits = fits.any();
            }
        }
        if (!anyFits)
            continue;
        for (int k = 0; k < in.onCount; ++k) {
            const int offset = in.onLetter[std::size_t(k)] * delta;
            const B blank = B::read(in.blank + (offset >> 6), w, offset & 63);
            if constexpr (!OpenFirst)
                fits &= blank | B::read(in.on[std::size_t(k)] + (offset >> 6), w, offset & 63);
            allBlank &= blank;
            blanks.add(blank);
        }
        if (!OpenFirst && !fits.any())
            continue;
        consider(in, best, w, o, fits, allBlank, blanks);
    }
}

// The directions in a loop rather than unrolled: the scan runs a few dozen
// times per puzzle, often with the code out of the caches, so one copy of
// the loop body costs less than eight. Each place is ranked by its own scan
// step, so the order the directions are taken in does not matter, nor do
// the directions left out.
template <class B, int Levels, bool OpenFirst>
[[gnu::always_inline]] inline void scanDirections(const Input &in, Best &best)
{
    for (int o = 0; o < DirectionCount; ++o)
        if ((in.allowed >> o) & 1u)
            scanDirection<B, Levels, OpenFirst>(in, best, o);
}

template <class B, int Levels>
[[gnu::always_inline]] inline void scanDirections(const Input &in, Best &best)
{
    if (in.crowded)
        scanDirections<B, Levels, true>(in, best);
    else
        scanDirections<B, Levels, false>(in, best);
}

// The counters have as many levels as the number of the word's letters on
// the board needs: three for up to seven, the usual case, four for up to
// fifteen.
template <class B>
[[gnu::always_inline]] inline PlacementScan::Place scanAll(const Input &in)
{
    Best best;
    if (in.onCount < 8)
        scanDirections<B, 3>(in, best);
    else if (in.onCount < 16)
        scanDirections<B, 4>(in, best);
    else
        scanDirections<B, MaxLevels>(in, best);
    if (best.overlap >= 0)
        return {best.bit, directionFromOrdinal(best.dir)};
    if (best.blankRank >= 0)
        return {best.blankBit, directionFromOrdinal(best.blankDir)};
    return {};
}

// The scan in blocks of 2, 4 or 8 words, the fewest that cover the board's
// words in one block, up to Widest, in registers of up to R words.
template <int R, int Widest>
[[gnu::always_inline]] inline PlacementScan::Place scanBlocks(const Input &in)
{
    const int words = in.bits->words();
    if (words <= 2 || Widest == 2)
        return scanAll<Block<std::min(R, 2), 2 / std::min(R, 2)>>(in);
    if (words <= 4 || Widest == 4)
        return scanAll<Block<std::min(R, 4), 4 / std::min(R, 4)>>(in);
    return scanAll<Block<R, 8 / R>>(in);
}

// The baseline has 16 registers of 2 words: blocks of 4 words leave enough
// of them for the counters.
PlacementScan::Place scanPortable(const Input &in)
{
    return scanBlocks<2, 4>(in);
}

#if defined(__x86_64__)
#define LUMARRO_WIDE_PATHS 1
__attribute__((target("avx2"))) PlacementScan::Place scanAvx2(const Input &in)
{
    return scanBlocks<4, 8>(in);
}
#endif

// The reference: the walk as the placement rules state it, every cell from
// the start cell onwards row after row with wrap-around, at each every
// allowed direction from d0 onwards in ordinal order, the overlap counted
// letter by letter on the board; a place wins only with a strictly larger
// overlap than every place before it.
PlacementScan::Place plainWalk(const Board &board, const BoardBits &bits, const QChar *word, int len, int p0, TDir d0,
                               DirectionSet allowed)
{
    const int h = board.hsize();
    const int v = board.vsize();
    const QPoint s = bits.cellOf(p0);
    int best = -1;
    PlacementScan::Place place;
    for (int n = 0; n < h * v; ++n) {
        const int x = 1 + (s.x() - 1 + n) % h;
        const int y = 1 + (s.y() - 1 + (s.x() - 1 + n) / h) % v;
        for (TDir d = d0, first = d0; ; ) {
            if (allowed.contains(d)) {
                const int overlap = PlacementScan::overlap(board, x, y, len, word, d);
                if (overlap > best) {
                    best = overlap;
                    place = {bits.bitOf(x, y), d};
                }
            }
            d = nextDirection(d);
            if (d == first)
                break;
        }
    }
    return place;
}

PlacementScan::Path chosenPath()
{
    if (qEnvironmentVariable("LUMARRO_SCAN") == u"plain")
        return PlacementScan::Path::Plain;
    return PlacementScan::available(PlacementScan::Path::Avx2) ? PlacementScan::Path::Avx2
                                                                : PlacementScan::Path::Portable;
}
} // namespace

PlacementScan::PlacementScan()
{
    // Read once: the environment is not meant to change while the program runs.
    static const Path chosen = chosenPath();
    m_path = chosen;
}

int PlacementScan::overlap(const Board &board, int x, int y, int len, const QChar *word, TDir dir)
{
    const int dx = xoffset[ordinal(dir)];
    const int dy = yoffset[ordinal(dir)];
    const int lastX = x + dx * (len - 1);
    const int lastY = y + dy * (len - 1);
    if (lastY < 1 || lastY > board.vsize() || lastX < 1 || lastX > board.hsize())
        return -1;
    const TSquare *first = &board.at(x, y);
    const qsizetype step = dx * board.columnStride() + dy;
    int count = 0;
    for (int k = 0; k < len; ++k) {
        const char16_t ch = first[k * step].ch.unicode();
        if (ch == word[k].unicode())
            ++count;
        else if (ch != u' ')
            return -1;
    }
    return count;
}

bool PlacementScan::available(Path path)
{
    switch (path) {
    case Path::Plain:
    case Path::Portable:
        return true;
#ifdef LUMARRO_WIDE_PATHS
    case Path::Avx2:
        return __builtin_cpu_supports("avx2");
#endif
    default:
        return false;
    }
}

PlacementScan::Place PlacementScan::find(const Board &board, const BoardBits &bits, const QChar *word, int len,
                                         int p0, TDir d0, DirectionSet allowed)
{
    Q_ASSERT(len >= 1 && len <= std::max(bits.hsize(), bits.vsize()) && len <= MaxLetters);
    if (m_path == Path::Plain)
        return plainWalk(board, bits, word, len, p0, d0, allowed);
    Input in;
    std::array<const Mask *, MaxLetters> lettersOn;
    in.bits = &bits;
    in.len = len;
    in.p0 = p0;
    in.d0 = ordinal(d0);
    in.allowed = allowed.bits();

    // Per distinct letter on the board, the cells it may take: blank ones
    // and those holding it. The padding of the strings stays clear as long
    // as they keep the layout of the last call.
    const std::size_t span = std::size_t(bits.span());
    if (m_openPad != bits.pad() || m_openWords != bits.words() || m_open.size() < std::size_t(len) * span) {
        m_open.assign(std::max(m_open.size(), std::size_t(len) * span), 0);
        m_openPad = bits.pad();
        m_openWords = bits.words();
    }
    in.blank = bits.blank();
    // A board whose cells are mostly taken (fewer than 3 in 10 blank). The
    // threshold only chooses the order of the work, never the place found:
    // both orders test every letter of every place in full, one ruling out
    // places letter by letter first and counting blank cells after, the
    // other doing both in one loop. So the value is a matter of speed alone.
    in.crowded = bits.blankCount() * 10 < bits.hsize() * bits.vsize() * 3;
    std::array<const Mask *, MaxLetters> opens;
    for (int j = 0; j < len; ++j) {
        // A repeated letter is looked up once.
        int i = j - 1;
        while (i >= 0 && word[i] != word[j])
            --i;
        const Mask *on = i >= 0 ? lettersOn[std::size_t(i)] : bits.find(word[j]);
        lettersOn[std::size_t(j)] = on;
        if (in.crowded && on) {
            if (i < 0) {
                Mask *open = m_open.data() + std::size_t(j) * span + std::size_t(bits.pad());
                for (int w = 0; w < bits.words(); ++w)
                    open[w] = in.blank[w] | on[w];
                opens[std::size_t(j)] = open;
            } else {
                opens[std::size_t(j)] = opens[std::size_t(i)];
            }
        }
        if (on) {
            in.on[std::size_t(in.onCount)] = on;
            in.onOpen[std::size_t(in.onCount)] = opens[std::size_t(j)];
            in.onLetter[std::size_t(in.onCount++)] = j;
        } else {
            in.offLetter[std::size_t(in.offCount++)] = j;
        }
    }

    switch (m_path) {
#ifdef LUMARRO_WIDE_PATHS
    case Path::Avx2:
        return scanAvx2(in);
#endif
    default:
        return scanPortable(in);
    }
}
