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
