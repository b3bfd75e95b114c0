/*
 * Fills one fixed Portuguese notice with the caller's program name and the version, a string
 * literal set at compile time through the macro LUMARRO_VERSION.
 */
#include "VersionNotice.h"

QString VersionNotice::text(const QString &program)
{
    return QStringLiteral("%1 (Lumarro Sopa de Letras) %2\n"
                          "Copyright (C) 2026 Equipa Lumarro\n"
                          "Licença GPLv3+: GNU GPL versão 3 ou posterior <https://gnu.org/licenses/gpl.html>.\n"
                          "Este programa é software livre: pode alterá-lo e redistribuí-lo.\n"
                          "NÃO HÁ QUALQUER GARANTIA, na medida do permitido pela lei.\n")
        .arg(program, QStringLiteral(LUMARRO_VERSION));
}
