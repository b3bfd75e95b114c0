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
}

const PrintGrid::Merge *PrintGrid::mergeAt(int column, int row) const
{
    for (const Merge &m : m_merges)
        if (m.column == column && m.row == row)
            return &m;
    return nullptr;
}

bool PrintGrid::isCovered(int column, int row) const
{
    for (const Merge &m : m_merges) {
        if (column >= m.column && column < m.column + m.columns && row >= m.row && row < m.row + m.rows
            && !(column == m.column && row == m.row))
            return true;
    }
    return false;
}
