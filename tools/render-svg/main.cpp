// Renders an SVG file into a PNG of the given size; the build uses it to make
// the icon theme's PNGs from the icon's SVG source.
//   lumarro-render-svg INPUT.svg OUTPUT.png WIDTH [HEIGHT]
// Exits with 1 when the SVG cannot be read or the PNG cannot be written.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 4 && args.size() != 5) {
        err << "usage: lumarro-render-svg INPUT.svg OUTPUT.png WIDTH [HEIGHT]\n";
        return 1;
    }
    const int width = args[3].toInt();
    const int height = args.size() == 5 ? args[4].toInt() : width;
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        err << "cannot render " << args[1] << "\n";
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(args[2], "PNG")) {
        err << "cannot write " << args[2] << "\n";
        return 1;
    }
    return 0;
}
