/*
 * Each kind puts a different obstacle at "tema.txt" in the folder, except "device", which returns
 * an existing path at once. The folder must not hold that name yet, or mkdir, mkfifo and link fail
 * and the result is empty.
 */
#include "BadThemeFile.h"

#include "themes/ThemeFileReader.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

QString BadThemeFile::make(const QString &kind, const QString &folder)
{
    const QDir dir(folder);
    const QString path = dir.filePath(QStringLiteral("tema.txt"));
    bool made = true;
    if (kind == u"folder") {
        made = dir.mkdir(QStringLiteral("tema.txt"));
    } else if (kind == u"fifo") {
        // Opening a pipe with no writer for reading would wait for ever.
        made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    } else if (kind == u"device") {
        return QStringLiteral("/dev/zero");
    } else if (kind == u"large") {
        QFile f(path);
        made = f.open(QIODevice::WriteOnly) && f.resize(ThemeFileReader::MaxBytes + 1); // sparse: takes no room
    } else if (kind == u"dangling") {
        made = QFile::link(dir.filePath(QStringLiteral("nada.txt")), path);
    } else if (kind != u"missing") {
        // "missing" succeeds by creating nothing; an unknown kind counts as a failure.
        made = false;
    }
    return made ? path : QString();
}
