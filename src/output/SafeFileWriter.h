#pragma once

#include <QByteArray>
#include <QString>

// Writes a new file without ever replacing an existing one and without ever
// leaving a partial file: the bytes go to a temporary file ".gravar-XXXXXX"
// in the same folder, which is then linked under the final name (which fails
// if the name is taken) and removed. Both the temporary and the final file
// are created with mode 0666, so they get what the umask leaves, like any
// new file of the user's.
class SafeFileWriter
{
public:
    enum class Result { Written, NameTaken, Failed };

    // Temporaries of an interrupted save older than this are removed.
    static constexpr int LeftoverAgeSeconds = 60;

    // Removes our own leftover temporaries from the folder first (see
    // removeLeftovers). On Failed, `error` holds a Portuguese explanation.
    static Result writeNew(const QString &path, const QByteArray &data, QString *error);

    // The way for file systems without hard links, also used by writeNew when
    // linking is refused: creates the final name exclusively and writes it;
    // a failed write removes what it created.
    static Result writeExclusive(const QString &path, const QByteArray &data, QString *error);

    // Removes from the folder the regular files of this user named
    // ".gravar-" and six letters or digits whose last change is more than
    // LeftoverAgeSeconds old: what a save killed half-way leaves. Touches
    // nothing else; failures are ignored. Returns how many were removed.
    static int removeLeftovers(const QString &folder);
};
