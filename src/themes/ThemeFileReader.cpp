#include "ThemeFileReader.h"

#include "support/SystemErrorText.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// `what` says what could not be read: "o ficheiro ..." or "a entrada padrão".
QString failureOf(const QString &what, const QString &reason)
{
    return QStringLiteral("Não foi possível ler %1:\n%2").arg(what, reason);
}

QString fileNamed(const QString &path)
{
    return QStringLiteral("o ficheiro \"%1\"").arg(QDir::toNativeSeparators(path));
}

QString failure(const QString &path, const QString &reason)
{
    return failureOf(fileNamed(path), reason);
}

QString reasonForType(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("é uma pasta, não um ficheiro de texto.");
    return QStringLiteral("não é um ficheiro de texto comum (é um dispositivo, canal ou socket).");
}

QString tooLarge()
{
    return QStringLiteral("é demasiado grande (o máximo são %1 MB).").arg(ThemeFileReader::MaxBytes / (1024 * 1024));
}

// Closes the descriptor on every way out of read().
struct FileDescriptor
{
    int fd;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

ThemeFileReader::Result ThemeFileReader::read(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Look before opening: opening a FIFO for reading could wait for a writer,
    // and opening a device can have effects of its own.
    struct stat info{};
    if (::stat(name.constData(), &info) != 0)
        return {{}, failure(path, SystemErrorText::forFile(errno))};
    if (!S_ISREG(info.st_mode))
        return {{}, failure(path, reasonForType(info.st_mode))};

    FileDescriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return {{}, failure(path, SystemErrorText::forFile(errno))};
    // The name may have been replaced between the two looks.
    if (::fstat(file.fd, &info) != 0)
        return {{}, failure(path, SystemErrorText::forFile(errno))};
    if (!S_ISREG(info.st_mode))
        return {{}, failure(path, reasonForType(info.st_mode))};
    if (info.st_size > MaxBytes)
        return {{}, failure(path, tooLarge())};

    return readAll(file.fd, qsizetype(info.st_size), fileNamed(path));
}

ThemeFileReader::Result ThemeFileReader::readStandardInput()
{
    return readAll(STDIN_FILENO, 0, QStringLiteral("a entrada padrão"));
}

ThemeFileReader::Result ThemeFileReader::readAll(int fd, qsizetype expected, const QString &what)
{
    Result result;
    result.bytes.reserve(std::min<qsizetype>(expected, MaxBytes));
    // Through a buffer of fixed size, never more than one byte past the
    // limit: the fortified read() checks each call's length against the buffer.
    char chunk[16 * 1024];
    for (;;) {
        const size_t wanted = size_t(std::min<qint64>(qint64(sizeof chunk), MaxBytes + 1 - result.bytes.size()));
        const ssize_t got = ::read(fd, chunk, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // An input left non-blocking by whoever opened it: wait for data.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd ready{fd, POLLIN, 0};
                if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                    continue;
            }
            return {{}, failureOf(what, SystemErrorText::forFile(errno))};
        }
        if (got == 0)
            break;
        // A file that grew since it was measured is read on, up to the limit.
        if (result.bytes.size() + got > MaxBytes)
            return {{}, failureOf(what, tooLarge())};
        result.bytes.append(chunk, qsizetype(got));
    }
    return result;
}
