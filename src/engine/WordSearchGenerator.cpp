#include "WordSearchGenerator.h"

#include "engine/WordCollator.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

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
}

bool WordSearchGenerator::lengthAllowed(qsizetype len, const GeneratorSettings &settings)
{
    return len >= settings.minWordSize && len <= settings.maxWordSize;
}

GeneratedPuzzle WordSearchGenerator::WS_CreateWordFind(const WordSequence &words, const GeneratorSettings &settings)
{
    m_puzzle = GeneratedPuzzle{};
    m_readings.clear();
    readRowMasks();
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
    m_fillWeights = weights;
    m_fillTotal = 0;
    for (int x : m_fillWeights)
        m_fillTotal += x;
    if (m_fillTotal == 0) {
        for (int code = 'A'; code <= 'Z'; ++code)
            m_fillWeights[code - FirstWeightedCode] = 1;
        m_fillTotal = 26;
    }
    std::vector<char> isFiller(std::size_t((m_board.hsize() + 2) * m_board.columnStride()), 0);
    for (int c = 1; c <= m_board.hsize(); ++c) {
        for (int r = 1; r <= m_board.vsize(); ++r) {
            TSquare &cell = m_board.at(c, r);
            if (cell.ch != u' ')
                continue;
            cell.ch = drawFiller();
            isFiller[std::size_t(c * m_board.columnStride() + r)] = 1;
        }
    }
    removeSecondReadings(isFiller);
}

QChar WordSearchGenerator::drawFiller()
{
    int g = 1 + m_random.below(m_fillTotal);
    int code = FirstWeightedCode;
    for (;; ++code) {
        g -= m_fillWeights[code - FirstWeightedCode];
        if (g <= 0)
            break;
    }
    return QChar(char16_t(code));
}

// Words and decoys never make a second reading on their own (WS_CanPlace
// refuses such layings), so every second reading left holds a filler cell;
// drawing that cell again removes it.
void WordSearchGenerator::removeSecondReadings(const std::vector<char> &isFiller)
{
    std::vector<QPoint> outside; // cells that took a letter from outside the words
    for (const WordReadings::Reading &r : m_readings.secondReadings(m_board)) {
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
    for (int code = FirstWeightedCode; code <= LastWeightedCode; ++code) {
        if (m_fillWeights[code - FirstWeightedCode] == 0)
            continue;
        cell.ch = QChar(char16_t(code));
        if (!m_readings.secondReadingThrough(m_board, x, y))
            return true;
    }
    cell.ch = before;
    return false;
}

void WordSearchGenerator::readRowMasks()
{
    m_blankRows.fill(0);
    m_maskChars.clear();
    m_charRows.clear();
    m_maskSlotByLow.fill(-1);
    for (int x = 1; x <= m_board.hsize(); ++x)
        for (int y = 1; y <= m_board.vsize(); ++y) {
            const QChar c = m_board.ch(x, y);
            (c == u' ' ? m_blankRows : rowsFor(c))[std::size_t(y)] |= Mask(1) << x;
        }
}

WordSearchGenerator::RowMasks &WordSearchGenerator::rowsFor(QChar c)
{
    if (const RowMasks *rows = findRows(c))
        return m_charRows[std::size_t(rows - m_charRows.data())];
    std::int16_t &slot = m_maskSlotByLow[c.unicode() & 0xFF];
    slot = slot == -1 ? std::int16_t(m_maskChars.size()) : std::int16_t(-2);
    m_maskChars.push_back(c);
    m_charRows.push_back(RowMasks{});
    return m_charRows.back();
}

const WordSearchGenerator::RowMasks *WordSearchGenerator::findRows(QChar c) const
{
    const std::int16_t slot = m_maskSlotByLow[c.unicode() & 0xFF];
    if (slot >= 0)
        return m_maskChars[std::size_t(slot)] == c ? &m_charRows[std::size_t(slot)] : nullptr;
    if (slot == -2)
        for (std::size_t i = 0; i < m_maskChars.size(); ++i)
            if (m_maskChars[i] == c)
                return &m_charRows[i];
    return nullptr;
}

bool WordSearchGenerator::WS_CanPlace(const QString &AWord, int AWordLen, bool UpdateUsed)
{
    readRowMasks();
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
    // Every place is tested at once per row of starts: bit x of a row mask
    // stands for column x, so one shift and one AND test a letter of the word
    // for all the starts of a row.
    const QChar *word = AWord.constData();

    // The word's distinct letters, each letter's slot, and the rows of the
    // board's cells holding each distinct letter.
    static const RowMasks noCells{};
    // Only the first `distinct` (letters, letterRow) and AWordLen (slotOf)
    // entries are written and read, so they are left uninitialised.
    std::array<QChar, MaxColumns + 1> letters;
    std::array<const Mask *, MaxColumns + 1> letterRow;
    std::array<int, MaxColumns + 1> slotOf;
    int distinct = 0;
    for (int j = 0; j < AWordLen; ++j) {
        int s = 0;
        while (s < distinct && letters[s] != word[j])
            ++s;
        if (s == distinct) {
            letters[distinct] = word[j];
            const RowMasks *rows = findRows(word[j]);
            letterRow[distinct++] = (rows ? *rows : noCells).data();
        }
        slotOf[j] = s;
    }
    // Per distinct letter, the row masks of the cells the letter may take:
    // blank ones and those already holding it. Only rows 1..vsize are used.
    std::array<RowMasks, MaxColumns + 1> openRows;
    for (int s = 0; s < distinct; ++s)
        for (int y = 1; y <= vsize; ++y)
            openRows[std::size_t(s)][std::size_t(y)] = m_blankRows[std::size_t(y)] | letterRow[s][y];
    std::array<const Mask *, MaxColumns> openOf;
    std::array<const Mask *, MaxColumns> sharedOf;
    for (int j = 0; j < AWordLen; ++j) {
        openOf[std::size_t(j)] = openRows[std::size_t(slotOf[j])].data();
        sharedOf[std::size_t(j)] = letterRow[slotOf[j]];
    }

    const Mask columns = ((Mask(1) << hsize) - 1) << 1;
    int best = -1;
    int bestRank = 0;
    QPoint bestCell;
    TDir bestDir = d0;
    // The earliest place in scan order whose cells are all blank, taken
    // when no place shares a letter.
    int blankRank = -1;
    QPoint blankCell;
    TDir blankDir = d0;
    auto scanRank = [&](int x, int y, int o) {
        const int cells = hsize * vsize;
        const int cell = (((y - y0) * hsize + (x - x0)) % cells + cells) % cells;
        return cell * DirectionCount + (o - ordinal(d0) + DirectionCount) % DirectionCount;
    };
    const int reach = AWordLen - 1;
    // One direction, with its steps as compile-time constants so that the
    // inner loops carry no test of the direction.
    auto scanDirection = [&](auto stepX, auto stepY, int o) {
        constexpr int dx = decltype(stepX)::value;
        constexpr int dy = decltype(stepY)::value;
        // Bit x of the result reads column x + j * dx.
        auto shifted = [](Mask m, int j) { return dx > 0 ? m >> j : dx < 0 ? m << j : m; };
        // Rows where the last letter stays on the board.
        const int yFirst = dy < 0 ? 1 + reach : 1;
        const int yLast = dy > 0 ? vsize - reach : vsize;
        for (int y = yFirst; y <= yLast; ++y) {
            Mask fits = columns;
            for (int j = 0; j < AWordLen && fits; ++j)
                fits &= shifted(openOf[std::size_t(j)][y + j * dy], j);
            if (!fits)
                continue;
            Mask touches = 0;
            for (int j = 0; j < AWordLen; ++j)
                touches |= shifted(sharedOf[std::size_t(j)][y + j * dy], j);
            touches &= fits;
            if (const Mask blank = fits & ~touches; blank && best < 0) {
                // In the scan, the row of (x0, y0) starts at x0 and its
                // columns left of x0 come last; other rows go left to right.
                const Mask fromX0 = y == y0 ? blank & ~((Mask(1) << x0) - 1) : blank;
                const int x = std::countr_zero(fromX0 ? fromX0 : blank);
                const int rank = scanRank(x, y, o);
                if (blankRank < 0 || rank < blankRank) {
                    blankRank = rank;
                    blankCell = QPoint(x, y);
                    blankDir = directionFromOrdinal(o);
                }
            }
            for (Mask m = touches; m; m &= m - 1) {
                const int x = std::countr_zero(m);
                // Every cell of the place is blank or holds the word's letter,
                // so the overlap is the count of cells holding it.
                int overlap = 0;
                for (int j = 0; j < AWordLen; ++j)
                    overlap += int((sharedOf[std::size_t(j)][y + j * dy] >> (x + j * dx)) & 1);
                if (overlap < best)
                    continue;
                const int rank = scanRank(x, y, o);
                if (overlap > best || rank < bestRank) {
                    best = overlap;
                    bestRank = rank;
                    bestCell = QPoint(x, y);
                    bestDir = directionFromOrdinal(o);
                }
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
        bestCell = blankCell;
        bestDir = blankDir;
    }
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
    const int dx = xoffset[ordinal(dir)];
    const int dy = yoffset[ordinal(dir)];
    std::array<QPoint, MaxColumns> written;
    int count = 0;
    for (qsizetype k = 0; k < w.size(); ++k) {
        TSquare &cell = m_board.at(P.x() + int(k) * dx, P.y() + int(k) * dy);
        if (cell.ch == u' ') {
            cell.ch = w[k];
            written[std::size_t(count++)] = QPoint(P.x() + int(k) * dx, P.y() + int(k) * dy);
        }
    }
    bool second = count == 0 && recording && m_readings.lastReadsElsewhere(m_board);
    for (int i = 0; i < count && !second; ++i)
        second = m_readings.secondReadingThrough(m_board, written[std::size_t(i)].x(), written[std::size_t(i)].y());
    for (int i = 0; i < count; ++i)
        m_board.at(written[std::size_t(i)].x(), written[std::size_t(i)].y()).ch = QChar(u' ');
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
        const Mask bit = Mask(1) << x;
        if (cell.ch == u' ')
            m_blankRows[std::size_t(y)] &= ~bit;
        else
            rowsFor(cell.ch)[std::size_t(y)] &= ~bit;
        rowsFor(w[k])[std::size_t(y)] |= bit;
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
// Appends n in decimal, as QString::number does, without a temporary string.
// Precondition: n >= 0 (a board coordinate).
void appendNumber(QString &s, int n)
{
    if (n >= 10)
        appendNumber(s, n / 10);
    s.append(QChar(u'0' + char16_t(n % 10)));
}
} // namespace

// Both lines are written into one string reserved up front: the word, two
// numbers of up to 10 digits and at most 10 other characters.
QString WordSearchGenerator::solutionLine(const QString &word, QPoint start, TDir dir)
{
    // Built piece by piece, not formatted: an imported word may itself hold "%1".
    QString line;
    line.reserve(word.size() + 32);
    line.append(word);
    line.append(QLatin1String(" (C"));
    appendNumber(line, start.x());
    line.append(QLatin1String(",L"));
    appendNumber(line, start.y());
    line.append(u',');
    line.append(directionAbbreviationLatin1(dir));
    if (dir == TDir::NorthWest)
        line.append(u' ');
    line.append(u')');
    return line;
}

QString WordSearchGenerator::placementLine(const QString &word, QPoint start, TDir dir)
{
    QString line;
    line.reserve(word.size() + 32);
    line.append(word);
    line.append(u',');
    appendNumber(line, start.x());
    line.append(u',');
    appendNumber(line, start.y());
    line.append(u',');
    line.append(directionAbbreviationLatin1(dir));
    return line;
}
