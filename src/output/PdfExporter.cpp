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

// Cairo's write callback. The closure is the byte array owned by render(), which has to live until
// the surface is finished because cairo may deliver data up to then.
cairo_status_t appendToArray(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<QByteArray *>(closure)->append(reinterpret_cast<const char *>(data), qsizetype(length));
    return CAIRO_STATUS_SUCCESS;
}

enum class Align { Left, Centre, Right };

// The face is borrowed: nothing here references or destroys it, so it must stay alive until the
// run has been drawn.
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
        // A surrogate pair is looked up as one code point and converted in one piece, since its
        // halves have no valid UTF-8 form of their own.
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        cairo_font_face_t *face = PdfFonts::faceFor(main, c);
        // Neighbours with the same face share a run: three letters with faces main, main, other
        // give two runs.
        if (runs.isEmpty() || runs.back().face != face)
            runs.append(Run{face, QByteArray()});
        runs.back().utf8 += QStringView(text).mid(i, units).toUtf8();
        i += units;
    }
    return runs;
}

// The text's width in the current face and size, other fonts filling in
// for the letters the face lacks.
double textAdvance(cairo_t *cr, const QList<Run> &runs)
{
    cairo_font_face_t *main = cairo_get_font_face(cr);
    double advance = 0;
    for (const Run &run : runs) {
        cairo_set_font_face(cr, run.face);
        cairo_text_extents_t te;
        cairo_text_extents(cr, run.utf8.constData(), &te);
        advance += te.x_advance;
    }
    cairo_set_font_face(cr, main);
    return advance;
}

double textAdvance(cairo_t *cr, const QString &text)
{
    return textAdvance(cr, runsOf(cr, text));
}

// The text as it fits in `width`: whole when it fits, otherwise its start
// with "…" put where the rest was cut (never inside a surrogate pair).
QString fittedWithEllipsis(cairo_t *cr, const QString &text, double width)
{
    if (textAdvance(cr, text) <= width)
        return text;
    QString kept = text;
    while (!kept.isEmpty()) {
        kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
        const QString candidate = kept.trimmed() + u'\u2026';
        if (textAdvance(cr, candidate) <= width)
            return candidate;
    }
    return QStringLiteral("\u2026");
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
    const double advance = textAdvance(cr, runs);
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

void drawBands(cairo_t *cr, const PrintPage &page)
{
    const QString &header = page.header;
    // Header band 5..590 x 5..55 with inner margins of 5: the lines centred,
    // a line too long for the band cut at its end.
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
        drawText(cr, fittedWithEllipsis(cr, line, 575), 10, y, 575, lineHeight, Align::Centre);
        y += lineHeight;
    }

    // Footer band 5..590 x 807..837, centred; page number band 10..585,
    // right-aligned; the label in the page number's colour at the left.
    cairo_set_font_face(cr, PdfFonts::arial());
    cairo_set_font_size(cr, FooterFontSize);
    cairo_set_source_rgb(cr, SilverLevel, SilverLevel, SilverLevel);
    drawText(cr, page.footer, 10, 812, 575, 20, Align::Centre);
    cairo_set_source_rgb(cr, Gray, Gray, Gray);
    drawText(cr, page.number.isEmpty() ? QString::number(page.index + 1) : page.number, 20, 812, 555, 20,
             Align::Right);
    drawText(cr, page.label, 20, 812, 555, 20, Align::Left);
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

// The clue list's type: the page's cell font, shrunk in steps down to the
// smallest size when the clues need more room than the page has.
constexpr double ClueFontSizes[] = {CellFontSize, 7.5, 7, 6.5, 6, 5.5, 5};
constexpr double ClueLinePitch = 1.25; // of the font size
constexpr double ClueEntryGap = 0.75;  // of the font size, between entries
constexpr double ClueNumberGap = 2;    // points between an entry's number and its text

// Cuts the text into lines no wider than `width` at its blanks; a word wider
// than a line on its own is cut between letters.
QStringList wrapped(cairo_t *cr, const QString &text, double width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (textAdvance(cr, joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        line.clear();
        for (qsizetype i = 0; i < word.size();) {
            // A letter outside the Basic Multilingual Plane stays whole.
            const qsizetype units = word[i].isHighSurrogate() && i + 1 < word.size() ? 2 : 1;
            const QString letter = word.mid(i, units);
            if (!line.isEmpty() && textAdvance(cr, line + letter) > width) {
                lines.append(line);
                line.clear();
            }
            line += letter;
            i += units;
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

struct ClueColumnLayout
{
    double left = 0;
    double numberWidth = 0; // the numbers are right-aligned in a box this wide
    double textWidth = 0;   // the entries' text, after the number
    QList<QStringList> entries; // the lines of each entry
    double height = 0;
};

struct ClueLayout
{
    double size = CellFontSize;
    QList<ClueColumnLayout> columns;
    double height = 0; // of the tallest column
};

// The clue list wrapped at `size` points. The numbers' box is as wide as the
// list's largest number.
ClueLayout layClues(cairo_t *cr, const PrintGrid::ClueList &list, double size)
{
    cairo_set_font_face(cr, PdfFonts::tahoma());
    cairo_set_font_size(cr, size);
    qsizetype total = 0;
    for (const PrintGrid::ClueColumn &column : list.columns)
        total += column.entries.size();
    ClueLayout out;
    out.size = size;
    const double numberWidth = textAdvance(cr, QString::number(total) + u'.');
    for (const PrintGrid::ClueColumn &column : list.columns) {
        ClueColumnLayout c;
        c.left = PdfExporter::MarginLeft + double(column.baseColumn) * PrintGrid::CellSize;
        c.numberWidth = numberWidth;
        // The entry's text keeps clear of the column's right edge as a left-aligned cell's does.
        c.textWidth = double(column.span) * PrintGrid::CellSize - numberWidth - ClueNumberGap - 2;
        qsizetype lines = 0;
        for (const QString &entry : column.entries) {
            c.entries.append(wrapped(cr, entry, c.textWidth));
            lines += c.entries.back().size();
        }
        if (!c.entries.isEmpty())
            c.height = size * (ClueLinePitch * double(lines) + ClueEntryGap * double(c.entries.size() - 1));
        out.height = std::max(out.height, c.height);
        out.columns.append(c);
    }
    return out;
}

// The clue list at the largest of its sizes whose tallest column is no
// taller than `room`, or at the smallest size.
ClueLayout fittedClues(cairo_t *cr, const PrintGrid::ClueList &list, double room)
{
    ClueLayout layout;
    for (double size : ClueFontSizes) {
        layout = layClues(cr, list, size);
        if (layout.height <= room)
            break;
    }
    return layout;
}

// Draws the clue list from `top` down. Lines that would end below the bottom
// margin, which only clues of many lines each at the smallest size reach,
// are left out.
void drawClues(cairo_t *cr, const PrintGrid::ClueList &list, double top)
{
    const double bottom = PdfExporter::PageHeight - PdfExporter::MarginBottom;
    const ClueLayout layout = fittedClues(cr, list, bottom - top);
    cairo_set_font_face(cr, PdfFonts::tahoma());
    cairo_set_font_size(cr, layout.size);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const double pitch = layout.size * ClueLinePitch;
    int number = 0;
    for (const ClueColumnLayout &column : layout.columns) {
        double y = top;
        const double textLeft = column.left + column.numberWidth + ClueNumberGap;
        for (const QStringList &lines : column.entries) {
            ++number;
            if (y + pitch > bottom)
                break;
            drawText(cr, QString::number(number) + u'.', column.left, y, column.numberWidth, pitch, Align::Right);
            for (const QString &line : lines) {
                if (y + pitch > bottom)
                    break;
                drawText(cr, line, textLeft, y, column.textWidth, pitch, Align::Left);
                y += pitch;
            }
            y += layout.size * ClueEntryGap;
        }
    }
}

// Page 1's board drawn large: the silver number bands, the numbers and the
// letters, with no grid lines, as the page's own board is drawn.
void drawLargeBoard(cairo_t *cr, const PrintGrid::AnswerKey &board, double cell, double top)
{
    const double width = cell * double(board.columns + 1);
    const double left = PdfExporter::MarginLeft + (double(PrintGrid::Columns) * PrintGrid::CellSize - width) / 2;
    cairo_set_source_rgb(cr, SilverLevel, SilverLevel, SilverLevel);
    cairo_rectangle(cr, left + cell, top, board.columns * cell, cell);
    cairo_rectangle(cr, left, top + cell, cell, board.rows * cell);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_face(cr, PdfFonts::tahoma());
    // The numbers keep the page's proportion of type to cell; the letters are larger.
    cairo_set_font_size(cr, CellFontSize * cell / PrintGrid::CellSize);
    for (int x = 1; x <= board.columns; ++x)
        drawText(cr, QString::number(x), left + x * cell, top, cell, cell, Align::Centre);
    for (int y = 1; y <= board.rows; ++y)
        drawText(cr, QString::number(y), left, top + y * cell, cell, cell, Align::Centre);
    cairo_set_font_size(cr, 0.55 * cell);
    for (int y = 1; y <= board.rows; ++y)
        for (int x = 1; x <= board.columns; ++x)
            drawText(cr, board.letter(x, y), left + x * cell, top + y * cell, cell, cell, Align::Centre);
}
} // namespace

// Finds the largest centred place for the key below the text of the last page, or a null rectangle
// when the board is empty or the cells would be smaller than KeyMinCell.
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
        // Only a row with text moves the room down, to that row's bottom edge. With rows of 20 and
        // text in the first and third of five, the room starts 60 below the margin, and the blank
        // rows after it are free for the key.
        for (int c = 0; c < PrintGrid::Columns; ++c)
            if (!grid.cellText(c, r).isEmpty())
                roomTop = y;
    }
    constexpr double Gap = 8; // between the last line of text and the key
    if (roomTop > MarginTop)
        roomTop += Gap;
    const double roomHeight = PageHeight - MarginBottom - roomTop;
    const double roomWidth = double(PrintGrid::Columns) * PrintGrid::CellSize;
    // The tighter direction decides, up to KeyMaxCell: a room 300 high and 400 wide for 19 rows
    // and 19 columns allows 15 and 20, so at most 15.
    const double cell = std::min({KeyMaxCell, roomHeight / double(key.rows + 1), roomWidth / double(key.columns + 1)});
    if (cell < KeyMinCell)
        return QRectF();
    const double width = cell * double(key.columns + 1);
    const double height = cell * double(key.rows + 1);
    return QRectF(MarginLeft + (roomWidth - width) / 2, roomTop + (roomHeight - height) / 2, width, height);
}

double PdfExporter::clueListHeight(const PrintGrid::ClueList &list)
{
    // Measured on a PDF surface of its own, so the type's metrics are the document's.
    cairo_surface_t *surface = cairo_pdf_surface_create_for_stream(
        [](void *, const unsigned char *, unsigned int) { return CAIRO_STATUS_SUCCESS; }, nullptr, PageWidth,
        PageHeight);
    cairo_t *cr = cairo_create(surface);
    const double height = layClues(cr, list, CellFontSize).height;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return height;
}

// Gives each row its page, counted from 0 and never decreasing. render() and answerKeyArea() both
// place rows by this list, so their vertical sums must follow the same row heights and restart at
// MarginTop.
QList<int> PdfExporter::rowPages(const PrintGrid &grid)
{
    QList<int> pages;
    const double bottom = PageHeight - MarginBottom;
    double y = MarginTop;
    int page = 0;
    for (int r = 0; r < PrintGrid::Rows; ++r) {
        // A row that ends exactly at the bottom margin stays on the page. Row 0 never breaks, so a
        // first row taller than the page does not leave an empty page before it.
        if (r > 0 && y + grid.rowHeight(r) > bottom) {
            ++page;
            y = MarginTop;
        }
        pages.append(page);
        y += grid.rowHeight(r);
    }
    return pages;
}

namespace {
// One page of the grid: its bands, the rows placed on it and, on the grid's
// last page, the answer key.
void drawGridPage(cairo_t *cr, const PrintPage &page)
{
    const PrintGrid &grid = *page.grid;
    const QList<int> pages = PdfExporter::rowPages(grid);
    drawBands(cr, page);
    double y = PdfExporter::MarginTop;
    for (int r = 0; r < PrintGrid::Rows; ++r) {
        if (pages[r] != page.index)
            continue;
        drawRow(cr, grid, r, y);
        if (grid.largeBoard().cell > 0 && r == grid.largeBoard().row)
            drawLargeBoard(cr, grid.answerKey(), grid.largeBoard().cell, y);
        if (!grid.clueList().columns.isEmpty() && r == grid.clueList().row)
            drawClues(cr, grid.clueList(), y);
        y += grid.rowHeight(r);
    }
    if (page.index == pages.back()) {
        const QRectF keyArea = PdfExporter::answerKeyArea(grid);
        if (!keyArea.isNull())
            drawAnswerKey(cr, grid.answerKey(), keyArea);
    }
}
} // namespace

QByteArray PdfExporter::render(const PrintGrid &grid, const QString &header, const QString &footer,
                               const QString &author, const QString &title)
{
    QList<PrintPage> pages;
    for (int i = 0; i < pageCount(grid); ++i) {
        PrintPage page;
        page.grid = &grid;
        page.index = i;
        page.header = header;
        page.footer = footer;
        pages.append(page);
    }
    return renderPages(pages, author, title);
}

QByteArray PdfExporter::renderPages(const QList<PrintPage> &pages, const QString &author, const QString &title)
{
    return renderPages(int(pages.size()), [&pages](int n) { return pages[n]; }, author, title);
}

QByteArray PdfExporter::renderPages(int count, const std::function<PrintPage(int)> &pageAt, const QString &author,
                                    const QString &title)
{
    QByteArray out;
    cairo_surface_t *surface = cairo_pdf_surface_create_for_stream(appendToArray, &out, PageWidth, PageHeight);
    const QByteArray authorUtf8 = author.toUtf8();
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, authorUtf8.constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, authorUtf8.constData());
    if (!title.isEmpty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.toUtf8().constData());
    cairo_t *cr = cairo_create(surface);
    for (int n = 0; n < count; ++n) {
        drawGridPage(cr, pageAt(n));
        cairo_show_page(cr);
    }
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok || !finished)
        return QByteArray();
    return out;
}
