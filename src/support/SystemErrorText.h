#pragma once

#include <QString>

#include <sys/statvfs.h>

// The one place that turns a system error number into Portuguese words, so
// every message names the real cause (a path too long is "too long", never
// "missing", and no message is a bare number).
class SystemErrorText
{
public:
    // A sentence about the output folder, for saves: "A pasta não existe."
    // With the folder given, a lack of space (ENOSPC) is told apart from a
    // full table of files, which the file system reports the same way.
    static QString forFolder(int error, const QString &folder = QString());
    // A clause about the standard output, to follow "...: ": "o disco está cheio."
    static QString forStream(int error);
    // Whether the figures of a file system show that it has room for no new
    // file although it may have space (inodes all taken). File systems that
    // keep no such table (FAT) report zero files and are never out of them.
    static bool outOfFileEntries(const struct statvfs &figures);
    // A clause about a file being read, to follow "...:\n": "o ficheiro já não existe."
    static QString forFile(int error);
};
