#include "SystemFonts.h"

#include "output/FontFiles.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>
#include <QtEndian>

#include <algorithm>

bool SystemFonts::registerProgramFonts()
{
    // A Tahoma that fontconfig knows is in Qt's font list already. Otherwise
    // the shipped file's regular face only: the bold file of Wine's Tahoma
    // draws at regular weight at the small sizes the windows use. Without
    // it, bold Tahoma is emboldened from the regular face and keeps its metrics.
    const FontFiles::Face tahoma = FontFiles::find({"Tahoma"}, false, "/usr/share/wine/fonts/tahoma.ttf");
    if (tahoma.fromFontconfig)
        return true;
    return !tahoma.path.isEmpty() &&
           QFontDatabase::addApplicationFont(QString::fromLocal8Bit(tahoma.path)) >= 0;
}

namespace {
QFont face(const char *family, int pixels, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The face's Windows ascent and descent in font units, with its units per
// em; from what Qt reports when the face has no usable OS/2 table.
struct VerticalMetrics
{
    qreal ascent;
    qreal descent;
    qreal unitsPerEm;
};

VerticalMetrics windowsMetrics(const QFont &font)
{
    QFont probe(font);
    probe.setPixelSize(1000);
    const QRawFont raw = QRawFont::fromFont(probe);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() >= 78) {
        const auto *table = reinterpret_cast<const uchar *>(os2.constData());
        const qreal ascent = qFromBigEndian<quint16>(table + 74);  // usWinAscent
        const qreal descent = qFromBigEndian<quint16>(table + 76); // usWinDescent
        if (ascent + descent > 0 && raw.unitsPerEm() > 0)
            return {ascent, descent, raw.unitsPerEm()};
    }
    const QFontMetricsF fm(probe);
    return {fm.ascent(), fm.descent(), 1000};
}
} // namespace

QFont SystemFonts::tahoma(int pixels, bool bold)
{
    return face("Tahoma", pixels, bold);
}

QFont SystemFonts::arial(int pixels, bool bold)
{
    return face("Arial", pixels, bold);
}

SystemFonts::CellFont SystemFonts::withCellHeight(const QFont &face, int pixels)
{
    const VerticalMetrics m = windowsMetrics(face);
    const qreal cell = m.ascent + m.descent;
    CellFont result;
    result.font = face;
    result.font.setPixelSize(std::max(1, qRound(pixels * m.unitsPerEm / cell)));
    result.height = pixels;
    result.ascent = qRound(pixels * m.ascent / cell);
    return result;
}
