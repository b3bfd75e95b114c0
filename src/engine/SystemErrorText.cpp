/*
 * Picks the message for an error number in two steps: forFolder() and forFile() first match the
 * causes they word in their own way, then hand the rest to commonCause(). That returns a
 * lower-case clause without a stop, so each caller can finish it to suit its own message.
 */
#include "SystemErrorText.h"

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
    // ESTALE is not defined on every platform, hence the guard; without it the number falls to the
    // default.
    case ESTALE:
        return QStringLiteral("a pasta de rede já não está acessível");
#endif
    default:
        // The number is kept in the text so that an unlisted error can still be identified.
        return QStringLiteral("o sistema recusou a operação (erro n.º %1)").arg(error);
    }
}

// Raises only the first character and leaves the rest as written; an empty clause would give just
// a stop.
QString sentence(const QString &clause)
{
    return clause.left(1).toUpper() + clause.mid(1) + u'.';
}
} // namespace

QString SystemErrorText::forFolder(int error)
{
    switch (error) {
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
        // ENAMETOOLONG, for example, gives "O caminho é demasiado longo para o sistema de
        // ficheiros."; forFile() gives the same words with a small "o".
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
    // ENOSPC and EROFS have no case here or in commonCause(), so they end as the numbered message.
    default:
        return commonCause(error) + u'.';
    }
}
