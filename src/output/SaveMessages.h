#pragma once

#include <QString>

// The Portuguese texts a failed save shows.
class SaveMessages
{
public:
    // "Não foi possível gravar o ficheiro:", the path and the reason.
    static QString saveFailed(const QString &path, const QString &reason);
    // A batch stopped by a fault: the fault's message, then how many of its
    // files were written whole before it stopped, and into which folder.
    static QString batchStopped(const QString &fault, int written, int total, const QString &folder);
    // A batch meant for one file whose file could not be written: the
    // fault's message, then that nothing of the batch was written.
    static QString bookletNotWritten(const QString &fault, int total);
};
