#include "SafeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString reasonFor(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("A pasta não existe.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Não tens permissão para escrever nesta pasta.");
    case EROFS:
        return QStringLiteral("A pasta só permite leitura.");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Não há espaço livre no disco.");
    default:
        return QStringLiteral("Erro do sistema %1.").arg(err);
    }
}

// Writes the whole buffer to an open descriptor and flushes it to disk.
bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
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

// For file systems without hard links: create the final name exclusively.
SafeFileWriter::Result writeExclusive(const QByteArray &finalPath, const QByteArray &data, int &err)
{
    const int fd = ::open(finalPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        err = errno;
        return err == EEXIST ? SafeFileWriter::Result::NameTaken : SafeFileWriter::Result::Failed;
    }
    const bool ok = writeAll(fd, data);
    err = errno;
    if (::close(fd) != 0 && ok)
        err = errno;
    if (!ok) {
        ::unlink(finalPath.constData());
        return SafeFileWriter::Result::Failed;
    }
    return SafeFileWriter::Result::Written;
}
} // namespace

SafeFileWriter::Result SafeFileWriter::writeNew(const QString &path, const QByteArray &data, QString *error)
{
    const QFileInfo info(path);
    const QByteArray finalPath = QFile::encodeName(info.absoluteFilePath());
    int err = 0;
    auto fail = [&](int e) {
        if (error)
            *error = reasonFor(e);
        return Result::Failed;
    };

    if (!info.absoluteDir().exists())
        return fail(ENOENT);
    QTemporaryFile temp(info.absoluteDir().filePath(QStringLiteral(".gravar-XXXXXX")));
    if (!temp.open()) {
        // The folder may be unwritable, or refuse names starting with a dot.
        err = errno ? errno : EACCES;
        return fail(err);
    }
    if (!writeAll(temp.handle(), data))
        return fail(errno);
    const QByteArray tempPath = QFile::encodeName(temp.fileName());
    if (::link(tempPath.constData(), finalPath.constData()) == 0)
        return Result::Written; // the temporary name is removed when `temp` goes
    err = errno;
    if (err == EEXIST)
        return Result::NameTaken;
    if (err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == EMLINK) {
        const Result r = writeExclusive(finalPath, data, err);
        if (r == Result::Failed)
            return fail(err);
        return r;
    }
    return fail(err);
}
