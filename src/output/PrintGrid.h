#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QString>

// The printable page as a table: 28 columns by 80 rows of 18-unit cells, one
// unit being one point in the PDF. Cells carry text and a background colour;
// rows carry their height; a merge makes a block of cells act as one, drawn
// from its base cell.
class PrintGrid
{
public:
    static constexpr int Columns = 28;
    static constexpr int Rows = 80;
    static constexpr int CellSize = 18;

    struct Merge
    {
        int column = 0;
        int row = 0;
        int columns = 1;
        int rows = 1;
    };

    // One placed word for the answer key: the board column (x) and row (y)
    // of its first letter counted from 1, the step to the next letter and
    // the number of letters.
    struct KeyWord
    {
        QPoint start;
        QPoint step;
        int length = 0;
    };

    // The board drawn again on the solution page with its words marked:
    // `letters` holds the board's rows top to bottom, each left to right.
    // No key when `columns` is 0.
    struct AnswerKey
    {
        int columns = 0;
        int rows = 0;
        QStringList letters;
        QList<KeyWord> words;
        QString letter(int column, int row) const { return letters.value((row - 1) * columns + column - 1); }
    };

    // Page 1's list given as clues: entries numbered from 1 across the
    // columns in order, each wrapped within its column, drawn from the top of
    // `row` down. The list's own cells stay empty. No list when `columns` is empty.
    struct ClueColumn
    {
        int baseColumn = 0;
        int span = 1; // grid columns
        QStringList entries;
    };
    struct ClueList
    {
        int row = 0;
        QList<ClueColumn> columns;
    };

    // Page 1's board drawn with square cells of `cell` units instead of in
    // the grid's cells, numbers included: from the top of `row`, centred
    // under the grid's columns, with the answer key's letters. Its rows are
    // `cell` high and its own cells stay empty. Off when `cell` is 0.
    struct LargeBoard
    {
        int row = 0;
        int cell = 0;
    };

    PrintGrid();

    // Empties every cell's text, removes every colour, merge, the answer
    // key, the clue list and the large board, and sets all rows to 18.
    void clear();

    // Preconditions for the setters: 0 <= column < Columns, 0 <= row < Rows.
    void setCellText(int column, int row, const QString &text);
    void setCellColor(int column, int row, const QColor &color);
    void setRowHeight(int row, int height);
    void merge(int column, int row, int columns, int rows);
    void setAnswerKey(const AnswerKey &key) { m_answerKey = key; }
    void setClueList(const ClueList &list) { m_clueList = list; }
    void setLargeBoard(const LargeBoard &board) { m_largeBoard = board; }

    const QString &cellText(int column, int row) const { return m_text[index(column, row)]; }
    // Invalid (no colour) when the cell keeps the white page.
    QColor cellColor(int column, int row) const { return m_color[index(column, row)]; }
    int rowHeight(int row) const { return m_rowHeight[row]; }
    int columnWidth(int) const { return CellSize; }
    const QList<Merge> &merges() const { return m_merges; }
    const AnswerKey &answerKey() const { return m_answerKey; }
    const ClueList &clueList() const { return m_clueList; }
    const LargeBoard &largeBoard() const { return m_largeBoard; }
    // The merge whose base cell is (column, row), if any.
    const Merge *mergeAt(int column, int row) const;
    // True when the cell lies inside a merged block but is not its base.
    bool isCovered(int column, int row) const;

    // Text in column 0 is left-aligned, all other columns centred.
    static bool leftAligned(int column) { return column == 0; }

private:
    static qsizetype index(int column, int row) { return qsizetype(row) * Columns + column; }

    QList<QString> m_text;
    QList<QColor> m_color;
    QList<int> m_rowHeight;
    QList<Merge> m_merges;
    QList<int> m_mergeOf; // per cell: the index of the merge covering it, or -1
    AnswerKey m_answerKey;
    ClueList m_clueList;
    LargeBoard m_largeBoard;
};
