/*
 * Stores the page as flat per-cell lists, row after row, so cell (2, 1) is entry 30. Each cell
 * also holds the index of the merge covering it, so mergeAt() and isCovered() need no search.
 */
#include "PrintGrid.h"

PrintGrid::PrintGrid()
{
    clear();
}

void PrintGrid::clear()
{
    m_text = QList<QString>(qsizetype(Columns) * Rows);
    m_color = QList<QColor>(qsizetype(Columns) * Rows);
    m_rowHeight = QList<int>(Rows, CellSize);
    m_merges.clear();
    m_mergeOf = QList<int>(qsizetype(Columns) * Rows, -1);
    m_answerKey = AnswerKey();
    m_clueList = ClueList();
    m_largeBoard = LargeBoard();
}

void PrintGrid::setCellText(int column, int row, const QString &text)
{
    m_text[index(column, row)] = text;
}

void PrintGrid::setCellColor(int column, int row, const QColor &color)
{
    m_color[index(column, row)] = color;
}

void PrintGrid::setRowHeight(int row, int height)
{
    m_rowHeight[row] = height;
}

void PrintGrid::merge(int column, int row, int columns, int rows)
{
    m_merges.append(Merge{column, row, columns, rows});
    // Cells past the grid's edge are skipped, though the stored merge keeps the size asked for;
    // where blocks overlap, the later one owns the shared cells.
    for (int c = column; c < column + columns && c < Columns; ++c)
        for (int r = row; r < row + rows && r < Rows; ++r)
            m_mergeOf[index(c, r)] = int(m_merges.size() - 1);
}

const PrintGrid::Merge *PrintGrid::mergeAt(int column, int row) const
{
    const int m = m_mergeOf[index(column, row)];
    if (m < 0 || m_merges[m].column != column || m_merges[m].row != row)
        return nullptr;
    // Points into the list, so a later merge() or clear() can leave it dangling.
    return &m_merges[m];
}

bool PrintGrid::isCovered(int column, int row) const
{
    const int m = m_mergeOf[index(column, row)];
    return m >= 0 && (m_merges[m].column != column || m_merges[m].row != row);
}
