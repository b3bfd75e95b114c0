#include "WordSearchGenerator.h"

#include "BoardSearch.h"
#include "engine/WordCollator.h"

#include <algorithm>
#include <cstdint>

const std::array<TDir, 17> WordSearchGenerator::WS_StartDirections{
    TDir::East,      TDir::South,     TDir::North,     TDir::North,     TDir::West,      TDir::West,
    TDir::SouthEast, TDir::SouthEast, TDir::SouthWest, TDir::SouthWest, TDir::NorthEast, TDir::NorthEast,
    TDir::NorthEast, TDir::NorthWest, TDir::NorthWest, TDir::NorthWest, TDir::NorthWest};

namespace {
constexpr int FirstWeightedCode = 32;
constexpr int LastWeightedCode = 255;
} // namespace

WordSearchGenerator::WordSearchGenerator(Board &board, Random &random)
    : m_board(board), m_random(random)
{
    setDirections(DirectionSet());
}

void WordSearchGenerator::setDirections(DirectionSet directions)
{
    m_directions = directions;
    m_startDirectionCount = 0;
    for (TDir d : WS_StartDirections)
        if (directions.contains(d))
            m_startDirections[std::size_t(m_startDirectionCount++)] = d;
    m_directionCount = 0;
    for (int o = 0; o < DirectionCount; ++o)
        if (directions.contains(directionFromOrdinal(o)))
            m_allowedOrdinals[std::size_t(m_directionCount++)] = directionFromOrdinal(o);
}

bool WordSearchGenerator::lengthAllowed(qsizetype len, const GeneratorSettings &settings)
{
    return len >= settings.minWordSize && len <= settings.maxWordSize;
}

GeneratedPuzzle WordSearchGenerator::WS_CreateWordFind(const WordSequence &words, const GeneratorSettings &settings)
{
    m_puzzle = GeneratedPuzzle{};
    setDirections(settings.directions);
    m_readings.clear();
    m_bits.read(m_board);
    std::array<int, 224> weights{};
    const qsizetype limit = std::min<qsizetype>(settings.maxWords, words.size());
    m_puzzle.solutionLines.reserve(limit);
    m_puzzle.placementLines.reserve(limit);
    m_puzzle.usedwords.reserve(limit);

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
        for (QChar c : word) {
            if (c.unicode() >= FirstWeightedCode && c.unicode() <= LastWeightedCode)
                ++weights[c.unicode() - FirstWeightedCode];
        }
    }

    // The word list is shown sorted; the start cells travel with their words.
    sortUsedWords();
    m_puzzle.wordList.reserve(m_puzzle.usedwords.size());
    for (const TUsed &u : std::as_const(m_puzzle.usedwords))
        m_puzzle.wordList.append(u.word);

    addDecoys(settings);
    fill(weights);
    leaveOutWordsNotReadOnce();
    return m_puzzle;
}

// Every listed word reads in exactly one set of cells by construction: a
// laying that would make a second reading is not made, and filler letters
// that complete one are drawn again. The finished board is searched once
// more, plainly and apart from those searches, so that a fault in them never
// reaches a user: a word that does not read exactly once is left out of the
// puzzle, as a word whose laying would make a second reading is.
void WordSearchGenerator::leaveOutWordsNotReadOnce()
{
    const std::vector<int> failing = BoardSearch(m_board).notReadOnce(m_puzzle.wordList);
    for (auto it = failing.rbegin(); it != failing.rend(); ++it) {
        const TUsed u = m_puzzle.usedwords.takeAt(*it);
        m_puzzle.wordList.removeAt(*it);
        m_puzzle.solutionLines.removeOne(solutionLine(u.word, u.start, u.direction));
        m_puzzle.placementLines.removeOne(placementLine(u.word, u.start, u.direction));
    }
}

// A stable insertion sort that finds each place by halving: as few
// comparisons as a merge sort on a list of a puzzle's size, and far less
// code to bring into the caches for a sort run once per puzzle.
void WordSearchGenerator::sortUsedWords()
{
    const auto less = [](const TUsed &a, const TUsed &b) { return WordCollator::instance().lessThan(a.word, b.word); };
    const auto begin = m_puzzle.usedwords.begin();
    for (auto next = begin; next != m_puzzle.usedwords.end(); ++next)
        std::rotate(std::upper_bound(begin, next, *next, less), next, next + 1);
}

QChar WordSearchGenerator::drawLetterOtherThan(QChar avoid)
{
    QChar letter;
    do {
        letter = QChar(u'A' + m_random.below(26));
    } while (letter == avoid);
    return letter;
}

// The decoys are all drawn before any is laid, in the order of the working
// list: each placed word, of more than three letters with its last letter
// drawn again, and after them the halves of those of more than five. They
// are written into one buffer and laid as strings over its characters, so
// that no decoy needs a string of its own; nothing keeps a decoy's text
// once it is laid.
void WordSearchGenerator::addDecoys(const GeneratorSettings &settings)
{
    const QList<TUsed> &used = m_puzzle.usedwords;
    qsizetype entriesLength = 0;
    qsizetype halvesLength = 0;
    for (const TUsed &u : used) {
        entriesLength += u.word.size();
        halvesLength += u.word.size() > 5 ? u.word.size() / 2 : 0;
    }
    QString text(entriesLength + halvesLength, Qt::Uninitialized);
    QChar *entry = text.data();
    QChar *half = entry + entriesLength;
    struct Span
    {
        qsizetype at;
        qsizetype length;
    };
    std::vector<Span> entries;
    std::vector<Span> halves;
    entries.reserve(std::size_t(used.size()));
    halves.reserve(std::size_t(used.size()));
    for (const TUsed &u : used) {
        const qsizetype len = u.word.size();
        std::copy(u.word.begin(), u.word.end(), entry);
        entries.push_back(Span{entry - text.constData(), len});
        if (len > 3) {
            entry[len - 1] = drawLetterOtherThan(entry[len - 1]);
            if (len > 5) {
                const qsizetype halfLength = len / 2;
                std::copy(entry, entry + halfLength, half);
                half[halfLength - 1] = drawLetterOtherThan(half[halfLength - 1]);
                halves.push_back(Span{half - text.constData(), halfLength});
                half += halfLength;
            }
        }
        entry += len;
    }
    for (const std::vector<Span> *spans : {&entries, &halves}) {
        for (const Span &span : *spans) {
            if (lengthAllowed(span.length, settings))
                placeBest(QString::fromRawData(text.constData() + span.at, span.length), int(span.length), false);
        }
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
// weights were walked in the order of the codes: the first whose running
// sum reaches it. The search halves the range with selects, not branches,
// since each draw goes its own way.
// Precondition: fill has set the filler letters.
QChar WordSearchGenerator::drawFiller()
{
    const int g = 1 + m_random.below(m_fillerLetters.back().upTo);
    const FillerLetter *first = m_fillerLetters.data();
    for (std::size_t n = m_fillerLetters.size(); n > 1; n -= n / 2)
        first = first[n / 2].upTo < g ? first + n / 2 : first;
    return QChar(first[first->upTo < g].code);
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

bool WordSearchGenerator::WS_CanPlace(const QString &AWord, int AWordLen, bool UpdateUsed)
{
    m_bits.read(m_board);
    return placeBest(AWord, AWordLen, UpdateUsed);
}

bool WordSearchGenerator::placeBest(const QString &AWord, int AWordLen, bool UpdateUsed)
{
    if (m_directions.isEmpty())
        return false;
    // The first direction from the start table, or from the directions in
    // ordinal order, each cut to the allowed directions: with all eight
    // allowed, the whole table and a draw below 8.
    const TDir d0 = UpdateUsed ? m_startDirections[std::size_t(m_random.below(m_startDirectionCount))]
                               : m_allowedOrdinals[std::size_t(m_random.below(m_directionCount))];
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

    const PlacementScan::Place place
        = m_scan.find(m_board, m_bits, AWord.constData(), AWordLen, m_bits.bitOf(x0, y0), d0, m_directions);
    if (place.bit < 0)
        return false;
    const TDir bestDir = place.dir;
    const QPoint bestCell = m_bits.cellOf(place.bit);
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
// reading made by the laying passes through a cell it writes. Besides, a
// word being recorded may already read elsewhere, in letters that were on
// the board before: that copy is looked for on its own, whatever the laying
// writes. (The scan would mostly have chosen such a copy, since it shares
// every letter, but not when it runs in a direction the settings leave out
// or lies where the word does not fit as a whole; the guarantee must not
// rest on where the scan goes.)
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
    const bool second = (count > 0 && m_readings.secondReadingThrough(m_board, P, dir, written.data(), count))
                        || (recording && readsElsewhereBefore(w, P, dir));
    for (int i = 0; i < count; ++i)
        first[written[std::size_t(i)] * step].ch = QChar(u' ');
    return second;
}

// Whether w reads, in the letters the board held before the laying (its bit
// strings), anywhere but over the cells from P towards dir: per direction,
// the starts where each letter of w meets its own letter, all strings
// ANDed together, a word of 64 starts at a time. The starts of the first
// two letters are gathered for every direction at once, without a branch:
// for most directions there are none, and the rest is not read.
bool WordSearchGenerator::readsElsewhereBefore(const QString &w, QPoint P, TDir dir) const
{
    using Mask = BoardBits::Mask;
    const int len = int(w.size());
    const int reach = len - 1;
    const QPoint end(P.x() + reach * xoffset[ordinal(dir)], P.y() + reach * yoffset[ordinal(dir)]);
    const int ownStart = m_bits.bitOf(P.x(), P.y());
    const int ownEnd = m_bits.bitOf(end.x(), end.y());
    const int words = m_bits.words();
    const Mask *first = m_bits.find(w[0]);
    if (!first)
        return false;
    if (len == 1) {
        // A word of one letter reads over its cell in every direction.
        for (int i = 0; i < words; ++i)
            if (first[i] & ~(ownStart >> 6 == i ? Mask(1) << (ownStart & 63) : 0))
                return true;
        return false;
    }
    const Mask *second = m_bits.find(w[1]);
    if (!second)
        return false;
    std::array<int, DirectionCount> delta;
    for (int o = 0; o < DirectionCount; ++o)
        delta[std::size_t(o)] = m_bits.delta(xoffset[std::size_t(o)], yoffset[std::size_t(o)]);
    std::array<const Mask *, MaxColumns> letters;
    int found = 0; // letters looked up so far
    for (int o = 0; o < DirectionCount; ++o) {
        const Mask *from = second + (delta[std::size_t(o)] >> 6); // as in BoardBits::bitsFrom
        const int shift = delta[std::size_t(o)] & 63;
        Mask pairs = 0;
        for (int i = 0; i < words; ++i)
            pairs |= first[i] & BoardBits::shiftedDown(from + i, shift);
        if (!pairs)
            continue;
        for (; found < len; ++found) {
            letters[std::size_t(found)] = m_bits.find(w[found]);
            if (!letters[std::size_t(found)])
                return false; // a letter of the word is on no cell yet
        }
        // The own cells read from their start forwards and, for a
        // palindrome, from their end backwards: those two starts are not
        // another reading.
        const bool reverse = xoffset[std::size_t(o)] == -xoffset[ordinal(dir)]
                             && yoffset[std::size_t(o)] == -yoffset[ordinal(dir)];
        const int own = o == ordinal(dir) ? ownStart : reverse ? ownEnd : -1;
        for (int i = 0; i < words; ++i) {
            Mask starts = first[i];
            for (int k = 1; k < len && starts; ++k)
                starts &= BoardBits::bitsFrom(letters[std::size_t(k)], 64 * i + k * delta[std::size_t(o)]);
            if (own >= 0 && own >> 6 == i)
                starts &= ~(Mask(1) << (own & 63));
            if (starts)
                return true;
        }
    }
    return false;
}

int WordSearchGenerator::WS_CalculateOverlap(int X, int Y, int Len, const QString &AWord, TDir dir) const
{
    return PlacementScan::overlap(m_board, X, Y, Len, AWord.constData(), dir);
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
