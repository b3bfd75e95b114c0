// libFuzzer target: arbitrary bytes through the theme-file reader (on real
// files: the bytes themselves, an empty file, one huge line, a FIFO), the
// decoding and the word-list preparation, checking the properties every
// import relies on.
#include "support/Random.h"
#include "themes/PreparedList.h"
#include "themes/ThemeFileDecoder.h"
#include "themes/ThemeFileReader.h"
#include "themes/WordListPreparation.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

namespace {
// The folder of the files the reader is given, made once for the run.
const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    return dir;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        std::abort();
}

// One line of at least `length` bytes made of the input's bytes, breaks and NULs left out.
QByteArray hugeLine(QByteArrayView bytes, qsizetype length)
{
    QByteArray piece = bytes.toByteArray();
    piece.removeIf([](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    if (piece.isEmpty())
        piece = "A";
    QByteArray line;
    line.reserve(length + piece.size());
    while (line.size() < length)
        line += piece;
    return line;
}

// Reads the file back through the reader, which must give exactly `content`.
QByteArray readBack(const QString &path, const QByteArray &content)
{
    writeFile(path, content);
    const ThemeFileReader::Result read = ThemeFileReader::read(path);
    if (!read.ok() || read.bytes != content)
        std::abort();
    return read.bytes;
}

// The bytes as the reader gets them from a file: the first byte picks the
// kind of file. A FIFO must be refused at once (the call would otherwise
// wait for a writer for ever); every other file, an empty one and one huge
// line among them, reads back exactly. The huge line is decoded once, at
// the start of the run (LLVMFuzzerInitialize), not at every input.
QByteArray throughTheReader(QByteArrayView bytes)
{
    const QString path = folder().filePath(QStringLiteral("tema.txt"));
    QFile::remove(path);
    switch (bytes.isEmpty() ? 0 : std::uint8_t(bytes[0]) % 16) {
    case 1:
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            std::abort();
        if (ThemeFileReader::read(path).ok())
            std::abort();
        return bytes.toByteArray();
    case 2:
        return readBack(path, QByteArray());
    case 3:
        readBack(path, hugeLine(bytes, 256 * 1024));
        return bytes.toByteArray();
    default:
        return readBack(path, bytes.toByteArray());
    }
}
} // namespace

// Once for the run: a line far longer than any input, through the reader and the import.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QByteArray line = hugeLine("ANTICONSTITUCIONALISSIMAMENTE", 16 * 1024 * 1024);
    const QByteArray read = readBack(folder().filePath(QStringLiteral("linha.txt")), line);
    if (ThemeFileDecoder::decode(read).toStringList() != QStringList{QString::fromLatin1(line)})
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray fromFile = throughTheReader(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QByteArrayView bytes(fromFile);
    const QStringList lines = ThemeFileDecoder::lines(bytes);
    const QStringList entries = ThemeFileDecoder::decode(bytes).toStringList();
    if (entries.size() != lines.size())
        std::abort();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries[i];
        // Entries are the lines in composed form, raised without changing length.
        if (entry.size() != lines[i].normalized(QString::NormalizationForm_C).size())
            std::abort();
        if (entry.contains(u'\r') || entry.contains(u'\n') || entry.contains(QChar(0)))
            std::abort();
    }
    // Bytes that pass the UTF-8 test, surrogate forms aside, must survive a
    // round trip through Qt's own UTF-8 codec unchanged.
    if (ThemeFileDecoder::isUtf8(bytes)) {
        bool surrogateForm = false;
        for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
            if (std::uint8_t(bytes[i]) == 0xED && std::uint8_t(bytes[i + 1]) >= 0xA0)
                surrogateForm = true;
        const QString text =
            QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom).decode(bytes);
        if (!surrogateForm && text.toUtf8() != bytes)
            std::abort();
    }

    WordListPreparation::Prepared prepared = WordListPreparation::prepare(entries, true);
    if (prepared.Words.size() != prepared.WordsClues.size() || prepared.Words.size() > entries.size())
        std::abort();
    // The packed lists the program keeps read the same as the string lists.
    const CompactStringList packed = CompactStringList::fromStringList(entries);
    qsizetype longestPacked = 0;
    const QList<quint32> rows = WordListPreparation::preparedRows(packed, true, longestPacked);
    if (PreparedList(packed, rows, PreparedList::Part::Word).toStringList() != prepared.Words ||
        PreparedList(packed, rows, PreparedList::Part::WordAndClue).toStringList() != prepared.WordsClues ||
        WordListPreparation::longestWordSetting(longestPacked) !=
            WordListPreparation::longestWordSetting(prepared.Words))
        std::abort();
    Random random(std::uint64_t(bytes.size()));
    WordListPreparation::scramblewords(prepared.Words, random);
    const int longest = WordListPreparation::longestWordSetting(prepared.Words);
    if (longest < 5 || longest > 20)
        std::abort();
    return 0;
}
