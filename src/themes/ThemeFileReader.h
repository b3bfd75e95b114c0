#pragma once

#include <QByteArray>
#include <QString>

// Reads the bytes of a theme file without ever blocking: folders, devices,
// pipes and sockets are refused before anything is read from them, and files
// larger than MaxBytes are refused rather than loaded.
class ThemeFileReader
{
public:
    // The import keeps every line three times over (the lines, the words and
    // the word=clue entries), about 170 bytes for a short line: a file of
    // this size of short words already takes some 2 GB, while the longest
    // real word lists (a whole language's) stay below 20 MB.
    static constexpr qint64 MaxBytes = qint64(128) * 1024 * 1024;

    struct Result
    {
        QByteArray bytes;
        QString error; // empty on success; otherwise a Portuguese message naming the file
        bool ok() const { return error.isEmpty(); }
    };

    // The whole content of the regular file at path, or the reason it could not be read.
    static Result read(const QString &path);
};
