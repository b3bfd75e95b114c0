#include "ThemeFileDecoder.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
// Windows-1252 maps every one of the 256 byte values to its own character
// (ICU maps the five unassigned ones to U+0081 and so on, as Windows does), so
// a line read in it converts back to exactly the bytes it came from.
constexpr const char *AnsiCodePage = "windows-1252";

bool startsWith(QByteArrayView bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char b : mark)
        if (static_cast<unsigned char>(bytes[i++]) != b)
            return false;
    return true;
}

// One-shot decoding: bytes cut off at the end become U+FFFD instead of being
// held back for a next call, and a leading U+FEFF stays text (the file's own
// mark is removed before decoding; a line may start with one).
QString decodeAll(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    return QStringDecoder(encoding, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless)
        .decode(bytes);
}

QString fromUtf8(QByteArrayView bytes)
{
    return decodeAll(QStringConverter::Utf8, bytes);
}

// Upper-cases a line character by character; a character whose upper case
// needs a different number of UTF-16 units stays as it is.
void raiseInPlace(QString &line)
{
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (c.isHighSurrogate() && i + 1 < n && line.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, line.at(i + 1));
            const char32_t upper = QChar::toUpper(code);
            if (upper != code && QChar::requiresSurrogates(upper)) {
                line[i] = QChar(QChar::highSurrogate(upper));
                line[i + 1] = QChar(QChar::lowSurrogate(upper));
            }
            ++i;
        } else if (!c.isSurrogate()) {
            const char32_t upper = QChar::toUpper(char32_t(c.unicode()));
            if (upper != c.unicode() && !QChar::requiresSurrogates(upper))
                line[i] = QChar(char16_t(upper));
        }
    }
}

char16_t unitAt(QByteArrayView text, qsizetype i)
{
    return static_cast<unsigned char>(text[i]);
}

char16_t unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

// How many lines lines() cuts the text into.
template <typename Text>
qsizetype countLines(Text text)
{
    const qsizetype n = text.size();
    qsizetype lines = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = unitAt(text, i);
        if (c == u'\n' || (c == u'\r' && (i + 1 == n || unitAt(text, i + 1) != u'\n')))
            ++lines;
    }
    const bool endsWithBreak = n > 0 && (unitAt(text, n - 1) == u'\n' || unitAt(text, n - 1) == u'\r');
    return n > 0 && !endsWithBreak ? lines + 1 : lines;
}

// Calls `f` with each line of the bytes, cut as lines() cuts text.
template <typename F>
void forEachByteLine(QByteArrayView bytes, F f)
{
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        f(bytes.sliced(start, i - start));
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        f(bytes.sliced(start));
}

// Calls `f` with each line of the text: cut at CR LF, lone CR and lone LF,
// a break at the very end adding no empty line.
template <typename F>
void forEachTextLine(QStringView text, F f)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        f(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        f(text.sliced(start));
}

bool isAscii(QByteArrayView line)
{
    for (char c : line)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool hasNonAscii(QStringView line)
{
    for (QChar c : line)
        if (c.unicode() >= 0x80)
            return true;
    return false;
}
} // namespace

CompactStringList ThemeFileDecoder::decode(QByteArrayView bytes)
{
    return prepared([bytes](const SizeHint &sizes, const LineSink &sink) { forEachLine(bytes, sizes, sink); });
}

CompactStringList ThemeFileDecoder::decodeText(QString text)
{
    return prepared([&text](const SizeHint &sizes, const LineSink &sink) {
        forEachRepairedLine(std::move(text), sizes, sink);
    });
}

CompactStringList ThemeFileDecoder::prepared(const LineSource &source)
{
    CompactStringList result;
    source([&](qsizetype lines, qsizetype units) { result.reserve(lines, units); },
           [&](QString &line) {
               // Decomposed accents (C, A, combining tilde) become one letter each;
               // a line already composed is left as it is, without a copy.
               line = line.normalized(QString::NormalizationForm_C);
               raiseInPlace(line);
               result.append(line);
           });
    result.squeeze();
    return result;
}

QStringList ThemeFileDecoder::lines(QByteArrayView bytes)
{
    QStringList result;
    forEachLine(
        bytes, [&](qsizetype lines, qsizetype) { result.reserve(lines); },
        [&](QString &line) { result.append(std::move(line)); });
    return result;
}

void ThemeFileDecoder::forEachLine(QByteArrayView bytes, const SizeHint &sizes, const LineSink &sink)
{
    if (startsWith(bytes, {0xFF, 0xFE}) || startsWith(bytes, {0xFE, 0xFF})) {
        forEachRepairedLine(bytes, sizes, sink);
        return;
    }
    // UTF-8 and the ANSI code page keep CR, LF and NUL as single bytes of
    // their own, so the bytes are cut into lines before decoding: only the
    // lines are ever held, never a second copy of the whole text.
    const bool markedUtf8 = startsWith(bytes, {0xEF, 0xBB, 0xBF});
    if (markedUtf8)
        bytes = bytes.sliced(3);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // Every byte gives at most one UTF-16 unit.
    sizes(countLines(bytes), bytes.size());

    QStringDecoder ansi(AnsiCodePage, QStringConverter::Flag::Stateless);
    Q_ASSERT(ansi.isValid());
    QStringEncoder ansiEncoder(AnsiCodePage);
    forEachByteLine(bytes, [&](QByteArrayView bytesOfLine) {
        QString line;
        if (!markedUtf8) {
            // Read as ANSI text, a line converts back to exactly these bytes.
            if (isAscii(bytesOfLine))
                line = QString::fromLatin1(bytesOfLine);
            else
                line = isUtf8(bytesOfLine) ? fromUtf8(bytesOfLine) : ansi.decode(bytesOfLine);
        } else {
            line = fromUtf8(bytesOfLine);
            repairLine(line, ansiEncoder);
        }
        sink(line);
    });
}

void ThemeFileDecoder::forEachRepairedLine(QByteArrayView bytes, const SizeHint &sizes, const LineSink &sink)
{
    // Precondition: the bytes start with a UTF-16 byte-order mark.
    // A file cut at an odd length ends in half a character: that byte is
    // dropped rather than decoded to U+FFFD.
    QByteArrayView units = bytes.sliced(2);
    units.truncate(units.size() - units.size() % 2);
    forEachRepairedLine(startsWith(bytes, {0xFF, 0xFE}) ? decodeAll(QStringConverter::Utf16LE, units)
                                                        : decodeAll(QStringConverter::Utf16BE, units),
                        sizes, sink);
}

void ThemeFileDecoder::forEachRepairedLine(QString text, const SizeHint &sizes, const LineSink &sink)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    sizes(countLines(QStringView(text)), text.size());

    QStringEncoder ansi(AnsiCodePage);
    Q_ASSERT(ansi.isValid());
    forEachTextLine(text, [&](QStringView view) {
        QString line = view.toString();
        repairLine(line, ansi);
        sink(line);
    });
}

void ThemeFileDecoder::repairLine(QString &line, QStringEncoder &ansi)
{
    // A line of ASCII characters converts to ASCII bytes, which the test rejects.
    if (!hasNonAscii(line))
        return;
    ansi.resetState();
    const QByteArray ansiBytes = ansi.encode(line);
    if (isUtf8(ansiBytes))
        line = fromUtf8(ansiBytes);
}

bool ThemeFileDecoder::isUtf8(QByteArrayView line)
{
    const auto *p = reinterpret_cast<const unsigned char *>(line.data());
    const qsizetype n = line.size();
    bool sawMultiByte = false;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        sawMultiByte = true;
        int extra = 0;
        unsigned char secondLow = 0x80;
        unsigned char secondHigh = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b == 0xE0) {
            extra = 2;
            secondLow = 0xA0;
        } else if (b >= 0xE1 && b <= 0xEF) {
            extra = 2;
        } else if (b == 0xF0) {
            extra = 3;
            secondLow = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) {
            extra = 3;
        } else if (b == 0xF4) {
            extra = 3;
            secondHigh = 0x8F;
        } else {
            return false;
        }
        if (n - i - 1 < extra)
            return false;
        if (p[i + 1] < secondLow || p[i + 1] > secondHigh)
            return false;
        for (int k = 2; k <= extra; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        i += extra + 1;
    }
    return sawMultiByte;
}

QString ThemeFileDecoder::themeName(const QString &typed)
{
    QString name = typed.normalized(QString::NormalizationForm_C);
    raiseInPlace(name);
    return name;
}
