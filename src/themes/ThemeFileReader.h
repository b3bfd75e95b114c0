#pragma once

#include <QByteArray>
#include <QString>

// Reads the bytes of a theme file without ever blocking: folders, devices,
// pipes and sockets are refused before anything is read from them, and files
// larger than MaxBytes are refused rather than loaded. The standard input,
// which a command's user chose to give, is read to its end whatever it is,
// up to the same size.
class ThemeFileReader
{
public:
    // The longest real word lists (a whole language's) stay below 20 MB.
    // Memory is not what limits a file now (the import packs its lines and
    // peaks near twice the file's size), but time is: every "Gerar"
    // shuffles all the words, about 0.9 s for a 100 MB file of short words,
    // and a file twice this size would take twice as long at every puzzle.
    static constexpr qint64 MaxBytes = qint64(128) * 1024 * 1024;

    struct Result
    {
        QByteArray bytes;
        QString error; // empty on success; otherwise a Portuguese message naming the file
        bool ok() const { return error.isEmpty(); }
    };

    // The whole content of the regular file at path, or the reason it could not be read.
    static Result read(const QString &path);
    // Everything on the standard input up to its end, whatever it is (a
    // pipe, a terminal, a file); it waits for the writer, as a command
    // reading its input does. The same size limit applies.
    static Result readStandardInput();

private:
    // Reads `fd` to its end; `expected` is the size to make room for first.
    // `what` names the source in a message.
    static Result readAll(int fd, qsizetype expected, const QString &what);
};
