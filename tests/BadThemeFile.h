#pragma once

#include <QString>

// Makes, inside a folder, a theme path that is not a readable regular file,
// for tests of the reader and of "Importar".
class BadThemeFile
{
public:
    // kind: "folder", "fifo" (a pipe with no writer), "device" (/dev/zero),
    // "large" (a sparse file over the reader's limit), "dangling" (a link to
    // nothing) or "missing" (nothing there). Returns the path, or an empty
    // text when it could not be made.
    static QString make(const QString &kind, const QString &folder);
};
