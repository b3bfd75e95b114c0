/*
 * Writes the JSON by hand into one QString and converts it to UTF-8 once at the end. Texts from
 * the puzzle and the caller pass through quoted(), lists of them through appendList(), while keys
 * and numbers are appended as they are. Rows are read from the board, solutions from tables built
 * out of the puzzle's result, and placements from that result directly. As quoted() escapes line
 * feeds, the closing newline is the only one in the record.
 */
#include "PuzzleJson.h"

#include "engine/Puzzle.h"
#include "engine/TDir.h"
#include "view/SolutionTables.h"

namespace {

void appendList(QString &out, const QStringList &items)
{
    out += u'[';
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The comma goes before each item but the first, so an empty list gives [].
        if (i > 0)
            out += u',';
        out += PuzzleJson::quoted(items[i]);
    }
    out += u']';
}

} // namespace

// Works on UTF-16 units: the two halves of a surrogate pair pass through unchanged and are joined
// again by toUtf8() in line().
QString PuzzleJson::quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            // Other control characters, and the line and paragraph separators
            // that some readers of JSON lines take for line ends, as escapes.
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QByteArray PuzzleJson::line(std::uint64_t seed, const QString &themekey, const Puzzle &puzzle, const QString &file)
{
    const Board &board = puzzle.board();
    QStringList rows;
    rows.reserve(board.vsize());
    // Counts from 1 to leave out the frame at row and column 0.
    for (int r = 1; r <= board.vsize(); ++r) {
        QString row;
        row.reserve(board.hsize());
        for (int c = 1; c <= board.hsize(); ++c)
            row += board.ch(c, r);
        rows += row;
    }
    // The solution page's table: row i belongs to line i of the sorted words.
    SolutionTables tables;
    tables.BuildSolutionTables(puzzle.wordcount(), puzzle.result());
    const QStringList solutions = tables.sgSol().mid(0, puzzle.wordcount());

    QString out;
    // A string: readers that hold numbers as doubles lose seeds past 2^53.
    out += QStringLiteral("{\"seed\":\"") + QString::number(seed) + u'"';
    out += QStringLiteral(",\"theme\":") + quoted(themekey);
    out += QStringLiteral(",\"columns\":") + QString::number(board.hsize());
    out += QStringLiteral(",\"rows\":") + QString::number(board.vsize());
    out += QStringLiteral(",\"board\":");
    appendList(out, rows);
    out += QStringLiteral(",\"words\":");
    appendList(out, puzzle.wordList());
    out += QStringLiteral(",\"solutions\":");
    appendList(out, solutions);
    out += QStringLiteral(",\"placements\":[");
    const QList<TUsed> &placed = puzzle.result().usedwords;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const TUsed &u = placed[i];
        // For the word CASA starting at column 3, row 5 and running east, the first object is
        // {"word":"CASA","column":3,"row":5,"direction":"E"}; later ones get their comma through
        // %1.
        out += QStringLiteral("%1{\"word\":%2,\"column\":%3,\"row\":%4,\"direction\":%5}")
                   .arg(i > 0 ? QStringLiteral(",") : QString(), quoted(u.word))
                   .arg(u.start.x())
                   .arg(u.start.y())
                   .arg(quoted(directionAbbreviation(u.direction)));
    }
    out += u']';
    // The optional key brings its own leading comma, so the object stays valid without it.
    if (!file.isEmpty())
        out += QStringLiteral(",\"file\":") + quoted(file);
    out += QStringLiteral("}\n");
    return out.toUtf8();
}
