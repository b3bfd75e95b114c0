#include "PdfFonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {
cairo_font_face_t *load(const char *path, cairo_font_weight_t fallbackWeight)
{
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            lib = nullptr;
        return lib;
    }();
    FT_Face face = nullptr;
    if (library && FT_New_Face(library, path, 0, &face) == 0) {
        cairo_font_face_t *cf = cairo_ft_font_face_create_for_ft_face(face, 0);
        if (cairo_font_face_status(cf) == CAIRO_STATUS_SUCCESS)
            return cf;
        cairo_font_face_destroy(cf);
        FT_Done_Face(face);
    }
    return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, fallbackWeight);
}
} // namespace

cairo_font_face_t *PdfFonts::tahoma()
{
    static cairo_font_face_t *face = load("/usr/share/wine/fonts/tahoma.ttf", CAIRO_FONT_WEIGHT_NORMAL);
    return face;
}

cairo_font_face_t *PdfFonts::arial()
{
    static cairo_font_face_t *face =
        load("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", CAIRO_FONT_WEIGHT_NORMAL);
    return face;
}

cairo_font_face_t *PdfFonts::arialBold()
{
    static cairo_font_face_t *face =
        load("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", CAIRO_FONT_WEIGHT_BOLD);
    return face;
}
