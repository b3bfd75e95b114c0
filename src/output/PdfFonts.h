#pragma once

#include <cairo.h>

// The faces the printed page uses, each loaded from the one file that
// FontFiles finds for its family name, so the PDF never depends on cairo's
// font matching: Tahoma (Debian's fonts-wine) for the cells, Arial (or
// Liberation Sans, made to its measures) for header, footer and page
// number. A face found nowhere falls back to cairo's sans face.
// Letters a face lacks (Greek, Hebrew, Chinese...) are drawn from another
// installed font that has them, found with fontconfig.
// Faces are created once and live for the whole run; not thread-safe.
class PdfFonts
{
public:
    static cairo_font_face_t *tahoma();
    static cairo_font_face_t *arial();
    static cairo_font_face_t *arialBold();

    // The face to draw the character with: `face` itself when it has a glyph
    // for it, otherwise an installed scalable font that has one (bold when
    // `face` is one of our bold faces); `face` again when no font has it.
    static cairo_font_face_t *faceFor(cairo_font_face_t *face, char32_t c);
};
