#pragma once

#include "PrintGrid.h"

#include <QString>

// One page of a laid-out print grid, with the header and footer drawn on it.
// `index` counts the grid's pages from 0 (see PdfExporter::rowPages); the
// page number printed is index + 1 unless `number` gives another text.
// The grid must outlive the page.
struct PrintPage
{
    const PrintGrid *grid = nullptr;
    int index = 0;
    QString header;
    QString footer;
    QString number; // the page number band's text; empty: index + 1
    QString label;  // drawn at the left of the footer band; empty: nothing
};
