#include "FontFiles.h"

#include <QFileInfo>

#include <fontconfig/fontconfig.h>

namespace {

// Whether one of the face's family names (it may have several, one per
// language) is `family`, ignoring case as fontconfig does.
bool namesFamily(FcPattern *font, const QByteArray &family)
{
    FcChar8 *name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8 *>(family.constData())) == 0)
            return true;
    return false;
}

// The file of the family's face that fontconfig matches best, when it is
// that family at the weight asked for; empty otherwise.
FontFiles::Face match(const QByteArray &family, bool bold)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);

    FontFiles::Face face;
    int weight = 0;
    int slant = 0;
    FcBool scalable = FcFalse;
    FcChar8 *file = nullptr;
    if (font && namesFamily(font, family) && FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) == FcResultMatch &&
        (weight >= FC_WEIGHT_DEMIBOLD) == bold && FcPatternGetInteger(font, FC_SLANT, 0, &slant) == FcResultMatch &&
        slant == FC_SLANT_ROMAN && FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable &&
        FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        face.path = QByteArray(reinterpret_cast<const char *>(file));
        FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
        face.fromFontconfig = true;
    }
    if (font)
        FcPatternDestroy(font);
    return face;
}

} // namespace

FontFiles::Face FontFiles::find(const QList<QByteArray> &families, bool bold, const QByteArray &shippedPath)
{
    for (const QByteArray &family : families)
        if (Face face = match(family, bold); !face.path.isEmpty())
            return face;
    Face shipped;
    if (QFileInfo(QString::fromLocal8Bit(shippedPath)).isFile())
        shipped.path = shippedPath;
    return shipped;
}
