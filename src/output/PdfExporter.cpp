#include "PdfExporter.h"

#include "PdfFonts.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr double Gray = 128.0 / 255.0;
constexpr double SilverLevel = 192.0 / 255.0;
constexpr double CellFontSize = 8;
constexpr double HeaderFontSize = 12;
constexpr double FooterFontSize = 8;

cairo_status_t appendToArray(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<QByteArray *>(closure)->append(reinterpret_cast<const char *>(data), qsizetype(length));
    return CAIRO_STATUS_SUCCESS;
}

enum class Align { Left, Centre, Right };

struct Run
{
    cairo_font_face_t *face;
    QByteArray utf8;
};

// Cuts the text into runs of one face each: the current face where it has
// the letters, another installed font where it lacks them.
QList<Run> runsOf(cairo_t *cr, const QString &text)
{
    cairo_font_face_t *main = cairo_get_font_face(cr);
    QList<Run> runs;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        cairo_font_face_t *face = PdfFonts::faceFor(main, c);
        if (runs.isEmpty() || runs.back().face != face)
            runs.append(Run{face, QByteArray()});
        runs.back().utf8 += QStringView(text).mid(i, units).toUtf8();
        i += units;
    }
    return runs;
}

// Draws one line of text inside the box, vertically centred on the current
// face's metrics, clipped to it.
void drawText(cairo_t *cr, const QString &text, double x, double y, double w, double h, Align align)
{
    if (text.isEmpty())
        return;
    cairo_font_face_t *main = cairo_get_font_face(cr);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const QList<Run> runs = runsOf(cr, text);
    double advance = 0;
    for (const Run &run : runs) {
        cairo_set_font_face(cr, run.face);
        cairo_text_extents_t te;
        cairo_text_extents(cr, run.utf8.constData(), &te);
        advance += te.x_advance;
    }
    double tx = x;
    if (align == Align::Centre)
        tx = x + (w - advance) / 2;
    else if (align == Align::Right)
        tx = x + w - advance;
    const double baseline = y + (h - (fe.ascent + fe.descent)) / 2 + fe.ascent;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_move_to(cr, tx, baseline);
    for (const Run &run : runs) {
        cairo_set_font_face(cr, run.face);
        cairo_show_text(cr, run.utf8.constData()); // moves the current point past the run
    }
    cairo_restore(cr);
    cairo_set_font_face(cr, main);
}

void drawBands(cairo_t *cr, const QString &header, const QString &footer, int pageNumber)
{
    // Header band 5..590 x 5..55 with inner margins of 5: the lines centred.
    cairo_set_font_face(cr, PdfFonts::arialBold());
    cairo_set_font_size(cr, HeaderFontSize);
    cairo_set_source_rgb(cr, Gray, Gray, Gray);
    QString h = header;
    h.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = h.split(u'\n');
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double lineHeight = fe.height;
    const double innerTop = 10;
    const double innerHeight = 40;
    double y = innerTop + (innerHeight - lineHeight * double(lines.size())) / 2;
    for (const QString &line : lines) {
        drawText(cr, line, 10, y, 575, lineHeight, Align::Centre);
        y += lineHeight;
    }

    // Footer band 5..590 x 807..837, centred; page number band 10..585, right-aligned.
    cairo_set_font_face(cr, PdfFonts::arial());
    cairo_set_font_size(cr, FooterFontSize);
    cairo_set_source_rgb(cr, SilverLevel, SilverLevel, SilverLevel);
    drawText(cr, footer, 10, 812, 575, 20, Align::Centre);
    cairo_set_source_rgb(cr, Gray, Gray, Gray);
    drawText(cr, QString::number(pageNumber), 20, 812, 555, 20, Align::Right);
}

void drawRow(cairo_t *cr, const PrintGrid &grid, int row, double top)
{
    cairo_set_font_face(cr, PdfFonts::tahoma());
    cairo_set_font_size(cr, CellFontSize);
    for (int c = 0; c < PrintGrid::Columns; ++c) {
        if (grid.isCovered(c, row))
            continue;
        double width = grid.columnWidth(c);
        double height = grid.rowHeight(row);
        if (const PrintGrid::Merge *m = grid.mergeAt(c, row)) {
            width = double(m->columns) * PrintGrid::CellSize;
            height = 0;
            for (int r = row; r < row + m->rows && r < PrintGrid::Rows; ++r)
                height += grid.rowHeight(r);
        }
        const double x = PdfExporter::MarginLeft + double(c) * PrintGrid::CellSize;
        const QColor bg = grid.cellColor(c, row);
        if (bg.isValid()) {
            cairo_set_source_rgb(cr, bg.redF(), bg.greenF(), bg.blueF());
            cairo_rectangle(cr, x, top, width, height);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        const bool left = PrintGrid::leftAligned(c);
        drawText(cr, grid.cellText(c, row), left ? x + 2 : x, top, left ? width - 2 : width, height,
                 left ? Align::Left : Align::Centre);
    }
}
// The answer key: the board with its numbers, each word on a rounded band
// along its direction, the letters of words in black and the others in
// light grey.
void drawAnswerKey(cairo_t *cr, const PrintGrid::AnswerKey &key, const QRectF &area)
{
    const double cell = area.width() / double(key.columns + 1);
    const double left = area.left() + cell; // first board column
    const double top = area.top() + cell;   // first board row
    auto centre = [&](int column, int row) {
        return QPointF(left + (column - 0.5) * cell, top + (row - 0.5) * cell);
    };

    cairo_set_source_rgb(cr, SilverLevel, SilverLevel, SilverLevel);
    cairo_rectangle(cr, left, area.top(), key.columns * cell, cell);
    cairo_rectangle(cr, area.left(), top, cell, key.rows * cell);
    cairo_fill(cr);

    // The bands: a stadium around the line through the word's cell centres.
    const double radius = 0.42 * cell;
    QList<bool> inWord(qsizetype(key.columns) * key.rows, false);
    cairo_new_path(cr);
    for (const PrintGrid::KeyWord &w : key.words) {
        if (w.length <= 0)
            continue;
        const QPointF first = centre(w.start.x(), w.start.y());
        const QPoint endCell = w.start + w.step * (w.length - 1);
        const QPointF last = centre(endCell.x(), endCell.y());
        const double angle = w.step.isNull() ? 0 : std::atan2(double(w.step.y()), double(w.step.x()));
        cairo_new_sub_path(cr);
        cairo_arc(cr, last.x(), last.y(), radius, angle - M_PI / 2, angle + M_PI / 2);
        cairo_arc(cr, first.x(), first.y(), radius, angle + M_PI / 2, angle + 3 * M_PI / 2);
        cairo_close_path(cr);
        for (int i = 0; i < w.length; ++i) {
            const QPoint c = w.start + w.step * i;
            if (c.x() >= 1 && c.x() <= key.columns && c.y() >= 1 && c.y() <= key.rows)
                inWord[(c.y() - 1) * key.columns + c.x() - 1] = true;
        }
    }
    // Translucent, so crossing and overlapping words all stay visible.
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.3, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.75, 0.45, 0.0);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);

    cairo_set_font_face(cr, PdfFonts::tahoma());
    cairo_set_font_size(cr, 0.5 * cell);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int x = 1; x <= key.columns; ++x)
        drawText(cr, QString::number(x), left + (x - 1) * cell, area.top(), cell, cell, Align::Centre);
    for (int y = 1; y <= key.rows; ++y)
        drawText(cr, QString::number(y), area.left(), top + (y - 1) * cell, cell, cell, Align::Centre);
    cairo_set_font_size(cr, 0.6 * cell);
    for (int y = 1; y <= key.rows; ++y) {
        for (int x = 1; x <= key.columns; ++x) {
            const double level = inWord[(y - 1) * key.columns + x - 1] ? 0.0 : 0.7;
            cairo_set_source_rgb(cr, level, level, level);
            drawText(cr, key.letter(x, y), left + (x - 1) * cell, top + (y - 1) * cell, cell, cell, Align::Centre);
        }
    }
}
} // namespace

QRectF PdfExporter::answerKeyArea(const PrintGrid &grid)
{
    const PrintGrid::AnswerKey &key = grid.answerKey();
    if (key.columns <= 0 || key.rows <= 0)
        return QRectF();
    const QList<int> pages = rowPages(grid);
    const int lastPage = pages.back();
    double y = MarginTop;
    double roomTop = MarginTop;
    for (int r = 0; r < PrintGrid::Rows; ++r) {
        if (pages[r] != lastPage)
            continue;
        y += grid.rowHeight(r);
        for (int c = 0; c < PrintGrid::Columns; ++c)
            if (!grid.cellText(c, r).isEmpty())
                roomTop = y;
    }
    constexpr double Gap = 8; // between the last line of text and the key
    if (roomTop > MarginTop)
        roomTop += Gap;
    const double roomHeight = PageHeight - MarginBottom - roomTop;
    const double roomWidth = double(PrintGrid::Columns) * PrintGrid::CellSize;
    const double cell = std::min({KeyMaxCell, roomHeight / double(key.rows + 1), roomWidth / double(key.columns + 1)});
    if (cell < KeyMinCell)
        return QRectF();
    const double width = cell * double(key.columns + 1);
    const double height = cell * double(key.rows + 1);
    return QRectF(MarginLeft + (roomWidth - width) / 2, roomTop + (roomHeight - height) / 2, width, height);
}

QList<int> PdfExporter::rowPages(const PrintGrid &grid)
{
    QList<int> pages;
    const double bottom = PageHeight - MarginBottom;
    double y = MarginTop;
    int page = 0;
    for (int r = 0; r < PrintGrid::Rows; ++r) {
        if (r > 0 && y + grid.rowHeight(r) > bottom) {
            ++page;
            y = MarginTop;
        }
        pages.append(page);
        y += grid.rowHeight(r);
    }
    return pages;
}

QByteArray PdfExporter::render(const PrintGrid &grid, const QString &header, const QString &footer,
                               const QString &author, const QString &title)
{
    QByteArray out;
    cairo_surface_t *surface = cairo_pdf_surface_create_for_stream(appendToArray, &out, PageWidth, PageHeight);
    const QByteArray authorUtf8 = author.toUtf8();
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, authorUtf8.constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, authorUtf8.constData());
    if (!title.isEmpty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.toUtf8().constData());
    cairo_t *cr = cairo_create(surface);

    const QList<int> pages = rowPages(grid);
    int page = 0;
    double y = MarginTop;
    drawBands(cr, header, footer, 1);
    for (int r = 0; r < PrintGrid::Rows; ++r) {
        if (pages[r] != page) {
            cairo_show_page(cr);
            page = pages[r];
            y = MarginTop;
            drawBands(cr, header, footer, page + 1);
        }
        drawRow(cr, grid, r, y);
        y += grid.rowHeight(r);
    }
    const QRectF keyArea = answerKeyArea(grid);
    if (!keyArea.isNull())
        drawAnswerKey(cr, grid.answerKey(), keyArea);
    cairo_show_page(cr);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok || !finished)
        return QByteArray();
    return out;
}
