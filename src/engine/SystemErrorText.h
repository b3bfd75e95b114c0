#pragma once

#include <QString>

// The one place that turns a system error number into Portuguese words, so
// every message names the real cause (a path too long is "too long", never
// "missing", and no message is a bare number).
class SystemErrorText
{
public:
    // A sentence about the output folder, for saves: "A pasta não existe."
    static QString forFolder(int error);
    // A clause about a file being read, to follow "...:\n": "o ficheiro já não existe."
    static QString forFile(int error);
};
