#pragma once

#include <QFont>

// Makes the faces the window names available: Debian's fonts-wine ships a
// "Tahoma" outside fontconfig's folders, so the program registers it itself.
// Arial is served by Liberation Sans through fontconfig's aliases.
class SystemFonts
{
public:
    // Returns false when a face could not be registered; the window then
    // falls back to the default face.
    static bool registerProgramFonts();

    // The two faces the windows use, at a size in pixels.
    static QFont tahoma(int pixels, bool bold = false);
    static QFont arial(int pixels, bool bold = false);
};
