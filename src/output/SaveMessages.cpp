/*
 * Builds the texts of a failed save by choosing singular or plural wording and appending it to the
 * caller's message.
 */
#include "SaveMessages.h"

QString SaveMessages::saveFailed(const QString &path, const QString &reason)
{
    // Both values go in with one arg() call, so a "%1" inside the path is not taken for a
    // placeholder.
    return QStringLiteral("Não foi possível gravar o ficheiro:\n%1\n%2").arg(path, reason);
}

QString SaveMessages::batchStopped(const QString &fault, int written, int total, const QString &folder)
{
    if (written == 0)
        return fault + QStringLiteral("\n\nO lote parou antes de gravar qualquer ficheiro (0 de %1).").arg(total);
    const QString files = written == 1 ? QStringLiteral("Foi gravado 1 ficheiro completo")
                                       : QStringLiteral("Foram gravados %1 ficheiros completos").arg(written);
    // The folder goes in last, so no later arg() can replace a "%" in its name.
    return fault + QStringLiteral("\n\nO lote parou. %1 (de %2) na pasta:\n%3").arg(files).arg(total).arg(folder);
}

QString SaveMessages::bookletNotWritten(const QString &fault, int total)
{
    const QString puzzles = total == 1 ? QStringLiteral("a sopa do lote ia")
                                       : QStringLiteral("as %1 sopas do lote iam todas").arg(total);
    return fault + QStringLiteral("\n\nNenhum ficheiro foi gravado (%1 neste ficheiro).").arg(puzzles);
}
