#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures, kept as SVG sources among its resources and
// rendered with Qt's SVG module when a window needs them.
class Artwork
{
public:
    static inline const QString Splash = QStringLiteral(":/art/splash.svg");   // 400 x 286
    static inline const QString Cooking = QStringLiteral(":/art/cooking.svg"); // 600 x 338
    static inline const QString Icon = QStringLiteral(":/art/icon.svg");       // square

    // Renders the SVG picture at `resource` into an opaque picture of `size`
    // (white where the drawing leaves the page empty). Needs a running
    // QGuiApplication. Returns a null pixmap when the picture cannot be read
    // or the size is empty.
    static QPixmap picture(const QString &resource, QSize size);

    // The window icon, drawn from the icon's SVG at the usual icon sizes;
    // empty when the SVG cannot be read.
    static QIcon programIcon();
};
