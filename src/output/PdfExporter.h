#pragma once

#include "PrintGrid.h"
#include "PrintPage.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>

// Draws the print grid onto A4 portrait pages (595 x 842 points) with cairo:
// margins 20, 50, 20, 50; one grid unit per point; a two-line header, a
// footer and the page number on every page; rows flow onto a new page when
// the next one would end below the bottom margin. Fonts are embedded.
// A clue list and a large board that the grid carries are drawn on the page
// of their first row, from its top.
class PdfExporter
{
public:
    static constexpr double PageWidth = 595;
    static constexpr double PageHeight = 842;
    static constexpr double MarginLeft = 20;
    static constexpr double MarginTop = 50;
    static constexpr double MarginBottom = 50;
    // The answer key's cells: never larger than the page's own cells, and
    // never smaller than this, at which its letters are 6 points high.
    static constexpr double KeyMaxCell = 18;
    static constexpr double KeyMinCell = 10;

    // The header's lines are separated by "\r\n" or "\n". The author goes into
    // the document's author and creator fields, `title` (when not empty) into
    // its title. Returns the PDF file's bytes, or an empty array when cairo fails.
    static QByteArray render(const PrintGrid &grid, const QString &header, const QString &footer,
                             const QString &author, const QString &title = QString());
    // One document of the given pages in the given order, each drawn as
    // render() draws that page of its grid. Empty when cairo fails.
    static QByteArray renderPages(const QList<PrintPage> &pages, const QString &author,
                                  const QString &title = QString());
    // The same for `count` pages, page n being what pageAt(n) gives, asked
    // for in order; the grid it points to need only last until the next call.
    static QByteArray renderPages(int count, const std::function<PrintPage(int)> &pageAt, const QString &author,
                                  const QString &title = QString());

    // The number of pages the grid's rows take.
    static int pageCount(const PrintGrid &grid) { return rowPages(grid).back() + 1; }

    // The page (0-based) on which each grid row is placed, for callers that
    // need to know the pagination.
    static QList<int> rowPages(const PrintGrid &grid);

    // The height of the grid's clue list at the page's type size: that of
    // its tallest column. The list is drawn smaller when the page has less
    // room below its first row.
    static double clueListHeight(const PrintGrid::ClueList &list);

    // Where the grid's answer key is drawn on the last page, numbers
    // included (one row and one column of cells more than the board): in
    // the room below the last row holding text, centred under the grid's
    // columns, with square cells scaled to fit. Null when the grid has no
    // key or the room would make cells smaller than KeyMinCell.
    static QRectF answerKeyArea(const PrintGrid &grid);
};
