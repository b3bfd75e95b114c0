#include "WordSearchGenerator.h"

#include "engine/WordCollator.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <type_traits>

const std::array<TDir, 17> WordSearchGenerator::WS_StartDirections{
    TDir::East,      TDir::South,     TDir::North,     TDir::North,     TDir::West,      TDir::West,
    TDir::SouthEast, TDir::SouthEast, TDir::SouthWest, TDir::SouthWest, TDir::NorthEast, TDir::NorthEast,
    TDir::NorthEast, TDir::NorthWest, TDir::NorthWest, TDir::NorthWest, TDir::NorthWest};

namespace {
constexpr int FirstWeightedCode = 32;

// Two 64-bit words, worked on together (one SSE2 register on x86-64).
using Pair = std::uint64_t __attribute__((vector_size(16)));

// Words w and w + 1 of BoardBits::wordAt(from, w, s).
inline Pair pairAt(const std::uint64_t *from, int w, int s)
{
    Pair lo;
    Pair hi;
    std::memcpy(&lo, from + w, sizeof lo);
    std::memcpy(&hi, from + w + 1, sizeof hi);
    return (lo >> s) | ((hi << 1) << (63 - s));
}
constexpr int LastWeightedCode = 255;
// Pairs of 64-bit words covering the cells of the largest board.
constexpr int MaxPairs = ((WordSearchGenerator::MaxColumns + 1) * WordSearchGenerator::MaxRows + 127) / 128 + 1;
} // namespace

WordSearchGenerator::WordSearchGenerator(Board &board, Random &random)
    : m_board(board), m_random(random)
{
}

bool WordSearchGenerator::lengthAllowed(qsizetype len, const GeneratorSettings &settings)
{
    return len >= settings.minWordSize && len <= settings.maxWordSize;
}

GeneratedPuzzle WordSearchGenerator::WS_CreateWordFind(const WordSequence &words, const GeneratorSettings &settings)
{
    m_puzzle = GeneratedPuzzle{};
    m_readings.clear();
    readMasks();
    std::array<int, 224> weights{};
    const qsizetype limit = std::min<qsizetype>(settings.maxWords, words.size());

    // First pass: every listed word once, in list order, until the limit is
    // reached; words are read only that far.
    for (const QString &word : words) {
        if (m_puzzle.usedwords.size() >= limit)
            break;
        if (!lengthAllowed(word.size(), settings))
            continue;
        // A word inside a recorded word, or holding one, would read twice; a
        // repeated entry is recorded once.
        if (m_readings.sharesLettersInARow(word))
            continue;
        if (!placeBest(word, int(word.size()), true))
            continue;
        m_puzzle.wordList.append(word);
        for (QChar c : word) {
            if (c.unicode() >= FirstWeightedCode && c.unicode() <= LastWeightedCode)
                ++weights[c.unicode() - FirstWeightedCode];
        }
    }

    // The word list is shown sorted; the start cells travel with their words.
    std::stable_sort(m_puzzle.usedwords.begin(), m_puzzle.usedwords.end(),
                     [](const TUsed &a, const TUsed &b) { return WordCollator::instance().lessThan(a.word, b.word); });
    m_puzzle.wordList.clear();
    for (const TUsed &u : std::as_const(m_puzzle.usedwords))
        m_puzzle.wordList.append(u.word);

    addDecoys(settings);
    fill(weights);
    return m_puzzle;
}

QChar WordSearchGenerator::drawLetterOtherThan(QChar avoid)
{
    QChar letter;
    do {
        letter = QChar(u'A' + m_random.below(26));
    } while (letter == avoid);
    return letter;
}

void WordSearchGenerator::addDecoys(const GeneratorSettings &settings)
{
    QStringList working;
    for (const TUsed &u : std::as_const(m_puzzle.usedwords))
        working.append(u.word);
    const qsizetype n = working.size();
    for (qsizetype i = 0; i < n; ++i) {
        QString entry = working[i];
        const qsizetype len = entry.size();
        if (len <= 3)
            continue;
        entry[len - 1] = drawLetterOtherThan(entry[len - 1]);
        working[i] = entry;
        if (len > 5) {
            QString half = entry.left(len / 2);
            half[half.size() - 1] = drawLetterOtherThan(half.back());
            working.append(half);
        }
    }
    for (const QString &decoy : std::as_const(working)) {
        if (lengthAllowed(decoy.size(), settings))
            placeBest(decoy, int(decoy.size()), false);
    }
}

void WordSearchGenerator::fill(const std::array<int, 224> &weights)
{
    m_fillerLetters.clear();
    int total = 0;
    for (int code = FirstWeightedCode; code <= LastWeightedCode; ++code) {
        if (weights[std::size_t(code - FirstWeightedCode)] == 0)
            continue;
        total += weights[std::size_t(code - FirstWeightedCode)];
        m_fillerLetters.push_back(FillerLetter{char16_t(code), total});
    }
    if (total == 0) {
        for (int code = 'A'; code <= 'Z'; ++code)
            m_fillerLetters.push_back(FillerLetter{char16_t(code), code - 'A' + 1});
    }
    // The board's bit strings are not kept up to date from here on: nothing
    // reads them after the fill, and WS_CanPlace reads them afresh.
    // A second reading holds a filler cell (see removeSecondReadings); it is
    // looked for as its last filler cell is drawn, when its other cells hold
    // their letters already and the cells still blank rule out most lines.
    // Later draws only fill blank cells, so each reading is found once and
    // stays until the redraws.
    std::vector<char> isFiller(std::size_t((m_board.hsize() + 2) * m_board.columnStride()), 0);
    std::vector<WordReadings::Reading> readings;
    for (int c = 1; c <= m_board.hsize(); ++c) {
        for (int r = 1; r <= m_board.vsize(); ++r) {
            TSquare &cell = m_board.at(c, r);
            if (cell.ch != u' ')
                continue;
            cell.ch = drawFiller();
            isFiller[std::size_t(c * m_board.columnStride() + r)] = 1;
            m_readings.collectSecondReadingsThrough(m_board, c, r, readings);
        }
    }
    m_readings.sortReadings(readings);
    removeSecondReadings(isFiller, readings);
}

// The letter whose share of the total weight holds the draw, as if the
// weights were walked in the order of the codes.
// Precondition: fill has set the filler letters.
QChar WordSearchGenerator::drawFiller()
{
    const int g = 1 + m_random.below(m_fillerLetters.back().upTo);
    return QChar(std::lower_bound(m_fillerLetters.begin(), m_fillerLetters.end(), g,
                                  [](const FillerLetter &l, int draw) { return l.upTo < draw; })
                     ->code);
}

// Words and decoys never make a second reading on their own (WS_CanPlace
// refuses such layings), so every second reading left holds a filler cell;
// drawing that cell again removes it. `readings` are the second readings
// through filler cells, in the order they are dealt with.
void WordSearchGenerator::removeSecondReadings(const std::vector<char> &isFiller,
                                               const std::vector<WordReadings::Reading> &readings)
{
    std::vector<QPoint> outside; // cells that took a letter from outside the words
    for (const WordReadings::Reading &r : readings) {
        if (!m_readings.readsAt(m_board, r.word, r.start, r.dir))
            continue; // an earlier redraw broke it
        const int dx = xoffset[ordinal(r.dir)];
        const int dy = yoffset[ordinal(r.dir)];
        bool redrawn = false;
        for (int k = 0; k < m_readings.length(r.word) && !redrawn; ++k) {
            const int x = r.start.x() + k * dx;
            const int y = r.start.y() + k * dy;
            if (isFiller[std::size_t(x * m_board.columnStride() + y)]) {
                if (!redrawFiller(x, y))
                    outside.push_back(QPoint(x, y));
                redrawn = true;
            }
        }
        Q_ASSERT_X(redrawn, "removeSecondReadings", "a second reading without filler cells");
    }
    // A cell given a letter from outside the words may take a weighted letter
    // once later redraws have changed the cells around it.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = outside.begin(); it != outside.end();) {
            if (takeWeightedLetter(it->x(), it->y())) {
                it = outside.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
}

// Draws the filler cell again with the same weights until no listed word
// reads through it a second time. After a bounded number of draws it takes
// the first of the weighted letters that makes no second reading; when each
// of them makes one (a puzzle of very few distinct letters), the first letter
// of A to Z that makes none. Returns false in that last case.
bool WordSearchGenerator::redrawFiller(int x, int y)
{
    TSquare &cell = m_board.at(x, y);
    constexpr int Draws = 16;
    for (int i = 0; i < Draws; ++i) {
        cell.ch = drawFiller();
        if (!m_readings.secondReadingThrough(m_board, x, y))
            return true;
    }
    if (takeWeightedLetter(x, y))
        return true;
    for (char16_t code = u'A'; code <= u'Z'; ++code) {
        cell.ch = QChar(code);
        if (!m_readings.secondReadingThrough(m_board, x, y))
            break;
    }
    return false;
}

// Puts the first weighted letter that makes no second reading into the cell;
// false, with the cell unchanged, when each of them makes one.
bool WordSearchGenerator::takeWeightedLetter(int x, int y)
{
    TSquare &cell = m_board.at(x, y);
    const QChar before = cell.ch;
    for (const FillerLetter &l : m_fillerLetters) {
        cell.ch = QChar(l.code);
        if (!m_readings.secondReadingThrough(m_board, x, y))
            return true;
    }
    cell.ch = before;
    return false;
}

void WordSearchGenerator::readMasks()
{
    m_bits.read(m_board);
    m_openBits.assign(std::size_t(std::max(m_bits.hsize(), m_bits.vsize())) * std::size_t(m_bits.span()), 0);
}

bool WordSearchGenerator::WS_CanPlace(const QString &AWord, int AWordLen, bool UpdateUsed)
{
    readMasks();
    return placeBest(AWord, AWordLen, UpdateUsed);
}

bool WordSearchGenerator::placeBest(const QString &AWord, int AWordLen, bool UpdateUsed)
{
    const TDir d0 = UpdateUsed ? WS_StartDirections[m_random.below(int(WS_StartDirections.size()))]
                               : directionFromOrdinal(m_random.below(DirectionCount));
    const int hsize = m_board.hsize();
    const int vsize = m_board.vsize();
    if (hsize < 1 || vsize < 1 || AWordLen < 1)
        return false;
    const int x0 = 1 + m_random.below(hsize);
    const int y0 = 1 + m_random.below(vsize);
    // A word longer than both sides fits nowhere.
    if (AWordLen > std::max(hsize, vsize))
        return false;
    Q_ASSERT(hsize <= MaxColumns && vsize <= MaxRows);

    // The scan visits every cell from (x0, y0) onwards, row by row with
    // wrap-around, and at each cell every direction from d0 onwards; the best
    // place is the largest overlap, the earliest in that order among equals.
    // Every place is tested at once per 64 bits of the board's bit strings:
    // a direction is a fixed distance between the bits of neighbouring
    // letters, so one shifted read and one AND test a letter of the word for
    // 64 starts. Bit p stands for the place starting at cell p.
    const QChar *word = AWord.constData();

    // The word's distinct letters, each letter's slot, and the bit string of
    // the board's cells holding each distinct letter.
    // Only the first `distinct` (letters, letterBits) and AWordLen (slotOf)
    // entries are written and read, so they are left uninitialised.
    std::array<QChar, MaxColumns + 1> letters;
    std::array<const Mask *, MaxColumns + 1> letterBits;
    std::array<int, MaxColumns + 1> slotOf;
    int distinct = 0;
    for (int j = 0; j < AWordLen; ++j) {
        int s = 0;
        while (s < distinct && letters[s] != word[j])
            ++s;
        if (s == distinct) {
            letters[distinct] = word[j];
            const Mask *bits = m_bits.find(word[j]);
            letterBits[distinct++] = bits ? bits : m_bits.none();
        }
        slotOf[j] = s;
    }
    // Per distinct letter, the cells the letter may take: blank ones and
    // those already holding it. The padding stays clear.
    const Mask *blank = m_bits.blank();
    const std::size_t span = std::size_t(m_bits.span());
    for (int s = 0; s < distinct; ++s) {
        Mask *open = m_openBits.data() + std::size_t(s) * span + m_bits.pad();
        for (int w = 0; w < m_bits.words(); ++w)
            open[w] = blank[w] | letterBits[s][w];
    }
    std::array<const Mask *, MaxColumns> openOf;
    std::array<const Mask *, MaxColumns> sharedOf;
    const Mask *none = m_bits.none();
    for (int j = 0; j < AWordLen; ++j) {
        openOf[std::size_t(j)] = m_openBits.data() + std::size_t(slotOf[j]) * span + m_bits.pad();
        sharedOf[std::size_t(j)] = letterBits[slotOf[j]];
    }

    const int cellBits = m_bits.cellBits();
    const int p0 = m_bits.bitOf(x0, y0);
    int best = -1;
    int bestRank = 0;
    int bestBit = 0;
    TDir bestDir = d0;
    // The earliest place in scan order whose cells are all blank, taken
    // when no place shares a letter.
    int blankRank = -1;
    int blankBit = 0;
    TDir blankDir = d0;
    // Bits run in the scan's row order, so the scan visits them from p0
    // onwards and then those below p0.
    auto scanRank = [&](int p, int o) {
        const int cell = p >= p0 ? p - p0 : p - p0 + cellBits;
        return cell * DirectionCount + (o - ordinal(d0) + DirectionCount) % DirectionCount;
    };
    const int reach = AWordLen - 1;
    // One direction, with its steps as compile-time constants so that the
    // inner loops carry no test of the direction.
    auto scanDirection = [&](auto stepX, auto stepY, int o) {
        constexpr int dx = decltype(stepX)::value;
        constexpr int dy = decltype(stepY)::value;
        if ((dx != 0 && reach >= hsize) || (dy != 0 && reach >= vsize))
            return;
        const int delta = m_bits.delta(dx, dy);
        // Starts on rows where the last letter stays on the board.
        const int pFirst = dy < 0 ? reach * m_bits.stride() : 0;
        const int pLast = dy > 0 ? (vsize - reach) * m_bits.stride() - 1 : cellBits - 1;
        // The places of one 64-bit word w of starts: those that fit, and
        // their overlaps as counters sliced by bit (bit b of level[i] is bit
        // i of the overlap of the place at bit b).
        auto consider = [&](int w, Mask fits, const std::array<Mask, 6> &level) {
            const Mask touching = level[0] | level[1] | level[2] | level[3] | level[4] | level[5];
            const int at = w * 64;
            // Within these 64 bits, the first place from p0 on comes first in
            // the scan; without one, the first of them.
            auto earliest = [&](Mask places) {
                const int fromP0 = p0 - at;
                const Mask after = fromP0 <= 0 ? places : fromP0 >= 64 ? 0 : places & (~Mask(0) << fromP0);
                return at + std::countr_zero(after ? after : places);
            };
            if (const Mask blankPlaces = fits & ~touching; blankPlaces && best < 0) {
                const int p = earliest(blankPlaces);
                const int rank = scanRank(p, o);
                if (blankRank < 0 || rank < blankRank) {
                    blankRank = rank;
                    blankBit = p;
                    blankDir = directionFromOrdinal(o);
                }
            }
            if (!touching)
                return;
            // The places of the largest overlap, from the top bit down.
            Mask top = touching;
            int overlap = 0;
            for (int i = 5; i >= 0; --i) {
                if (const Mask t = top & level[std::size_t(i)]) {
                    top = t;
                    overlap |= 1 << i;
                }
            }
            if (overlap < best)
                return;
            const int p = earliest(top);
            const int rank = scanRank(p, o);
            if (overlap > best || rank < bestRank) {
                best = overlap;
                bestRank = rank;
                bestBit = p;
                bestDir = directionFromOrdinal(o);
            }
        };
        // Starts are taken two 64-bit words at a time, in one 128-bit
        // vector; each letter of the word is tested over all of them before
        // the next, so the letter's offset and shift are worked out once.
        // Letter j of the start at bit p is at bit p + j * delta: for every
        // word of starts, the same word offset and shift.
        const int wFirst = pFirst >> 6;
        const int wLast = pLast >> 6;
        const int pairs = (wLast - wFirst) / 2 + 1;
        // Open strings are clear off the board, so a place leaving it never
        // fits; starts past pLast are such places.
        std::array<Pair, MaxPairs> fits;
        std::fill_n(fits.begin(), pairs, ~Pair{});
        for (int j = 0, offset = 0; j < AWordLen; ++j, offset += delta) {
            const Mask *from = openOf[std::size_t(j)] + (offset >> 6);
            const int s = offset & 63;
            Pair any{};
            for (int k = 0; k < pairs; ++k) {
                fits[std::size_t(k)] &= pairAt(from, wFirst + 2 * k, s);
                any |= fits[std::size_t(k)];
            }
            if (!(any[0] | any[1]))
                return; // no place fits in this direction
        }
        // Every cell of a fitting place is blank or holds the word's letter,
        // so the overlap is the count of cells holding it; a letter on no
        // cell adds nothing.
        std::array<std::array<Pair, 6>, MaxPairs> level; // an overlap is below 64
        std::fill_n(level.begin(), pairs, std::array<Pair, 6>{});
        for (int j = 0, offset = 0; j < AWordLen; ++j, offset += delta) {
            if (sharedOf[std::size_t(j)] == none)
                continue;
            const Mask *from = sharedOf[std::size_t(j)] + (offset >> 6);
            const int s = offset & 63;
            for (int k = 0; k < pairs; ++k) {
                std::array<Pair, 6> &l = level[std::size_t(k)];
                Pair carry = pairAt(from, wFirst + 2 * k, s) & fits[std::size_t(k)];
                for (std::size_t i = 0; carry[0] | carry[1]; ++i) {
                    const Pair next = l[i] & carry;
                    l[i] ^= carry;
                    carry = next;
                }
            }
        }
        for (int k = 0; k < pairs; ++k) {
            const Pair f = fits[std::size_t(k)];
            const std::array<Pair, 6> &l = level[std::size_t(k)];
            const int w = wFirst + 2 * k;
            for (int lane = 0; lane < 2 && w + lane <= wLast; ++lane) {
                if (f[lane])
                    consider(w + lane, f[lane], {l[0][lane], l[1][lane], l[2][lane], l[3][lane], l[4][lane], l[5][lane]});
            }
        }
    };
    using Back = std::integral_constant<int, -1>;
    using Still = std::integral_constant<int, 0>;
    using Ahead = std::integral_constant<int, 1>;
    static_assert(xoffset[ordinal(TDir::West)] == -1 && yoffset[ordinal(TDir::West)] == 0);
    static_assert(xoffset[ordinal(TDir::North)] == 0 && yoffset[ordinal(TDir::North)] == -1);
    static_assert(xoffset[ordinal(TDir::South)] == 0 && yoffset[ordinal(TDir::South)] == 1);
    static_assert(xoffset[ordinal(TDir::East)] == 1 && yoffset[ordinal(TDir::East)] == 0);
    static_assert(xoffset[ordinal(TDir::NorthWest)] == -1 && yoffset[ordinal(TDir::NorthWest)] == -1);
    static_assert(xoffset[ordinal(TDir::SouthWest)] == -1 && yoffset[ordinal(TDir::SouthWest)] == 1);
    static_assert(xoffset[ordinal(TDir::SouthEast)] == 1 && yoffset[ordinal(TDir::SouthEast)] == 1);
    static_assert(xoffset[ordinal(TDir::NorthEast)] == 1 && yoffset[ordinal(TDir::NorthEast)] == -1);
    scanDirection(Back{}, Still{}, ordinal(TDir::West));
    scanDirection(Still{}, Back{}, ordinal(TDir::North));
    scanDirection(Still{}, Ahead{}, ordinal(TDir::South));
    scanDirection(Ahead{}, Still{}, ordinal(TDir::East));
    scanDirection(Back{}, Back{}, ordinal(TDir::NorthWest));
    scanDirection(Back{}, Ahead{}, ordinal(TDir::SouthWest));
    scanDirection(Ahead{}, Ahead{}, ordinal(TDir::SouthEast));
    scanDirection(Ahead{}, Back{}, ordinal(TDir::NorthEast));
    if (best < 0) {
        // No place shares a letter: the first place of blank cells in scan order.
        if (blankRank < 0)
            return false;
        bestBit = blankBit;
        bestDir = blankDir;
    }
    const QPoint bestCell = m_bits.cellOf(bestBit);
    if (UpdateUsed)
        m_readings.add(AWord, bestCell, bestDir);
    if (createsSecondReading(bestDir, AWord, bestCell, UpdateUsed)) {
        if (UpdateUsed)
            m_readings.removeLast();
        return false;
    }
    addword(bestDir, AWord, bestCell, UpdateUsed);
    return true;
}

// Writes the word's letters into the blank cells it crosses, looks for a
// listed word read a second time, and blanks those cells again. A second
// reading made by the laying passes through a cell it writes; when it writes
// none, the only reading it can add is the recorded word's own elsewhere.
bool WordSearchGenerator::createsSecondReading(TDir dir, const QString &w, QPoint P, bool recording)
{
    const qsizetype step = xoffset[ordinal(dir)] * m_board.columnStride() + yoffset[ordinal(dir)];
    TSquare *first = &m_board.at(P.x(), P.y());
    std::array<int, MaxColumns> written; // the letters written, by their index in the word
    int count = 0;
    for (qsizetype k = 0; k < w.size(); ++k) {
        TSquare &cell = first[k * step];
        if (cell.ch == u' ') {
            cell.ch = w[k];
            written[std::size_t(count++)] = int(k);
        }
    }
    const bool second = count > 0 ? m_readings.secondReadingThrough(m_board, P, dir, written.data(), count)
                                  : recording && m_readings.lastReadsElsewhere(m_board);
    for (int i = 0; i < count; ++i)
        first[written[std::size_t(i)] * step].ch = QChar(u' ');
    return second;
}

int WordSearchGenerator::WS_CalculateOverlap(int X, int Y, int Len, const QString &AWord, TDir dir) const
{
    const int dx = xoffset[ordinal(dir)];
    const int dy = yoffset[ordinal(dir)];
    const int lastX = X + dx * (Len - 1);
    const int lastY = Y + dy * (Len - 1);
    if (lastY < 1 || lastY > m_board.vsize() || lastX < 1 || lastX > m_board.hsize())
        return -1;
    const TSquare *first = &m_board.at(X, Y);
    const qsizetype step = dx * m_board.columnStride() + dy;
    const QChar *letter = AWord.constData();
    int count = 0;
    for (int k = 0; k < Len; ++k) {
        const char16_t ch = first[k * step].ch.unicode();
        if (ch == letter[k].unicode())
            ++count;
        else if (ch != u' ')
            return -1;
    }
    return count;
}

void WordSearchGenerator::addword(TDir dir, const QString &w, QPoint P, bool UpdateUsed)
{
    const int dx = xoffset[ordinal(dir)];
    const int dy = yoffset[ordinal(dir)];
    for (qsizetype k = 0; k < w.size(); ++k)
    {
        const int x = P.x() + int(k) * dx;
        const int y = P.y() + int(k) * dy;
        TSquare &cell = m_board.at(x, y);
        if (cell.ch == w[k])
            continue;
        m_bits.change(x, y, cell.ch, w[k]);
        cell.ch = w[k];
    }
    if (UpdateUsed) {
        m_puzzle.solutionLines.append(solutionLine(w, P, dir));
        m_puzzle.placementLines.append(placementLine(w, P, dir));
        m_puzzle.usedwords.append(TUsed{w, P, dir});
        if (onRecorded)
            onRecorded(w);
    }
    if (onPlaced)
        onPlaced(m_puzzle.wordcount());
}

namespace {
// Writes n in decimal at `out`, as QString::number does, and returns the end.
// Precondition: n >= 0 (a board coordinate).
QChar *putNumber(QChar *out, int n)
{
    std::array<char16_t, 10> digits;
    std::size_t count = 0;
    do {
        digits[count++] = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0)
        *out++ = QChar(digits[--count]);
    return out;
}

QChar *putText(QChar *out, QLatin1String text)
{
    for (char c : text)
        *out++ = QChar(uchar(c));
    return out;
}

QChar *putText(QChar *out, const QString &text)
{
    return std::copy(text.begin(), text.end(), out);
}
} // namespace

// Each line is written into one string sized up front: the word, two numbers
// of up to 10 digits and at most 10 other characters.
QString WordSearchGenerator::solutionLine(const QString &word, QPoint start, TDir dir)
{
    // Built piece by piece, not formatted: an imported word may itself hold "%1".
    QString line(word.size() + 30, Qt::Uninitialized);
    QChar *out = putText(line.data(), word);
    out = putText(out, QLatin1String(" (C"));
    out = putNumber(out, start.x());
    out = putText(out, QLatin1String(",L"));
    out = putNumber(out, start.y());
    out = putText(out, QLatin1String(","));
    out = putText(out, directionAbbreviationLatin1(dir));
    if (dir == TDir::NorthWest)
        out = putText(out, QLatin1String(" "));
    out = putText(out, QLatin1String(")"));
    line.truncate(out - line.constData());
    return line;
}

QString WordSearchGenerator::placementLine(const QString &word, QPoint start, TDir dir)
{
    QString line(word.size() + 30, Qt::Uninitialized);
    QChar *out = putText(line.data(), word);
    out = putText(out, QLatin1String(","));
    out = putNumber(out, start.x());
    out = putText(out, QLatin1String(","));
    out = putNumber(out, start.y());
    out = putText(out, QLatin1String(","));
    out = putText(out, directionAbbreviationLatin1(dir));
    line.truncate(out - line.constData());
    return line;
}
