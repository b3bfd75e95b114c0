#include "SafeFileWriter.h"

#include "support/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char TempPrefix[] = ".gravar-";
constexpr int TempRandomLength = 6;
constexpr mode_t NewFileMode = 0666; // the umask takes away what the user wants

// Accepts exactly the names createTemp makes: the prefix and six ASCII letters or digits, 14
// characters in all.
bool isTempName(const char *name)
{
    const size_t prefix = sizeof(TempPrefix) - 1;
    if (std::strncmp(name, TempPrefix, prefix) != 0 || std::strlen(name) != prefix + TempRandomLength)
        return false;
    for (size_t i = prefix; i < prefix + TempRandomLength; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

using Calls = SafeFileWriter::SystemCalls;

int systemRenameNoReplace(const char *from, const char *to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

// The calls with every null entry replaced by the system's own.
Calls resolved(Calls calls)
{
    if (!calls.link)
        calls.link = ::link;
    if (!calls.renameNoReplace)
        calls.renameNoReplace = systemRenameNoReplace;
    if (!calls.write)
        calls.write = ::write;
    return calls;
}

// Writes the whole buffer to an open descriptor, flushes it to disk and
// closes it. Returns 0, or the error number of the first failure.
int writeAndClose(int fd, const QByteArray &data, const Calls &calls)
{
    int err = 0;
    qsizetype done = 0;
    while (err == 0 && done < data.size()) {
        const ssize_t n = calls.write(fd, data.constData() + done, size_t(data.size() - done));
        if (n >= 0)
            done += n;
        else if (errno != EINTR)
            err = errno;
    }
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    return err;
}

// Whether a failed call says the file system lacks it, rather than that it failed.
bool unsupported(int err)
{
    return err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL || err == EMLINK;
}

SafeFileWriter::Result failWith(int err, const QString &folder, QString *error)
{
    if (error)
        *error = SystemErrorText::forFolder(err, folder);
    return SafeFileWriter::Result::Failed;
}

// The outcome of one way of moving the temporary file to its final name.
enum class Move { Done, NameTaken, Unsupported, Failed };

Move outcome(int result, int err)
{
    if (result == 0)
        return Move::Done;
    if (err == EEXIST)
        return Move::NameTaken;
    return unsupported(err) ? Move::Unsupported : Move::Failed;
}

// The last way: a plain rename, which would replace a file, done only while
// this process holds the folder's lock and the name is seen to be free.
// Closing the folder's descriptor, or the end of the process, lets the lock go.
Move lockedRename(int folderFd, const QByteArray &tempPath, const QByteArray &finalPath, int &err)
{
    while (::flock(folderFd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            err = errno;
            return Move::Failed;
        }
    }
    struct stat existing{};
    Move move = Move::Failed;
    if (::fstatat(AT_FDCWD, finalPath.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
        move = Move::NameTaken;
    else if (errno != ENOENT)
        err = errno;
    else if (::rename(tempPath.constData(), finalPath.constData()) == 0)
        move = Move::Done;
    else
        err = errno;
    ::flock(folderFd, LOCK_UN);
    return move;
}

// Gives the flushed temporary file its final name, never replacing a file
// and never writing into the final name; the temporary name is gone after.
Move moveIntoPlace(int folderFd, const QByteArray &tempPath, const QByteArray &finalPath, const Calls &calls,
                   int &err)
{
    const int linked = calls.link(tempPath.constData(), finalPath.constData());
    err = errno;
    Move move = outcome(linked, err);
    if (move == Move::Unsupported) {
        const int renamed = calls.renameNoReplace(tempPath.constData(), finalPath.constData());
        err = errno;
        move = outcome(renamed, err);
        if (move == Move::Done)
            return move;
        if (move == Move::Unsupported)
            move = lockedRename(folderFd, tempPath, finalPath, err);
        if (move == Move::Done)
            return move;
    }
    ::unlink(tempPath.constData());
    return move;
}

// Closes the descriptor on every way out.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Creates a new temporary file in the folder; its name goes to `tempPath`.
// Returns the descriptor, or -1 with errno set.
int createTemp(const QByteArray &folder, QByteArray &tempPath)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + '/' + TempPrefix;
        for (int i = 0; i < TempRandomLength; ++i)
            tempPath += Letters[QRandomGenerator::global()->bounded(int(sizeof(Letters) - 1))];
        const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        // Only a name collision is worth another try; any other error would recur and goes back to
        // the caller at once.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}
} // namespace

int SafeFileWriter::removeLeftovers(const QString &folder)
{
    const QByteArray dirName = QFile::encodeName(folder);
    DIR *dir = ::opendir(dirName.constData());
    if (!dir)
        return 0;
    // The descriptor belongs to the directory stream and is closed with it. Working relative to it
    // keeps the checks and the removal in the folder that was opened.
    const int dirFd = ::dirfd(dir);
    const time_t now = ::time(nullptr);
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (!isTempName(entry->d_name))
            continue;
        struct stat info{};
        // Does not follow symbolic links, so a link with a matching name is seen as a link and
        // skipped by the regular-file test.
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // Only plain files of ours that no save of this moment can be writing.
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        // A file changed 60 seconds ago stays, one of 61 seconds goes. A time in the future gives
        // a negative age and stays too.
        if (now - info.st_mtime <= LeftoverAgeSeconds)
            continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

QString SafeFileWriter::folderProblem(const QString &folder)
{
    const QString full = QFileInfo(folder).absoluteFilePath();
    const QByteArray name = QFile::encodeName(full);
    struct stat info{};
    if (::stat(name.constData(), &info) != 0)
        return SystemErrorText::forFolder(errno, full);
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("Não é uma pasta.");
    // Making a file takes writing and searching the folder.
    if (::access(name.constData(), W_OK | X_OK) != 0)
        return SystemErrorText::forFolder(errno, full);
    return QString();
}

SafeFileWriter::Result SafeFileWriter::writeNew(const QString &path, const QByteArray &data, QString *error)
{
    return writeNew(path, data, error, SystemCalls());
}

SafeFileWriter::Result SafeFileWriter::writeNew(const QString &path, const QByteArray &data, QString *error,
                                                const SystemCalls &systemCalls)
{
    const Calls calls = resolved(systemCalls);
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray finalPath = QFile::encodeName(info.absoluteFilePath());

    // Look at the folder itself, so its own trouble (gone, too long a path,
    // not searchable) is what the message names.
    struct stat folderInfo{};
    if (::stat(folderName.constData(), &folderInfo) != 0)
        return failWith(errno, folder, error);
    if (!S_ISDIR(folderInfo.st_mode))
        return failWith(ENOTDIR, folder, error);
    const Descriptor folderFd{::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folderFd.fd < 0)
        return failWith(errno, folder, error);
    removeLeftovers(folder);

    QByteArray tempPath;
    const int fd = createTemp(folderName, tempPath);
    if (fd < 0)
        return failWith(errno, folder, error);
    if (const int err = writeAndClose(fd, data, calls)) {
        ::unlink(tempPath.constData());
        return failWith(err, folder, error);
    }
    int err = 0;
    switch (moveIntoPlace(folderFd.fd, tempPath, finalPath, calls, err)) {
    case Move::Done:
        break;
    case Move::NameTaken:
        return Result::NameTaken;
    case Move::Unsupported:
    case Move::Failed:
        return failWith(err, folder, error);
    }
    // The new name on disk as well as the bytes. Some file systems cannot
    // flush a folder and say so; the name is then as safe as they make it.
    if (::fsync(folderFd.fd) != 0 && !unsupported(errno))
        return failWith(errno, folder, error);
    return Result::Written;
}
