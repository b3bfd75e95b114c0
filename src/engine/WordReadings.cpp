#include "WordReadings.h"

#include <algorithm>
#include <bit>
#include <tuple>

WordReadings::WordReadings()
{
    // Room for the words of a usual puzzle without moving them.
    m_words.reserve(64);
    m_occurrences.reserve(512);
    m_latest.fill(-1);
    m_byFirstPair.fill(-1);
    m_byLastPair.fill(-1);
    clear();
}

void WordReadings::clear()
{
    for (const Entry &e : m_words) {
        if (e.text.size() >= 2) {
            m_byFirstPair[firstPairBucket(e.text)] = -1;
            m_byLastPair[lastPairBucket(e.text)] = -1;
        }
    }
    m_words.clear();
    m_longest = 0;
    // Only the buckets of the occurrences held are set.
    for (const Occurrence &o : m_occurrences)
        m_latest[bucketOf(o)] = -1;
    m_occurrences.clear();
    m_idByLow.fill(Unheld);
    m_idByLow[u' ' & 0xFF] = Edge;
    m_nextId = Unheld + 1;
    std::fill_n(m_triples.begin(), m_nextId * Ids, 0);
}

void WordReadings::takeId(char16_t c)
{
    std::uint8_t &id = m_idByLow[c & 0xFF];
    if (id != Unheld)
        return;
    id = std::uint8_t(std::min(m_nextId, Ids - 1));
    if (m_nextId < Ids) {
        std::fill_n(m_triples.begin() + m_nextId * Ids, Ids, 0);
        ++m_nextId;
    }
}

void WordReadings::markTriple(const Occurrence &o)
{
    m_triples[std::size_t(idOf(o.letter)) * Ids + neighbourId(o.before)] |= std::uint64_t(1) << neighbourId(o.after);
}

std::uint64_t WordReadings::pairBits(const QString &word, std::uint64_t *backwards)
{
    const QChar *text = word.constData();
    std::uint64_t forwards = 0;
    std::uint64_t reversed = 0;
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        const unsigned a = text[i].unicode();
        const unsigned b = text[i + 1].unicode();
        forwards |= std::uint64_t(1) << ((a * 31 + b) & 63);
        reversed |= std::uint64_t(1) << ((b * 31 + a) & 63);
    }
    if (backwards)
        *backwards = reversed;
    return forwards;
}

void WordReadings::add(const QString &word, QPoint start, TDir dir)
{
    Q_ASSERT(!word.isEmpty());
    const QChar *text = word.constData();
    const int len = int(word.size());
    const int reach = len - 1;
    const QPoint last(start.x() + reach * xoffset[ordinal(dir)], start.y() + reach * yoffset[ordinal(dir)]);
    Entry &e = m_words.emplace_back();
    e.text = word;
    e.first = start;
    e.last = last;
    e.pairs = pairBits(word, &e.reversedPairs);
    const int id = int(m_words.size()) - 1;
    m_longest = std::max(m_longest, len);
    if (len >= 2) {
        int &byFirst = m_byFirstPair[firstPairBucket(word)];
        e.nextByFirst = byFirst;
        byFirst = id;
        int &byLast = m_byLastPair[lastPairBucket(word)];
        e.nextByLast = byLast;
        byLast = id;
    }
    // Every letter takes its id before any is marked: a letter's neighbours
    // are marked by their ids.
    for (int k = 0; k < len; ++k)
        takeId(text[k].unicode());
    for (int k = 0; k < len; ++k) {
        const char16_t before = k > 0 ? text[k - 1].unicode() : EdgeCode;
        const char16_t after = k < reach ? text[k + 1].unicode() : EdgeCode;
        Occurrence o{text[k].unicode(), before, after, std::int16_t(k), id, -1};
        int &latest = m_latest[bucketOf(o)];
        o.next = latest;
        latest = int(m_occurrences.size());
        m_occurrences.push_back(o);
        markTriple(o);
    }
}

void WordReadings::removeLast()
{
    Q_ASSERT(!m_words.empty());
    // The word's letters are the last occurrences added.
    for (qsizetype k = 0; k < m_words.back().text.size(); ++k) {
        const Occurrence &o = m_occurrences.back();
        m_latest[bucketOf(o)] = o.next;
        m_occurrences.pop_back();
    }
    const Entry &e = m_words.back();
    if (e.text.size() >= 2) {
        m_byFirstPair[firstPairBucket(e.text)] = e.nextByFirst;
        m_byLastPair[lastPairBucket(e.text)] = e.nextByLast;
    }
    m_words.pop_back();
    m_longest = 0;
    for (const Entry &other : m_words)
        m_longest = std::max(m_longest, int(other.text.size()));
    std::fill_n(m_triples.begin(), m_nextId * Ids, 0);
    for (const Occurrence &o : m_occurrences)
        markTriple(o);
}

bool WordReadings::sharesLettersInARow(const QString &word) const
{
    // A word can only hold another if it holds all of the other's pairs of
    // neighbouring letters; the pair bits rule out most words at once.
    const std::uint64_t mine = pairBits(word);
    QString reversedWord;
    auto reversedOf = [](const QString &s) {
        QString r = s;
        std::reverse(r.begin(), r.end());
        return r;
    };
    for (const Entry &e : m_words) {
        if (e.text.size() <= word.size()) {
            if ((e.pairs & ~mine) == 0 && word.contains(e.text))
                return true;
            if ((e.reversedPairs & ~mine) == 0 && word.contains(reversedOf(e.text)))
                return true;
        } else {
            if ((mine & ~e.pairs) == 0 && e.text.contains(word))
                return true;
            if ((mine & ~e.reversedPairs) == 0) {
                if (reversedWord.isEmpty())
                    reversedWord = reversedOf(word);
                if (e.text.contains(reversedWord))
                    return true;
            }
        }
    }
    return false;
}

bool WordReadings::isOwnCells(int word, QPoint start, QPoint end) const
{
    const Entry &e = m_words[std::size_t(word)];
    return (start == e.first && end == e.last) || (start == e.last && end == e.first);
}

bool WordReadings::readsAt(const Board &board, int word, QPoint start, TDir dir) const
{
    const QString &t = m_words[std::size_t(word)].text;
    const int dx = xoffset[ordinal(dir)];
    const int dy = yoffset[ordinal(dir)];
    const int len = int(t.size());
    if (!board.inPlayingArea(start.x(), start.y())
        || !board.inPlayingArea(start.x() + (len - 1) * dx, start.y() + (len - 1) * dy))
        return false;
    for (int k = 0; k < len; ++k)
        if (board.ch(start.x() + k * dx, start.y() + k * dy) != t[k])
            return false;
    return true;
}

bool WordReadings::findReadingsThrough(const Board &board, int x, int y, int skippedLine,
                                       std::vector<Reading> *out) const
{
    const TSquare *cells = &board.at(0, 0);
    const qsizetype columnStride = board.columnStride();
    const qsizetype here = qsizetype(x) * columnStride + y;
    const char16_t letter = cells[here].ch.unicode();
    const std::uint8_t letterId = idOf(letter);
    if (letterId == Unheld)
        return false; // no listed word holds the letter
    const std::uint64_t *triples = m_triples.data() + std::size_t(letterId) * Ids;
    // The letter first in its word: any cell may lie behind it.
    const std::uint64_t atStart = triples[Edge];

    // Word o.word read towards d, a step of `step` cells, with its letter
    // o.index on (x, y) and the letters next to it already matched, other
    // than over its own cells. The frame is blank and no word holds a blank,
    // so a run that would leave the playing area stops on the frame.
    auto readsThere = [&](const Occurrence &o, int d, qsizetype step) {
        const Entry &e = m_words[std::size_t(o.word)];
        const QChar *text = e.text.constData();
        const int reach = int(e.text.size()) - 1;
        for (int k = o.index + 2; k <= reach; ++k)
            if (cells[here + (k - o.index) * step].ch != text[k])
                return false;
        for (int k = o.index - 2; k >= 0; --k)
            if (cells[here - (o.index - k) * step].ch != text[k])
                return false;
        const int dx = xoffset[std::size_t(d)];
        const int dy = yoffset[std::size_t(d)];
        const QPoint start(x - o.index * dx, y - o.index * dy);
        // The word's own cells read it by design.
        if (isOwnCells(o.word, start, QPoint(start.x() + reach * dx, start.y() + reach * dy)))
            return false;
        if (!out)
            return true;
        out->push_back(Reading{o.word, start, directionFromOrdinal(d)});
        return false;
    };
    // The occurrences of the letter between `behind` and `ahead`, or at an
    // end of their word, read towards d: up to four buckets, each walked
    // only when some listed word has the letter between such neighbours.
    auto readsBetween = [&](char16_t behind, std::uint8_t behindId, char16_t ahead, std::uint8_t aheadId, int d,
                            qsizetype step) {
        // The buckets to walk, a bit each in this order: the letter between
        // behind and ahead, after behind and last in its word, first in it
        // and before ahead, a word of its own; each only when some listed
        // word has the letter between such neighbours. Set without branches.
        // A blank neighbour has the id Edge already: its bucket is not
        // walked twice.
        const std::uint64_t afterBehind = triples[behindId];
        unsigned buckets = unsigned((afterBehind >> aheadId) & 1) | unsigned(afterBehind & 1) << 1
                           | unsigned((atStart >> aheadId) & 1) << 2 | unsigned(atStart & 1) << 3;
        buckets &= behindId == Edge ? 0b0011u : 0b1111u;
        buckets &= aheadId == Edge ? 0b0101u : 0b1111u;
        for (; buckets != 0; buckets &= buckets - 1) {
            const int k = std::countr_zero(buckets);
            const std::uint8_t beforeId = (k & 2) ? Edge : behindId;
            const std::uint8_t afterId = (k & 1) ? Edge : aheadId;
            for (int i = m_latest[bucketOf(letterId, beforeId, afterId)]; i >= 0;
                 i = m_occurrences[std::size_t(i)].next) {
                const Occurrence &o = m_occurrences[std::size_t(i)];
                if (o.letter == letter && (o.before == EdgeCode || o.before == behind)
                    && (o.after == EdgeCode || o.after == ahead) && readsThere(o, d, step))
                    return true;
            }
        }
        return false;
    };
    // Each line through the cell (see lineOf) is read both ways, its way 2l
    // towards its first direction, with the neighbour before the cell behind
    // the letter, and its way 2l + 1 towards the other.
    static constexpr std::array<TDir, 8> Directions{TDir::East,      TDir::West,      TDir::South,     TDir::North,
                                                    TDir::SouthEast, TDir::NorthWest, TDir::NorthEast, TDir::SouthWest};
    // Cells per step towards the first direction of each line.
    const std::array<qsizetype, 4> steps{columnStride, 1, columnStride + 1, columnStride - 1};
    // Only a letter some listed word holds between such neighbours (or at an
    // end of the word) can lie in a reading: the ways are sifted by that
    // first, without branches, a bit per way, and most are passed over. The
    // frame is blank, so both neighbours can be read.
    auto mayLieBetween = [&](std::uint8_t behindId, std::uint8_t aheadId) {
        const std::uint64_t afters = triples[behindId] | atStart;
        return unsigned(((afters >> aheadId) | afters) & 1);
    };
    auto waysAlong = [&](int line) {
        const std::uint8_t id1 = idOf(cells[here - steps[std::size_t(line)]].ch.unicode());
        const std::uint8_t id2 = idOf(cells[here + steps[std::size_t(line)]].ch.unicode());
        return (mayLieBetween(id1, id2) | mayLieBetween(id2, id1) << 1) << (2 * line);
    };
    unsigned ways = waysAlong(0) | waysAlong(1) | waysAlong(2) | waysAlong(3);
    if (skippedLine != NoLine)
        ways &= ~(3u << (2 * skippedLine));
    for (; ways != 0; ways &= ways - 1) {
        const int way = std::countr_zero(ways);
        const qsizetype step = (way & 1) ? -steps[std::size_t(way / 2)] : steps[std::size_t(way / 2)];
        const char16_t behind = cells[here - step].ch.unicode();
        const char16_t ahead = cells[here + step].ch.unicode();
        if (readsBetween(behind, idOf(behind), ahead, idOf(ahead), ordinal(Directions[std::size_t(way)]), step))
            return true;
    }
    return false;
}

bool WordReadings::secondReadingThrough(const Board &board, int x, int y) const
{
    return findReadingsThrough(board, x, y, NoLine, nullptr);
}

int WordReadings::lineOf(TDir dir)
{
    switch (dir) {
    case TDir::East:
    case TDir::West:
        return 0;
    case TDir::South:
    case TDir::North:
        return 1;
    case TDir::SouthEast:
    case TDir::NorthWest:
        return 2;
    case TDir::NorthEast:
    case TDir::SouthWest:
        break;
    }
    return 3;
}

bool WordReadings::secondReadingThrough(const Board &board, QPoint start, TDir dir, const int *steps, int count) const
{
    Q_ASSERT(count >= 1);
    // Along the cells' own line once for all of them; across it, cell by cell.
    if (secondReadingAlong(board, start, dir, steps, count))
        return true;
    const int line = lineOf(dir);
    const int dx = xoffset[ordinal(dir)];
    const int dy = yoffset[ordinal(dir)];
    for (int i = 0; i < count; ++i)
        if (findReadingsThrough(board, start.x() + steps[i] * dx, start.y() + steps[i] * dy, line, nullptr))
            return true;
    return false;
}

bool WordReadings::secondReadingAlong(const Board &board, QPoint start, TDir dir, const int *steps, int count) const
{
    const int dx = xoffset[ordinal(dir)];
    const int dy = yoffset[ordinal(dir)];
    const qsizetype step = dx * board.columnStride() + dy;
    const int lastStep = steps[count - 1];
    // The run of letters around the cells that a reading over one of them
    // can reach; the frame is blank, so it ends on the board.
    const TSquare *origin = &board.at(start.x(), start.y());
    auto at = [&](int offset) { return origin[offset * step].ch; };
    int begin = steps[0];
    while (steps[0] - begin < m_longest - 1 && at(begin - 1) != u' ')
        --begin;
    int end = lastStep;
    while (end - lastStep < m_longest - 1 && at(end + 1) != u' ')
        ++end;
    auto cellAt = [&](int offset) { return QPoint(start.x() + offset * dx, start.y() + offset * dy); };
    int next = 0; // the first of the cells at or after offset j, once a word begins there
    char16_t b = at(begin).unicode();
    const int lastBegin = std::min(end - 1, lastStep);
    for (int j = begin; j <= lastBegin; ++j) {
        const char16_t a = b;
        b = at(j + 1).unicode();
        const std::size_t bucket = pairBucket(a, b);
        const int firstByFirst = m_byFirstPair[bucket];
        const int firstByLast = m_byLastPair[bucket];
        if ((firstByFirst & firstByLast) < 0)
            continue; // both -1: no word begins or ends with the pair
        while (steps[next] < j)
            ++next;
        const int nextStep = steps[next];
        // A word read towards dir, over offsets j .. j + reach.
        for (int i = firstByFirst; i >= 0; i = m_words[std::size_t(i)].nextByFirst) {
            const Entry &e = m_words[std::size_t(i)];
            const QChar *text = e.text.constData();
            const int reach = int(e.text.size()) - 1;
            if (text[0] != a || text[1] != b || j + reach > end || j + reach < nextStep)
                continue;
            int k = 2;
            while (k <= reach && at(j + k) == text[k])
                ++k;
            if (k > reach && !isOwnCells(i, cellAt(j), cellAt(j + reach)))
                return true;
        }
        // A word read against dir, from offset j + reach back to j.
        for (int i = firstByLast; i >= 0; i = m_words[std::size_t(i)].nextByLast) {
            const Entry &e = m_words[std::size_t(i)];
            const QChar *text = e.text.constData();
            const int reach = int(e.text.size()) - 1;
            if (text[reach] != a || text[reach - 1] != b || j + reach > end || j + reach < nextStep)
                continue;
            int k = 2;
            while (k <= reach && at(j + k) == text[reach - k])
                ++k;
            if (k > reach && !isOwnCells(i, cellAt(j + reach), cellAt(j)))
                return true;
        }
    }
    return false;
}

void WordReadings::collectSecondReadingsThrough(const Board &board, int x, int y, std::vector<Reading> &out) const
{
    findReadingsThrough(board, x, y, NoLine, &out);
}

void WordReadings::sortReadings(std::vector<Reading> &readings) const
{
    auto key = [this](const Reading &r) {
        return std::make_tuple(r.start.x(), r.start.y(), ordinal(r.dir), length(r.word) == 1 ? 0 : 1, r.word);
    };
    std::sort(readings.begin(), readings.end(), [&](const Reading &a, const Reading &b) { return key(a) < key(b); });
}
