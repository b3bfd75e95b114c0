#pragma once

#include <cairo.h>

// The faces the printed page uses, loaded straight from their font files so
// the PDF never depends on font matching: Tahoma (Debian's fonts-wine) for
// the cells, Arial (served by Liberation Sans) for header, footer and page
// number. A face whose file is missing falls back to cairo's sans face.
// Faces are created once and live for the whole run.
class PdfFonts
{
public:
    static cairo_font_face_t *tahoma();
    static cairo_font_face_t *arial();
    static cairo_font_face_t *arialBold();
};
