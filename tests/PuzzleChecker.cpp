/*
 * Judges a finished board by reading its cells directly, with columns and rows counted from 1 and
 * the column given first. The string checks stop at the first fault and describe it, and an empty
 * string means the board passed. step turns a direction into a column and row change and read
 * follows it, while readings walks the cells itself and also serves the filler check. No state is
 * kept between calls.
 */
#include "PuzzleChecker.h"

#include <QSet>

namespace PuzzleChecker {

// Rows grow downwards, so North is dy = -1. A value outside the eight directions leaves dx and dy
// as the caller set them, and the callers start both at 0.
void step(TDir dir, int &dx, int &dy)
{
    switch (dir) {
    case TDir::West: dx = -1; dy = 0; break;
    case TDir::North: dx = 0; dy = -1; break;
    case TDir::South: dx = 0; dy = 1; break;
    case TDir::East: dx = 1; dy = 0; break;
    case TDir::NorthWest: dx = -1; dy = -1; break;
    case TDir::SouthWest: dx = -1; dy = 1; break;
    case TDir::SouthEast: dx = 1; dy = 1; break;
    case TDir::NorthEast: dx = 1; dy = -1; break;
    }
}

QString read(const Board &board, int x, int y, int dx, int dy, int len)
{
    QString out;
    for (int k = 0; k < len; ++k) {
        const int c = x + k * dx;
        const int r = y + k * dy;
        // One cell outside the playing area drops the whole text, so a word running over the edge
        // cannot match by its first letters. GATO read westwards from column 3 would need columns
        // 3, 2, 1 and 0, and gives an empty string.
        if (c < 1 || c > board.hsize() || r < 1 || r > board.vsize())
            return QString();
        out.append(board.ch(c, r));
    }
    return out;
}

QString checkPlacements(const Board &board, const QList<TUsed> &used)
{
    for (const TUsed &u : used) {
        int dx = 0;
        int dy = 0;
        step(u.direction, dx, dy);
        const QString found = read(board, u.start.x(), u.start.y(), dx, dy, int(u.word.size()));
        if (found != u.word)
            return QStringLiteral("%1 at (%2,%3) dir %4 reads '%5'")
                .arg(u.word)
                .arg(u.start.x())
                .arg(u.start.y())
                .arg(int(u.direction))
                .arg(found);
    }
    return QString();
}

QString checkFiller(const Board &board, const Board &beforeFill, const QList<TUsed> &used)
{
    // Letters that filler may use: those of the placed words with codes 32 to 255.
    QSet<QChar> fillerAllowed;
    for (const TUsed &u : used)
        for (QChar c : u.word)
            if (c.unicode() >= 32 && c.unicode() <= 255)
                fillerAllowed.insert(c);
    // Reached without placed words, and also when none of their characters lies in that range.
    if (fillerAllowed.isEmpty())
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            fillerAllowed.insert(QChar(c));
    for (int c = 1; c <= board.hsize(); ++c) {
        for (int r = 1; r <= board.vsize(); ++r) {
            const QChar ch = board.ch(c, r);
            if (ch == u' ')
                return QStringLiteral("blank cell at (%1,%2)").arg(c).arg(r);
            if (beforeFill.ch(c, r) == u' ' && !fillerAllowed.contains(ch)) {
                // Exception for a letter no placed word has: it passes when it is A to Z and each
                // allowed letter, tried in this cell, makes some placed word read more than once.
                // The first allowed letter that does no such harm ends the loop and the cell is
                // reported.
                bool forced = ch >= u'A' && ch <= u'Z';
                Board trial = board;
                for (auto it = fillerAllowed.cbegin(); forced && it != fillerAllowed.cend(); ++it) {
                    trial.at(c, r).ch = *it;
                    bool twice = false;
                    for (const TUsed &u : used)
                        twice = twice || readings(trial, u.word) > 1;
                    forced = twice;
                }
                if (!forced)
                    return QStringLiteral("filler cell (%1,%2) holds '%3', no placed word has it").arg(c).arg(r).arg(ch);
            }
            if (beforeFill.ch(c, r) != u' ' && beforeFill.ch(c, r) != ch)
                return QStringLiteral("filler overwrote cell (%1,%2)").arg(c).arg(r);
        }
    }
    return QString();
}

QString checkNoBlank(const Board &board)
{
    for (int c = 1; c <= board.hsize(); ++c)
        for (int r = 1; r <= board.vsize(); ++r)
            if (board.ch(c, r) == u' ')
                return QStringLiteral("blank cell at (%1,%2)").arg(c).arg(r);
    return QString();
}

int occurrences(const Board &board, const QString &word)
{
    // Each start and direction counts separately, so ANA lying once on the board gives 2, and a
    // one-letter word gives 8 for each cell holding it.
    int n = 0;
    for (int c = 1; c <= board.hsize(); ++c)
        for (int r = 1; r <= board.vsize(); ++r)
            for (int d = 0; d < 8; ++d) {
                int dx = 0;
                int dy = 0;
                step(static_cast<TDir>(d), dx, dy);
                if (read(board, c, r, dx, dy, int(word.size())) == word)
                    ++n;
            }
    return n;
}

int readings(const Board &board, const QString &word)
{
    // A reading is its pair of end cells, the lower one first, so that the
    // two ways of reading a palindrome give the same pair.
    QSet<std::pair<int, int>> seen;
    const int len = int(word.size());
    // Larger than any column number, so row * cells + column is a different number for each cell.
    // On a 10x10 board it is 144, and column 3 of row 2 becomes 291.
    const int cells = (board.hsize() + 2) * (board.vsize() + 2);
    for (int c = 1; c <= board.hsize(); ++c)
        for (int r = 1; r <= board.vsize(); ++r) {
            // The word needs at least one letter here.
            if (board.ch(c, r) != word[0])
                continue;
            for (int d = 0; d < 8; ++d) {
                int dx = 0;
                int dy = 0;
                step(static_cast<TDir>(d), dx, dy);
                const int ec = c + (len - 1) * dx;
                const int er = r + (len - 1) * dy;
                // With both ends inside the area, the cells between them are inside too, and the
                // comparison below needs no bounds test.
                if (ec < 1 || ec > board.hsize() || er < 1 || er > board.vsize())
                    continue;
                int k = 1;
                while (k < len && board.ch(c + k * dx, r + k * dy) == word[k])
                    ++k;
                if (k < len)
                    continue;
                const int a = r * cells + c;
                const int b = er * cells + ec;
                // On a 10x10 board, ANA in columns 1 to 3 of row 1 gives the pair 145, 147 from
                // either end, so the set keeps one entry.
                seen.insert({std::min(a, b), std::max(a, b)});
            }
        }
    return int(seen.size());
}

QString checkExactlyOneReading(const Board &board, const QStringList &words)
{
    for (const QString &w : words) {
        const int n = readings(board, w);
        if (n != 1)
            return QStringLiteral("%1 reads %2 times").arg(w).arg(n);
    }
    return QString();
}

} // namespace PuzzleChecker
