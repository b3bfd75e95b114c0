#pragma once

#include <QFont>

// Makes the faces the window names available: a Tahoma that fontconfig
// does not know (Debian's fonts-wine ships one outside its folders) is
// registered from its file. Arial is Arial, or Liberation Sans through
// fontconfig's aliases.
class SystemFonts
{
public:
    // Returns false when a face could not be registered; the window then
    // falls back to the default face.
    static bool registerProgramFonts();

    // The two faces the windows use, at a size in pixels (the em).
    static QFont tahoma(int pixels, bool bold = false);
    static QFont arial(int pixels, bool bold = false);

    // A font asked for by the height of its character cell rather than its
    // em, as a Windows font of positive height is: the cell is the face's
    // Windows ascent plus descent, internal leading included. Tahoma with a
    // 13-pixel cell has an 11-pixel em and its baseline 11 pixels down.
    struct CellFont
    {
        QFont font;
        int height = 0; // the cell, in pixels
        int ascent = 0; // from the cell's top to the baseline
    };
    static CellFont withCellHeight(const QFont &face, int pixels);
};
