#pragma once

#include <QByteArray>
#include <QList>

// Finds the file of a face by its family name through fontconfig, so that
// the window and the PDF draw with whatever the system holds under that
// name. A face fontconfig does not know (Debian puts Wine's Tahoma outside
// its folders) is taken from the file its package ships, as a last resort.
class FontFiles
{
public:
    struct Face
    {
        QByteArray path; // empty when the face was found nowhere
        int index = 0;   // of the face inside the file
        bool fromFontconfig = false; // false: the shipped file
    };

    // The regular or bold upright face of the first of `families` that
    // fontconfig holds under that very name (not a substitute it offers for
    // it); failing that `shippedPath` when that file exists.
    static Face find(const QList<QByteArray> &families, bool bold, const QByteArray &shippedPath);
};
