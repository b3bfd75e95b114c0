#include "VisualStyle.h"

#include "FocusMarkStyle.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

std::optional<QString> VisualStyle::styleSheet(const QString &name)
{
    // A style is named by a plain word, never by a path into the resources.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(name).hasMatch())
        return std::nullopt;
    QFile file(QStringLiteral(":/styles/%1.qss").arg(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QString sheet = QString::fromUtf8(file.readAll());
    if (sheet.trimmed().isEmpty())
        return std::nullopt;
    return sheet;
}

bool VisualStyle::apply(const QString &name)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app) {
        qWarning("Cannot apply the visual style \"%s\": there is no QApplication", qPrintable(name));
        return false;
    }
    const std::optional<QString> sheet = styleSheet(name);
    if (!sheet) {
        qWarning("Cannot apply the visual style \"%s\": the program has no such style", qPrintable(name));
        return false;
    }
    // The sheet draws on top of the platform's look; the focus is marked in both.
    if (!qobject_cast<FocusMarkStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusMarkStyle);
    app->setStyleSheet(*sheet);
    return true;
}
