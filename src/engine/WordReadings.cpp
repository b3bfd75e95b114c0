#include "WordReadings.h"

#include <algorithm>
#include <bit>
#include <tuple>

void WordReadings::clear()
{
    m_words.clear();
    // Only the keys of the occurrences held are set.
    for (const Occurrence &o : m_occurrences)
        m_lastFollowed[followedKey(o.letter, o.after)] = -1;
    m_occurrences.clear();
    m_lastByLow.fill(-1);
    m_triples.fill(0);
}

void WordReadings::addTriples(const QString &word)
{
    for (qsizetype k = 0; k < word.size(); ++k) {
        const char16_t before = k > 0 ? word[k - 1].unicode() : Edge;
        const char16_t after = k + 1 < word.size() ? word[k + 1].unicode() : Edge;
        const std::uint32_t bit = tripleBit(before, word[k].unicode(), after);
        m_triples[bit >> 6] |= std::uint64_t(1) << (bit & 63);
    }
}

std::uint64_t WordReadings::pairBits(const QString &word, bool reversed)
{
    std::uint64_t bits = 0;
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        const char16_t a = word[reversed ? i + 1 : i].unicode();
        const char16_t b = word[reversed ? i : i + 1].unicode();
        bits |= std::uint64_t(1) << ((a * 31 + b) & 63);
    }
    return bits;
}

void WordReadings::add(const QString &word, QPoint start, TDir dir)
{
    Q_ASSERT(!word.isEmpty());
    const int reach = int(word.size()) - 1;
    const QPoint last(start.x() + reach * xoffset[ordinal(dir)], start.y() + reach * yoffset[ordinal(dir)]);
    m_words.push_back(Entry{word, start, last, pairBits(word, false), pairBits(word, true)});
    const int id = int(m_words.size()) - 1;
    for (qsizetype k = 0; k < word.size(); ++k) {
        const char16_t before = k > 0 ? word[k - 1].unicode() : Edge;
        const char16_t after = k + 1 < word.size() ? word[k + 1].unicode() : Edge;
        int &latest = m_lastByLow[word[k].unicode() & 0xFF];
        int &latestFollowed = m_lastFollowed[followedKey(word[k].unicode(), after)];
        m_occurrences.push_back(Occurrence{word[k].unicode(), before, after, std::int16_t(k), id, latest, latestFollowed});
        latest = int(m_occurrences.size()) - 1;
        latestFollowed = latest;
    }
    addTriples(word);
}

void WordReadings::removeLast()
{
    Q_ASSERT(!m_words.empty());
    // The word's letters are the last occurrences added.
    for (qsizetype k = 0; k < m_words.back().text.size(); ++k) {
        const Occurrence &o = m_occurrences.back();
        m_lastByLow[o.letter & 0xFF] = o.next;
        m_lastFollowed[followedKey(o.letter, o.after)] = o.nextFollowed;
        m_occurrences.pop_back();
    }
    m_words.pop_back();
    m_triples.fill(0);
    for (const Entry &other : m_words)
        addTriples(other.text);
}

bool WordReadings::sharesLettersInARow(const QString &word) const
{
    // A word can only hold another if it holds all of the other's pairs of
    // neighbouring letters; the pair bits rule out most words at once.
    const std::uint64_t mine = pairBits(word, false);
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

bool WordReadings::secondReadingThrough(const Board &board, int x, int y) const
{
    const char16_t letter = board.ch(x, y).unicode();
    if (m_lastByLow[letter & 0xFF] < 0)
        return false; // no listed word holds the letter
    const bool single = mayHoldTriple(Edge, letter, Edge);
    // A reading towards d at index i of a word, through (x, y) with neighbour
    // `before` behind and `after` ahead, other than the word's own cells.
    auto readsThere = [&](const Occurrence &o, char16_t before, char16_t after, int d) {
        if ((o.before != Edge && o.before != before) || (o.after != Edge && o.after != after))
            return false;
        const int dx = xoffset[std::size_t(d)];
        const int dy = yoffset[std::size_t(d)];
        const int reach = length(o.word) - 1;
        const QPoint start(x - o.index * dx, y - o.index * dy);
        // The word's own cells are ruled out first: they read it by design.
        return !isOwnCells(o.word, start, QPoint(start.x() + reach * dx, start.y() + reach * dy))
               && readsAt(board, o.word, start, directionFromOrdinal(d));
    };
    // Each line through the cell is read both ways: towards d, with the first
    // neighbour behind the letter, and towards the opposite direction.
    static constexpr std::array<std::array<TDir, 2>, 4> Lines{{{TDir::West, TDir::East},
                                                               {TDir::North, TDir::South},
                                                               {TDir::NorthWest, TDir::SouthEast},
                                                               {TDir::SouthWest, TDir::NorthEast}}};
    for (const auto &line : Lines) {
        const int d = ordinal(line[0]);
        // The frame is blank, so both neighbours can be read.
        const char16_t n1 = board.ch(x - xoffset[std::size_t(d)], y - yoffset[std::size_t(d)]).unicode();
        const char16_t n2 = board.ch(x + xoffset[std::size_t(d)], y + yoffset[std::size_t(d)]).unicode();
        const char16_t e1 = n1 == u' ' ? Edge : n1;
        const char16_t e2 = n2 == u' ' ? Edge : n2;
        // The letter lies between the two neighbours' letters, or at an end
        // of the word, in some listed word; most cells are passed over here.
        // A blank neighbour already reads as an end, so its test is not
        // repeated; with both blank, only a one-letter word could read.
        auto mayLieBetween = [&](char16_t behind, char16_t ahead) {
            if (behind == Edge && ahead == Edge)
                return false;
            return mayHoldTriple(behind, letter, ahead) || (behind != Edge && mayHoldTriple(Edge, letter, ahead))
                   || (ahead != Edge && mayHoldTriple(behind, letter, Edge));
        };
        const bool forward = single || mayLieBetween(e1, e2);
        const bool backward = single || mayLieBetween(e2, e1);
        if (!forward && !backward)
            continue;
        // A reading towards d holds the letter before n2 or at its word's
        // end; towards the opposite direction, before n1 or at the end. Only
        // the occurrences followed by those are walked.
        struct Walk
        {
            char16_t followedBy;
            bool towards; // a reading towards d is looked for
            bool away;    // a reading towards the opposite direction is looked for
        };
        std::array<Walk, 3> walks;
        int count = 0;
        walks[std::size_t(count++)] = Walk{Edge, forward, backward};
        if (e2 != Edge && (forward || (backward && e1 == e2)))
            walks[std::size_t(count++)] = Walk{e2, forward, backward && e1 == e2};
        if (e1 != Edge && e1 != e2 && backward)
            walks[std::size_t(count++)] = Walk{e1, false, true};
        for (int k = 0; k < count; ++k) {
            const Walk &walk = walks[std::size_t(k)];
            for (int i = m_lastFollowed[followedKey(letter, walk.followedBy)]; i >= 0;
                 i = m_occurrences[std::size_t(i)].nextFollowed) {
                const Occurrence &o = m_occurrences[std::size_t(i)];
                if (o.letter != letter)
                    continue;
                if ((walk.towards && readsThere(o, n1, n2, d))
                    || (walk.away && readsThere(o, n2, n1, ordinal(line[1]))))
                    return true;
            }
        }
    }
    return false;
}

bool WordReadings::lastReadsElsewhere(const Board &board) const
{
    Q_ASSERT(!m_words.empty());
    const int id = int(m_words.size()) - 1;
    const QChar first = m_words.back().text[0];
    const int len = length(id);
    for (int x = 1; x <= board.hsize(); ++x)
        for (int y = 1; y <= board.vsize(); ++y) {
            if (board.ch(x, y) != first)
                continue;
            for (int d = 0; d < DirectionCount; ++d) {
                const QPoint start(x, y);
                const QPoint end(x + (len - 1) * xoffset[d], y + (len - 1) * yoffset[d]);
                if (readsAt(board, id, start, directionFromOrdinal(d)) && !isOwnCells(id, start, end))
                    return true;
            }
        }
    return false;
}

std::vector<WordReadings::Reading> WordReadings::secondReadings(const BoardBits &bits) const
{
    using Mask = BoardBits::Mask;
    std::vector<Reading> out;
    std::vector<const Mask *> letterBits;
    for (int id = 0; id < int(m_words.size()); ++id) {
        const QString &t = m_words[std::size_t(id)].text;
        const int len = int(t.size());
        if (len > std::max(bits.hsize(), bits.vsize()))
            continue;
        letterBits.clear();
        for (QChar c : t) {
            const Mask *b = bits.find(c);
            if (!b)
                break;
            letterBits.push_back(b);
        }
        if (int(letterBits.size()) < len)
            continue; // a letter of the word is on no cell
        const int reach = len - 1;
        for (int d = 0; d < DirectionCount; ++d) {
            const int dx = xoffset[d];
            const int dy = yoffset[d];
            if ((dx != 0 && reach >= bits.hsize()) || (dy != 0 && reach >= bits.vsize()))
                continue;
            const int delta = bits.delta(dx, dy);
            // Starts on rows where the last letter stays on the board; the
            // strings are clear off the board, so no reading leaves it.
            const int pFirst = dy < 0 ? reach * bits.stride() : 0;
            const int pLast = dy > 0 ? (bits.vsize() - reach) * bits.stride() - 1 : bits.cellBits() - 1;
            for (int w = pFirst >> 6; w <= pLast >> 6; ++w) {
                Mask reads = ~Mask(0);
                for (int k = 0, offset = 0; k < len && reads; ++k, offset += delta)
                    reads &= BoardBits::wordAt(letterBits[std::size_t(k)] + (offset >> 6), w, offset & 63);
                for (; reads; reads &= reads - 1) {
                    const QPoint start = bits.cellOf(w * 64 + std::countr_zero(reads));
                    if (!isOwnCells(id, start, QPoint(start.x() + reach * dx, start.y() + reach * dy)))
                        out.push_back(Reading{id, start, directionFromOrdinal(d)});
                }
            }
        }
    }
    // Among readings from one cell and direction, one-letter words come
    // first, then the others in the order they were added.
    auto key = [this](const Reading &r) {
        return std::make_tuple(r.start.x(), r.start.y(), ordinal(r.dir), length(r.word) == 1 ? 0 : 1, r.word);
    };
    std::sort(out.begin(), out.end(), [&](const Reading &a, const Reading &b) { return key(a) < key(b); });
    return out;
}
