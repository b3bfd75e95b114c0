#pragma once

#include "support/CompactStringList.h"

#include <QByteArrayView>
#include <QStringEncoder>
#include <QStringList>

#include <functional>

// Turns the bytes of a theme file into its entries, one per line.
//
// A byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE; without one the
// bytes are read as Windows-1252, which plays the part of the system's ANSI
// code page. Each line is then converted back to Windows-1252 bytes and, when
// those bytes form UTF-8, replaced by their UTF-8 decoding, so a UTF-8 file
// without a mark comes through intact. Never fails: any bytes give some lines.
class ThemeFileDecoder
{
public:
    // The whole import: lines(), then each line brought to the composed
    // form (NFC) and raised as themeName() raises. The lines go
    // straight into the packed list, one at a time, so a big file is never
    // held as a list of strings.
    static CompactStringList decode(QByteArrayView bytes);
    // The same for words typed or pasted into the program: the text stands
    // where a file's decoded text stands, so each line is repaired, composed
    // and raised exactly as a line of a file with a byte-order mark is.
    static CompactStringList decodeText(QString text);

    // Decoded and repaired lines, not upper-cased. A NUL ends the text. Lines
    // are cut at CR LF, lone CR and lone LF; a break at the very end adds no
    // empty line, so "" gives no line and "\n" gives one empty line.
    static QStringList lines(QByteArrayView bytes);

    // True when the bytes hold at least one byte >= 0x80 and are well-formed
    // UTF-8, with the three-byte surrogate forms (ED A0..BF xx) let through.
    static bool isUtf8(QByteArrayView line);

    // The name typed for an imported theme, composed and raised as the
    // file's lines are: "Frutas da época" becomes "FRUTAS DA ÉPOCA". Every
    // character that has a one-character upper-case form is raised;
    // characters whose upper case is longer (ß) stay, so the length never changes.
    static QString themeName(const QString &typed);

private:
    using SizeHint = std::function<void(qsizetype lines, qsizetype units)>;
    using LineSink = std::function<void(QString &line)>;
    // Hands each decoded and repaired line to `sink`, first to last, after
    // telling `sizes` how many lines and UTF-16 units there are at most.
    static void forEachLine(QByteArrayView bytes, const SizeHint &sizes, const LineSink &sink);
    using LineSource = std::function<void(const SizeHint &sizes, const LineSink &sink)>;
    // The lines `source` hands out, each composed and raised, packed.
    static CompactStringList prepared(const LineSource &source);
    // forEachLine() for UTF-16 files: the whole text decoded, then cut.
    static void forEachRepairedLine(QByteArrayView bytes, const SizeHint &sizes, const LineSink &sink);
    // Cuts decoded text into lines (a NUL ends it) and repairs each one.
    static void forEachRepairedLine(QString text, const SizeHint &sizes, const LineSink &sink);
    // Replaces a line by the UTF-8 decoding of its ANSI bytes when they form UTF-8.
    static void repairLine(QString &line, QStringEncoder &ansi);
};
