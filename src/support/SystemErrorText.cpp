/*
 * Turns an errno value into wording fit for a folder, a file or an output stream. Each public text
 * function first handles the causes whose wording depends on its subject, then leaves the rest to
 * commonCause(), whose bare clause still needs its final stop. None of them reads errno, so the
 * caller passes the number it kept from the failed call.
 */
#include "SystemErrorText.h"

#include <QFile>

#include <cerrno>

namespace {
// The causes both kinds of message share, as a clause without the final stop.
QString commonCause(int error)
{
    switch (error) {
    case ENAMETOOLONG:
        return QStringLiteral("o caminho é demasiado longo para o sistema de ficheiros");
    case ELOOP:
        return QStringLiteral("o caminho passa por ligações simbólicas em ciclo");
    case EIO:
        return QStringLiteral("houve um erro de leitura ou escrita no disco");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("há demasiados ficheiros abertos neste momento");
    case ENOMEM:
        return QStringLiteral("não há memória suficiente");
    case EFBIG:
        return QStringLiteral("o ficheiro é demasiado grande para o sistema de ficheiros");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("o ficheiro ou a pasta está ocupado por outro programa");
    case ENODEV:
    case ENXIO:
        return QStringLiteral("o dispositivo não está disponível");
#ifdef ESTALE
    // Not every platform defines ESTALE, hence the guard.
    case ESTALE:
        return QStringLiteral("a pasta de rede já não está acessível");
#endif
    default:
        // Keeps the number, so a cause without wording of its own can still be identified.
        return QStringLiteral("o sistema recusou a operação (erro n.º %1)").arg(error);
    }
}

QString sentence(const QString &clause)
{
    // Raises only the first letter: "o dispositivo não está disponível" becomes "O dispositivo não
    // está disponível."
    return clause.left(1).toUpper() + clause.mid(1) + u'.';
}
} // namespace

bool SystemErrorText::outOfFileEntries(const struct statvfs &figures)
{
    // f_favail counts the entries open to ordinary processes, so a reserve kept for the superuser
    // does not count as room.
    return figures.f_files > 0 && figures.f_favail == 0;
}

QString SystemErrorText::forFolder(int error, const QString &folder)
{
    // Without a folder, or when statvfs() itself fails, ENOSPC falls through to the plain message
    // about space below.
    if (error == ENOSPC && !folder.isEmpty()) {
        // The function statvfs() hides the type of the same name, so `struct` is required here.
        struct statvfs figures{};
        if (::statvfs(QFile::encodeName(folder).constData(), &figures) == 0 && outOfFileEntries(figures))
            return QStringLiteral("O disco não aceita mais ficheiros: a sua tabela de ficheiros está cheia, "
                                  "embora ainda possa ter espaço livre.");
    }

    switch (error) {
    case ENOENT:
    // ENOTDIR means that a part of the path is not a folder, so the folder asked for cannot exist.
    case ENOTDIR:
        return QStringLiteral("A pasta não existe.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Não tens permissão para escrever nesta pasta.");
    case EROFS:
        return QStringLiteral("A pasta está num disco que só permite leitura (montado só para leitura).");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Não há espaço livre no disco.");
    default:
        return sentence(commonCause(error));
    }
}

QString SystemErrorText::forFile(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("não tens permissão para o ler.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("o ficheiro já não existe.");
    case EISDIR:
        return QStringLiteral("é uma pasta, não um ficheiro de texto.");
    default:
        return commonCause(error) + u'.';
    }
}

QString SystemErrorText::forStream(int error)
{
    switch (error) {
    // A write reports EPIPE only while SIGPIPE is ignored, blocked or handled; by default the
    // signal ends the process first.
    case EPIPE:
        return QStringLiteral("o programa que a lia já a fechou.");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("não há espaço livre no disco.");
    case EBADF:
        return QStringLiteral("não está aberta para escrita.");
    case EACCES:
    case EPERM:
        return QStringLiteral("não há permissão para lá escrever.");
    case EROFS:
        return QStringLiteral("está num disco que só permite leitura.");
    default:
        return commonCause(error) + u'.';
    }
}
