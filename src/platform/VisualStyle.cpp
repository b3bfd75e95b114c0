/*
 * Gives the whole application its look. styleSheet() turns a style's name into the text of a
 * resource, and apply() puts that text on top of Fusion drawing and the colours built by
 * lightPalette(). Everything that can fail is settled before the first change to the application,
 * so a refused style leaves no half-applied mixture. A QApplication must already exist when
 * apply() runs.
 */
#include "VisualStyle.h"

#include "FocusMarkStyle.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStyleFactory>

std::optional<QString> VisualStyle::styleSheet(const QString &name)
{
    // A style is named by a plain word, never by a path into the resources.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    // The pattern needs at least one character, so an empty name is refused here as well, before
    // any resource is looked up. "claro" would lead to :/styles/claro.qss, while "a/b" stops here.
    if (!plainName.match(name).hasMatch())
        return std::nullopt;
    QFile file(QStringLiteral(":/styles/%1.qss").arg(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QString sheet = QString::fromUtf8(file.readAll());
    // A sheet of nothing but white space counts as a missing style, so apply() reports it instead
    // of quietly showing bare Fusion. The trimming is only for this test; the text is returned as
    // it was read.
    if (sheet.trimmed().isEmpty())
        return std::nullopt;
    return sheet;
}

bool VisualStyle::apply(const QString &name)
{
    // The cast gives null both when no application exists and when the running one is not a widget
    // application, which has no style or style sheet to set.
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
    // The sheet draws on top of Fusion, whatever style the desktop would
    // pick, so the light palette is drawn the same everywhere; the focus is
    // marked in both.
    if (!qobject_cast<FocusMarkStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusMarkStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setPalette(lightPalette());
    app->setStyleSheet(*sheet);
    return true;
}

QPalette VisualStyle::lightPalette()
{
    struct Role
    {
        QPalette::ColorRole role;
        QColor normal;
        QColor disabled;
    };
    const QColor ink(0x0f, 0x2a, 0x44);
    const QColor greyInk(0x56, 0x68, 0x7a); // 4.8:1 on the disabled button face
    // Each row gives a role, its colour in active and inactive windows, and its colour when
    // disabled. A role without a row would keep whatever Qt's own palette supplies.
    const Role roles[] = {
        {QPalette::Window, QColor(0xea, 0xf4, 0xfc), QColor(0xea, 0xf4, 0xfc)},
        {QPalette::WindowText, QColor(0x16, 0x32, 0x4f), greyInk},
        {QPalette::Base, Qt::white, QColor(0xf3, 0xf8, 0xfc)},
        {QPalette::AlternateBase, QColor(0xf3, 0xf8, 0xfc), QColor(0xf3, 0xf8, 0xfc)},
        {QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc), QColor(0xff, 0xff, 0xdc)},
        {QPalette::ToolTipText, Qt::black, Qt::black},
        {QPalette::PlaceholderText, QColor(0x5c, 0x6f, 0x80), QColor(0x5c, 0x6f, 0x80)},
        {QPalette::Text, Qt::black, greyInk},
        {QPalette::Button, QColor(0xe1, 0xed, 0xf7), QColor(0xe4, 0xed, 0xf5)},
        {QPalette::ButtonText, ink, greyInk},
        {QPalette::BrightText, Qt::white, Qt::white},
        {QPalette::Light, Qt::white, Qt::white},
        {QPalette::Midlight, QColor(0xf0, 0xf6, 0xfb), QColor(0xf0, 0xf6, 0xfb)},
        {QPalette::Mid, QColor(0xa9, 0xc4, 0xdc), QColor(0xa9, 0xc4, 0xdc)},
        {QPalette::Dark, QColor(0x7f, 0x9a, 0xb3), QColor(0x7f, 0x9a, 0xb3)},
        {QPalette::Shadow, QColor(0x40, 0x50, 0x60), QColor(0x40, 0x50, 0x60)},
        {QPalette::Highlight, QColor(0x1f, 0x5f, 0x9f), greyInk},
        {QPalette::HighlightedText, Qt::white, Qt::white},
        {QPalette::Link, QColor(0x0b, 0x5c, 0xad), greyInk},
        {QPalette::LinkVisited, QColor(0x5b, 0x2d, 0x8e), greyInk},
    };
    QPalette palette;
    for (const Role &r : roles) {
        // Active and Inactive share one colour, so a window looks the same after it loses the
        // focus.
        palette.setColor(QPalette::Active, r.role, r.normal);
        palette.setColor(QPalette::Inactive, r.role, r.normal);
        palette.setColor(QPalette::Disabled, r.role, r.disabled);
    }
    return palette;
}
