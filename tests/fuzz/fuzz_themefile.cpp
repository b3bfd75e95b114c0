// libFuzzer target: arbitrary bytes through theme-file decoding and the
// word-list preparation, checking the properties every import relies on.
#include "engine/Random.h"
#include "themes/PreparedList.h"
#include "themes/ThemeFileDecoder.h"
#include "themes/WordListPreparation.h"

#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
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
    Random random(size);
    WordListPreparation::scramblewords(prepared.Words, random);
    const int longest = WordListPreparation::longestWordSetting(prepared.Words);
    if (longest < 5 || longest > 20)
        std::abort();
    return 0;
}
