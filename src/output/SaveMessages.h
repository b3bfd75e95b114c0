#pragma once

#include <QString>

// The Portuguese texts a failed save shows.
class SaveMessages
{
public:
    // "Não foi possível gravar o ficheiro:", the path and the reason.
    static QString saveFailed(const QString &path, const QString &reason);
    // What a batch stopped by a fault leaves: how many of its files were
    // written whole before it stopped, and into which folder.
    static QString batchStopped(int written, int total, const QString &folder);
};
