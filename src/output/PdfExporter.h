#pragma once

#include "PrintGrid.h"

#include <QByteArray>
#include <QString>

// Draws the print grid onto A4 portrait pages (595 x 842 points) with cairo:
// margins 20, 50, 20, 50; one grid unit per point; a two-line header, a
// footer and the page number on every page; rows flow onto a new page when
// the next one would end below the bottom margin. Fonts are embedded.
class PdfExporter
{
public:
    static constexpr double PageWidth = 595;
    static constexpr double PageHeight = 842;
    static constexpr double MarginLeft = 20;
    static constexpr double MarginTop = 50;
    static constexpr double MarginBottom = 50;

    // The header's lines are separated by "\r\n" or "\n". The author goes into
    // the document's author and creator fields. Returns the PDF file's bytes,
    // or an empty array when cairo fails.
    static QByteArray render(const PrintGrid &grid, const QString &header, const QString &footer,
                             const QString &author);

    // The page (0-based) on which each grid row is placed, for callers that
    // need to know the pagination.
    static QList<int> rowPages(const PrintGrid &grid);
};
