#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Writes a new file without ever replacing an existing one and without ever
// leaving a partial file under its final name: the bytes go to a temporary
// file ".gravar-XXXXXX" in the same folder and are flushed to disk; only
// then does the file take its final name, by the first of these that the
// file system offers:
//   - a hard link to the final name (fails if the name is taken), the
//     temporary name then removed;
//   - a rename that refuses to replace (renameat2 with RENAME_NOREPLACE),
//     for file systems without hard links, such as FAT and exFAT;
//   - where even that is missing, a plain rename done while holding an
//     exclusive lock on the folder and only after looking that the name is
//     free: every save of this program takes the same lock, so none of
//     them can take the name in between.
// The folder is flushed after the move, so the new name is on disk too.
// Both the temporary and the final file are created with mode 0666, so they
// get what the umask leaves, like any new file of the user's.
class SafeFileWriter
{
public:
    enum class Result { Written, NameTaken, Failed };

    // Temporaries of an interrupted save older than this are removed.
    static constexpr int LeftoverAgeSeconds = 60;

    // The system calls through which a save writes and moves its file. A null
    // entry is the system's own; a test puts its own in to play a file system
    // that refuses hard links or the no-replace rename, or to watch the folder
    // while the bytes go out.
    struct SystemCalls
    {
        int (*link)(const char *from, const char *to) = nullptr;
        int (*renameNoReplace)(const char *from, const char *to) = nullptr;
        ssize_t (*write)(int fd, const void *data, size_t size) = nullptr;
    };

    // Removes our own leftover temporaries from the folder first (see
    // removeLeftovers). On Failed, `error` holds a Portuguese explanation.
    static Result writeNew(const QString &path, const QByteArray &data, QString *error);
    static Result writeNew(const QString &path, const QByteArray &data, QString *error, const SystemCalls &calls);

    // Empty when the folder exists and a save could make a file in it;
    // otherwise a Portuguese sentence saying why not. The folder is looked
    // at by its full path, as writeNew() does, so a relative path whose full
    // form is too long is reported as too long.
    static QString folderProblem(const QString &folder);

    // Removes from the folder the regular files of this user named
    // ".gravar-" and six letters or digits whose last change is more than
    // LeftoverAgeSeconds old: what a save killed half-way leaves. Touches
    // nothing else; failures are ignored. Returns how many were removed.
    static int removeLeftovers(const QString &folder);
};
