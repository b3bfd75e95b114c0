#pragma once

#include <QByteArray>
#include <QString>

// Writes a new file without ever replacing an existing one and without ever
// leaving a partial file: the bytes go to a temporary file in the same
// folder, which is then linked under the final name (which fails if the name
// is taken) and removed.
class SafeFileWriter
{
public:
    enum class Result { Written, NameTaken, Failed };

    // On Failed, `error` holds a Portuguese explanation.
    static Result writeNew(const QString &path, const QByteArray &data, QString *error);
};
