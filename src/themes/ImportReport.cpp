/*
 * Sorts out the imported lines that can never serve as words and words the message about them.
 * ImportReport::of() walks the list once, parsing each line in place and testing its cleaned
 * characters without building a string. Words that pass the other tests go to FirstRows, which
 * finds repeats by hash and then by comparison. Only the first Named failures become full entries;
 * the others just raise m_count, from which text() works out its last line.
 */
#include "ImportReport.h"

#include "WordListPreparation.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {
using Parts = WordListPreparation::EntryParts;

char16_t cleanUnit(QChar c)
{
    // Only a..z are raised; other characters, accented letters included, pass unchanged, and
    // hashing and comparison both rely on this same rule.
    return c >= u'a' && c <= u'z' ? char16_t(c.unicode() - u'a' + u'A') : c.unicode();
}

// Calls f with each character of the cleaned word (spaces dropped, a..z
// raised) without making the word.
template <typename F>
void forEachCleanUnit(QStringView entry, const Parts &parts, F f)
{
    // The range stops at parts.equals, so what follows it plays no part in finding repeats.
    for (qsizetype k = parts.begin; k < parts.equals; ++k)
        if (entry[k] != u' ')
            f(cleanUnit(entry[k]));
}

bool cleanWordFitsOneCellEach(QStringView entry, const Parts &parts)
{
    bool fits = true;
    forEachCleanUnit(entry, parts, [&fits](char16_t u) {
        // Each UTF-16 unit is tested alone, so a surrogate pair is judged as two halves. After the
        // first failure the walk goes on but tests nothing more.
        fits = fits && WordListPreparation::fitsOneCellEach(QStringView(&u, 1));
    });
    return fits;
}

std::uint64_t cleanWordHash(QStringView entry, const Parts &parts)
{
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    // Spaces never reach the hash, so "A B" and "AB" start probing at the same slot, as finding
    // repeats requires.
    forEachCleanUnit(entry, parts, [&h](char16_t u) {
        h = (h ^ u) * 1099511628211ull;
    });
    return h;
}

bool sameCleanWord(QStringView a, const Parts &pa, QStringView b, const Parts &pb)
{
    // Equal lengths come first: they ensure that b has a character left for each one of a, so the
    // space-skipping loop below needs no bound of its own.
    if (pa.wordLength != pb.wordLength)
        return false;
    qsizetype j = pb.begin;
    bool same = true;
    forEachCleanUnit(a, pa, [&](char16_t u) {
        while (b[j] == u' ')
            ++j;
        same = same && cleanUnit(b[j]) == u;
        ++j;
    });
    return same;
}

// The usable words seen so far, by their first row: an open-addressing table
// of row + 1 (0 for an empty slot). Four bytes a slot and at least two slots
// a line, so a file of millions of lines costs about eight bytes a line and
// no string per line.
class FirstRows
{
public:
    explicit FirstRows(const CompactStringList &lines) : m_lines(lines)
    {
        // A power of two lets a mask replace the division. For 20 lines the capacity doubles from
        // 16 to 32 to 64, the first that is not below 40.
        std::size_t capacity = 16;
        while (capacity < std::size_t(lines.size()) * 2)
            capacity *= 2;
        m_slots.assign(capacity, 0);
    }

    // The first row holding the same cleaned word, or `row` itself once it
    // is recorded as the first.
    quint32 firstOf(quint32 row, QStringView entry, const Parts &parts)
    {
        const std::size_t mask = m_slots.size() - 1;
        // Linear probing, wrapping from the last slot to 0. It ends because each line records at
        // most one row, which leaves at least half of the slots empty.
        for (std::size_t slot = std::size_t(cleanWordHash(entry, parts)) & mask;; slot = (slot + 1) & mask) {
            if (m_slots[slot] == 0) {
                m_slots[slot] = row + 1;
                return row;
            }
            const quint32 other = m_slots[slot] - 1;
            const QStringView otherEntry = m_lines.view(other, m_scratch);
            // Different words can share a slot, so the words themselves decide. A recorded row has
            // already been parsed with the same argument, so the result holds a value.
            if (sameCleanWord(entry, parts, otherEntry, *WordListPreparation::parse(otherEntry, false)))
                return other;
        }
    }

private:
    // Held by reference: the list must outlive this table and stay unchanged while it is in use.
    const CompactStringList &m_lines;
    std::vector<quint32> m_slots;
    QString m_scratch;
};

char32_t codePointAt(QStringView s, qsizetype i)
{
    // An unpaired surrogate is returned as its own value; characterName() then shows only its
    // code.
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[i], s[i + 1]);
    return s[i].unicode();
}

// A shown word stays on one line of the message and of reasonable length.
QString shown(const QString &text)
{
    constexpr qsizetype Longest = 30;
    // A text of 30 units stays whole; one of 31 is cut to 30 and gains the ellipsis.
    QString out = text.size() > Longest ? text.left(Longest) + u'…' : text;
    for (QChar &c : out)
        if (c.category() == QChar::Other_Control)
            c = QChar(QChar::ReplacementCharacter);
    return out;
}

QString characterName(char32_t c)
{
    // Padded to at least four digits: 0x2D gives U+002D, while 0x1F600 keeps its five.
    const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Other:
    case QChar::Symbol_Other:
    case QChar::Symbol_Math:
        return QString::fromUcs4(&c, 1) + QStringLiteral(", ") + code;
    default:
        return code; // invisible, or a mark that shows only on another letter
    }
}

QString reasonText(const ImportReport::Entry &e)
{
    switch (e.reason) {
    case ImportReport::Reason::NoWord:
        return QStringLiteral("não tem palavra antes do «=»");
    case ImportReport::Reason::NotOneCell:
        return QStringLiteral("tem um carácter que não cabe numa casa do tabuleiro (%1)").arg(characterName(e.character));
    case ImportReport::Reason::TooShort:
        return QStringLiteral("tem menos de %1 letras").arg(ImportReport::ShortestWord);
    case ImportReport::Reason::TooLong:
        return QStringLiteral("tem mais de %1 letras (tem %2)").arg(ImportReport::LongestWord).arg(e.length);
    case ImportReport::Reason::Repeated:
        return QStringLiteral("está repetida (já está na linha %1)").arg(e.firstLine);
    }
    return QString();
}
} // namespace

ImportReport ImportReport::of(const CompactStringList &lines)
{
    ImportReport report;
    FirstRows firstRows(lines);
    // Separate from the scratch inside FirstRows: sharing one would overwrite `entry` while it is
    // being compared with an earlier line.
    QString scratch;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView entry = lines.view(i, scratch);
        const std::optional<Parts> parts = WordListPreparation::parse(entry, false);
        // A skipped line still advances i, so the reported numbers match positions in the whole
        // list.
        if (!parts)
            continue;
        const quint32 row = quint32(i);
        Entry e;
        // The first test that fails gives the reason. Only words of usable length reach the table,
        // so "AB" given twice is reported as too short both times, not as repeated.
        if (parts->wordLength == 0)
            e.reason = Reason::NoWord;
        else if (!cleanWordFitsOneCellEach(entry, *parts))
            e.reason = Reason::NotOneCell;
        else if (parts->wordLength < ShortestWord)
            e.reason = Reason::TooShort;
        else if (parts->wordLength > LongestWord)
            e.reason = Reason::TooLong;
        else if (const quint32 first = firstRows.firstOf(row, entry, *parts); first != row) {
            e.reason = Reason::Repeated;
            e.firstLine = qsizetype(first) + 1;
        } else {
            continue;
        }
        // Counts before deciding: the 20th failure finds 19 and is named, the 21st finds 20 and is
        // only counted.
        if (report.m_count++ >= Named)
            continue;
        // Only the entries the message names are made into words.
        const QString line = entry.toString();
        const QString word = WordListPreparation::word(line, *parts);
        e.line = i + 1;
        e.length = word.size();
        e.text = e.reason == Reason::NoWord ? line.mid(parts->begin, parts->end - parts->begin) : word;
        if (e.reason == Reason::NotOneCell)
            e.character = codePointAt(word, WordListPreparation::firstNotOneCell(word));
        report.m_named.append(e);
    }
    return report;
}

QString ImportReport::text() const
{
    if (isEmpty())
        return QString();
    QStringList out;
    out.append(m_count == 1 ? QStringLiteral("Uma palavra não pode ser usada e ficou de fora:")
                            : QStringLiteral("%1 palavras não podem ser usadas e ficaram de fora:").arg(m_count));
    for (const Entry &e : m_named)
        out.append(QStringLiteral("linha %1: «%2» %3").arg(e.line).arg(shown(e.text), reasonText(e)));
    // With 23 failures, 20 are named and this line reports 3 more.
    if (m_count > m_named.size())
        out.append(QStringLiteral("e mais %1.").arg(m_count - m_named.size()));
    return out.join(u'\n');
}
