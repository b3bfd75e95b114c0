/*
 * Registers the regular and bold Tahoma files and makes fonts by family, pixel size and weight.
 */
#include "SystemFonts.h"

#include <QFontDatabase>
#include <QString>

bool SystemFonts::registerProgramFonts()
{
    bool ok = true;
    for (const char *path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        ok = QFontDatabase::addApplicationFont(QString::fromLatin1(path)) >= 0 && ok;
    return ok;
}

namespace {
QFont face(const char *family, int pixels, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
} // namespace

QFont SystemFonts::tahoma(int pixels, bool bold)
{
    return face("Tahoma", pixels, bold);
}

QFont SystemFonts::arial(int pixels, bool bold)
{
    return face("Arial", pixels, bold);
}
