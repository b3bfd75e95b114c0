/*
 * Writes a file in full under a temporary name and then hard-links it to its final name, so the
 * final name appears only once the contents are complete. writeNew runs the sequence: check the
 * folder, remove old temporaries, create, write, link, unlink. Where linking is not supported it
 * falls back to writeExclusive. The helpers pass failures on as errno values, which failWith turns
 * into the user's text.
 */
#include "SafeFileWriter.h"

#include "engine/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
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

// Writes the whole buffer to an open descriptor and flushes it to disk.
// On failure errno tells why.
bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    // write may take only part of the buffer, so the loop continues from what is done; a call
    // interrupted by a signal is repeated.
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return ::fsync(fd) == 0;
}

// Writes and closes; on failure returns the error number, else 0.
int writeAndClose(int fd, const QByteArray &data)
{
    // errno is saved before close can change it. A close error counts only if writing succeeded,
    // so the first cause is the one reported.
    int err = writeAll(fd, data) ? 0 : errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    return err;
}

SafeFileWriter::Result failWith(int err, QString *error)
{
    if (error)
        *error = SystemErrorText::forFolder(err);
    return SafeFileWriter::Result::Failed;
}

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

SafeFileWriter::Result SafeFileWriter::writeExclusive(const QString &path, const QByteArray &data, QString *error)
{
    const QByteArray finalPath = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const int fd = ::open(finalPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
    if (fd < 0)
        return errno == EEXIST ? Result::NameTaken : failWith(errno, error);
    // O_EXCL guarantees that this call created the file, so removing it after a failed write
    // cannot delete someone else's.
    if (const int err = writeAndClose(fd, data)) {
        ::unlink(finalPath.constData());
        return failWith(err, error);
    }
    return Result::Written;
}

SafeFileWriter::Result SafeFileWriter::writeNew(const QString &path, const QByteArray &data, QString *error)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray finalPath = QFile::encodeName(info.absoluteFilePath());

    // Look at the folder itself, so its own trouble (gone, too long a path,
    // not searchable) is what the message names.
    struct stat folderInfo{};
    if (::stat(folderName.constData(), &folderInfo) != 0)
        return failWith(errno, error);
    if (!S_ISDIR(folderInfo.st_mode))
        return failWith(ENOTDIR, error);
    removeLeftovers(folder);

    QByteArray tempPath;
    const int fd = createTemp(folderName, tempPath);
    if (fd < 0)
        return failWith(errno, error);
    if (const int err = writeAndClose(fd, data)) {
        ::unlink(tempPath.constData());
        return failWith(err, error);
    }
    // link fails with EEXIST when the name exists, whereas rename would replace the file.
    const int linked = ::link(tempPath.constData(), finalPath.constData());
    // Saved before the unlink below, which may overwrite errno. The temporary name goes in either
    // case; after a successful link the data lives on under the final name.
    const int err = linked == 0 ? 0 : errno;
    ::unlink(tempPath.constData());
    if (linked == 0)
        return Result::Written;
    if (err == EEXIST)
        return Result::NameTaken;
    // The errors that mean a hard link cannot be made here, though an ordinary file perhaps can.
    if (err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == EMLINK)
        return writeExclusive(path, data, error);
    return failWith(err, error);
}
