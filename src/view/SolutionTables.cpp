#include "SolutionTables.h"

#include "engine/WordSearchGenerator.h"

#include <algorithm>

SolutionTables::SolutionTables()
    : m_sgSol(1), m_sgx(PlacementRows, QStringList(PlacementColumns))
{
}

void SolutionTables::BuildSolutionTables(int maxWords, const GeneratedPuzzle &puzzle)
{
    m_sgSol = QStringList(std::max(maxWords, 1));
    m_sgx = QList<QStringList>(PlacementRows, QStringList(PlacementColumns));
    // Built from the placed words themselves (already in word-list order), so
    // each row matches its word-list line even where two words differ only by
    // an accent or a hyphen, or hold a comma.
    for (qsizetype i = 0; i < puzzle.usedwords.size(); ++i) {
        const TUsed &u = puzzle.usedwords[i];
        if (i < m_sgSol.size())
            m_sgSol[i] = WordSearchGenerator::solutionLine(u.word, u.start, u.direction);
        if (i < PlacementRows) {
            // Kept as text on purpose, as the placement table shows them; the
            // cells are read back from the text when a word is marked.
            m_sgx[i] = QStringList{u.word, QString::number(u.start.x()), QString::number(u.start.y()),
                                   directionAbbreviation(u.direction), QString()};
        }
    }
}

QList<QPoint> SolutionTables::placementCells(int row) const
{
    if (row < 0 || row >= PlacementRows)
        return {};
    const QStringList &fields = m_sgx[row];
    TDir dir;
    bool yOk = false;
    bool xOk = false;
    const int y = fields[2].toInt(&yOk);
    const int x = fields[1].toInt(&xOk);
    const qsizetype len = fields[0].size();
    if (!directionFromAbbreviation(fields[3], dir) || len == 0 || !xOk || !yOk)
        return {};
    QList<QPoint> cells;
    for (qsizetype i = 0; i < len; ++i)
        cells.append(QPoint(x - 1 + int(i) * xoffset[ordinal(dir)], y - 1 + int(i) * yoffset[ordinal(dir)]));
    return cells;
}
