/*
 * Renders SVG resources into pixmaps: each public method checks that its renderer loaded, then
 * draws through render() at the exact size wanted.
 */
#include "Artwork.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {
QImage render(QSvgRenderer &renderer, QSize size, QImage::Format format, Qt::GlobalColor page)
{
    QImage image(size, format);
    // A new QImage has uninitialised pixels, which would show wherever the drawing leaves gaps.
    image.fill(page);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The target rectangle is the whole image, so a drawing of other proportions is stretched to
    // fit.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}
} // namespace

QPixmap Artwork::picture(const QString &resource, QSize size)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    return QPixmap::fromImage(render(renderer, size, QImage::Format_RGB32, Qt::white));
}

QIcon Artwork::programIcon()
{
    // Drawn ahead at the sizes window systems ask for, so the icon needs no
    // image plugin at run time.
    QSvgRenderer renderer(Icon);
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(
            render(renderer, QSize(side, side), QImage::Format_ARGB32_Premultiplied, Qt::transparent)));
    return icon;
}
