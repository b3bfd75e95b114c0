/*
 * Turns font files into cairo faces and picks the face that can draw a given character. The named
 * faces are loaded on first request through FontFiles, with cairo's own sans face as the last
 * resort. Each face opened from a file is recorded in a shared table with its FreeType handle, and
 * faceFor() reads that table to see whether a glyph exists before it searches fontconfig's sorted
 * fonts. Faces and tables are static locals, so later calls reuse them.
 */
#include "PdfFonts.h"

#include "FontFiles.h"

#include <QByteArray>
#include <QHash>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {
// Keeps the FreeType handle beside the cairo face so that glyphs can be looked up directly, and
// the weight so that a fallback can be asked for in the same one.
struct LoadedFace
{
    FT_Face ft = nullptr;
    bool bold = false;
};

// Every face loaded from a file, so its character map can be asked.
QHash<cairo_font_face_t *, LoadedFace> &loadedFaces()
{
    static QHash<cairo_font_face_t *, LoadedFace> faces;
    return faces;
}

FT_Library library()
{
    // Initialised once. After a failure it stays null, so loadFile() gives null each time and
    // load() ends at cairo's sans face.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            l = nullptr;
        return l;
    }();
    return lib;
}

// The face in the file, or null when it cannot be loaded.
cairo_font_face_t *loadFile(const char *path, int index, bool bold)
{
    FT_Face face = nullptr;
    if (!library() || FT_New_Face(library(), path, index, &face) != 0)
        return nullptr;
    // Cairo does not take ownership of the FT_Face. It has to stay open as long as the cairo face
    // may be used, so it is closed here only on failure.
    cairo_font_face_t *cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cf);
        FT_Done_Face(face);
        return nullptr;
    }
    loadedFaces().insert(cf, LoadedFace{face, bold});
    return cf;
}

cairo_font_face_t *load(const QList<QByteArray> &families, const char *shippedPath, bool bold)
{
    const FontFiles::Face file = FontFiles::find(families, bold, shippedPath);
    if (!file.path.isEmpty())
        if (cairo_font_face_t *cf = loadFile(file.path.constData(), file.index, bold))
            return cf;
    // This face is not entered in loadedFaces(), which is how faceFor() recognises it and hands it
    // back unchanged.
    return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// The first scalable sans font, in fontconfig's order of preference, that
// has the character; null when none has.
cairo_font_face_t *findFallback(char32_t c, bool bold)
{
    // One file can serve many characters, so its face is reused instead of being opened again for
    // each of them.
    static QHash<QByteArray, cairo_font_face_t *> byFile; // "path:index" -> face
    FcPattern *pattern = FcPatternCreate();
    FcCharSet *wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, FcChar32(c));
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Sorting ranks the fonts but does not guarantee that each one has the character or is
    // scalable, hence the checks in the loop.
    FcFontSet *fonts = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    cairo_font_face_t *found = nullptr;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcPattern *font = fonts->fonts[i];
        FcCharSet *chars = nullptr;
        FcBool scalable = FcFalse;
        FcChar8 *file = nullptr;
        int index = 0;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, c))
            continue;
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable)
            continue;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        const QByteArray key = QByteArray(reinterpret_cast<const char *>(file)) + ':' + QByteArray::number(index);
        found = byFile.value(key);
        if (!found) {
            // A file that cannot be loaded leaves `found` null, so the loop goes on to the next
            // font.
            found = loadFile(reinterpret_cast<const char *>(file), index, bold);
            if (found)
                byFile.insert(key, found);
        }
    }
    // `file` and `chars` point into this set, so it can be released only after the loop.
    if (fonts)
        FcFontSetDestroy(fonts);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return found;
}
} // namespace

cairo_font_face_t *PdfFonts::tahoma()
{
    static cairo_font_face_t *face = load({"Tahoma"}, "/usr/share/wine/fonts/tahoma.ttf", false);
    return face;
}

// Arial itself where it is installed, otherwise Liberation Sans, made to its measures.
cairo_font_face_t *PdfFonts::arial()
{
    static cairo_font_face_t *face = load({"Arial", "Liberation Sans"},
                                          "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", false);
    return face;
}

cairo_font_face_t *PdfFonts::arialBold()
{
    static cairo_font_face_t *face = load({"Arial", "Liberation Sans"},
                                          "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", true);
    return face;
}

cairo_font_face_t *PdfFonts::faceFor(cairo_font_face_t *face, char32_t c)
{
    // Glyph index 0 means that the face has no glyph for the character.
    const auto it = loadedFaces().constFind(face);
    if (it == loadedFaces().cend() || FT_Get_Char_Index(it->ft, FT_ULong(c)) != 0)
        return face; // cairo's own face does its own matching
    const bool bold = it->bold;
    static QHash<quint64, cairo_font_face_t *> chosen; // (bold, character) -> face
    // The weight sits in bit 32, above any character code: bold 'A' (0x41) gives 0x100000041,
    // regular 'A' gives 0x41.
    const quint64 key = (quint64(bold) << 32) | c;
    const auto known = chosen.constFind(key);
    if (known != chosen.cend())
        return *known;
    cairo_font_face_t *fallback = findFallback(c, bold);
    if (!fallback)
        fallback = face;
    // A search that found nothing is stored too, so fontconfig is not asked again for that
    // character and weight.
    chosen.insert(key, fallback);
    return fallback;
}
