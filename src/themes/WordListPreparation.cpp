/*
 * Turns raw theme lines into cleaned words and "WORD=clue" entries, shuffles lists and works out
 * the longest-word setting. parse() is the core: it makes no string, just finds the offsets of
 * word and clue, and word(), wordAndClue() and clue() then cut the text from those offsets.
 * prepare() builds both string lists this way, while preparedRows() keeps row numbers alone. The
 * offsets count from the start of the untrimmed entry, so they must be used with the same entry
 * that was parsed.
 */
#include "WordListPreparation.h"

#include <algorithm>
#include <utility>

namespace {
// Compares the code value, so tabs and line ends count as blanks, but the no-break space U+00A0
// does not.
bool isBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

bool isAsciiLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}

QChar asciiRaised(QChar c)
{
    return isAsciiLower(c) ? QChar(char16_t(c.unicode() - u'a' + u'A')) : c;
}

// Tests one UTF-16 unit at a time. "é" as the single unit U+00E9 passes, while "e" followed by the
// combining accent U+0301 fails at the accent.
bool fitsOneCell(QChar c)
{
    // Latin-1 holds most letters of most words, and there the only
    // characters out are the controls (below 0x20 and 0x7F..0x9F), the space,
    // the no-break space and the soft hyphen; the table look-up is kept for
    // the rest. U+FFFD stands where a decoder met bytes that were no
    // character: it is never a letter of the word.
    if (const char16_t u = c.unicode(); u < 0x100)
        return u > 0x20 && (u < 0x7F || u > 0x9F) && u != 0xA0 && u != 0xAD;
    // Either half of a surrogate pair is refused, so a character that takes two units fails at its
    // first half.
    if (c.isSurrogate() || c == QChar::ReplacementCharacter)
        return false;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

// Appends the cleaned word of the entry: spaces dropped, a..z raised.
void appendCleanWord(QString &out, QStringView entry, const WordListPreparation::EntryParts &parts)
{
    for (qsizetype k = parts.begin; k < parts.equals; ++k)
        if (entry[k] != u' ')
            out.append(asciiRaised(entry[k]));
}

// With A, B, C the loop runs once, for k = 2: r = 0 gives C, B, A and r = 1 gives A, C, B. Since r
// is below k, no entry is swapped with itself.
template <typename List>
void scramble(List &list, Random &random)
{
    // The loop would do nothing on such a list anyway, but returning first keeps data() from
    // detaching a shared one.
    if (list.size() < 3)
        return;
    auto *items = list.data(); // detaches once, not at every swap
    for (qsizetype k = list.size() - 1; k >= 2; --k) {
        const qsizetype r = random.below(int(k));
        using std::swap;
        swap(items[k], items[r]);
    }
}
} // namespace

// When the whole string is blank the first loop runs up to end, the second has nothing left, and
// the result is empty.
QString WordListPreparation::trimmed(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

// Accented letters stay as they are: "maçã" becomes "MAçã".
QString WordListPreparation::asciiUpper(const QString &s)
{
    // Copies only when there is something to raise: built-in words are upper case already.
    if (std::none_of(s.cbegin(), s.cend(), isAsciiLower))
        return s;
    QString out = s;
    for (QChar &c : out)
        c = asciiRaised(c);
    return out;
}

// For "  gato=pet " begin is 2, equals 6 and end 10; wordLength is 4 and wordIsClean is false
// because of the small letters.
std::optional<WordListPreparation::EntryParts> WordListPreparation::parse(QStringView entry, bool oneCellEachOnly)
{
    EntryParts parts;
    parts.end = entry.size();
    while (parts.begin < parts.end && isBlank(entry[parts.begin]))
        ++parts.begin;
    while (parts.end > parts.begin && isBlank(entry[parts.end - 1]))
        --parts.end;
    // The "*" is looked for after trimming, so "  *note" is left out as well.
    if (parts.begin == parts.end || entry[parts.begin] == u'*')
        return std::nullopt;
    // The scan stops at the first "=", so later ones belong to the clue. Without any, equals ends
    // up the same as end.
    parts.equals = parts.begin;
    while (parts.equals < parts.end && entry[parts.equals] != u'=')
        ++parts.equals;
    for (qsizetype k = parts.begin; k < parts.equals; ++k) {
        const QChar c = entry[k];
        // Just the plain space is dropped inside the word. A tab there counts as a letter, or gets
        // the entry refused when oneCellEachOnly is set.
        if (c == u' ') {
            parts.wordIsClean = false;
            continue;
        }
        // Spaces go before the test, so it sees the word as cleaned.
        if (oneCellEachOnly && !fitsOneCell(c))
            return std::nullopt;
        if (isAsciiLower(c))
            parts.wordIsClean = false;
        ++parts.wordLength;
    }
    // An entry such as "=clue" gets this far with wordLength 0 and is kept.
    return parts;
}

QString WordListPreparation::word(const QString &entry, const EntryParts &parts)
{
    // The entry can stand for its own word just when nothing was trimmed, nothing needs cleaning
    // and no "=" follows.
    if (parts.wordIsClean && parts.begin == 0 && parts.equals == entry.size())
        return entry;
    QString out;
    out.reserve(parts.wordLength);
    appendCleanWord(out, entry, parts);
    return out;
}

// An entry without "=" gains one, so "sol" becomes "SOL="; that is why the shortcut below also
// asks for a clue part.
QString WordListPreparation::wordAndClue(const QString &entry, const EntryParts &parts)
{
    const bool hasClue = parts.equals < parts.end;
    if (parts.wordIsClean && hasClue && parts.begin == 0 && parts.end == entry.size())
        return entry;
    QString out;
    out.reserve(parts.wordLength + (hasClue ? parts.end - parts.equals : 1));
    appendCleanWord(out, entry, parts);
    if (hasClue)
        out.append(QStringView(entry).sliced(parts.equals, parts.end - parts.equals));
    else
        out.append(u'=');
    return out;
}

QString WordListPreparation::clue(QStringView entry, const EntryParts &parts)
{
    // The entry's end is trimmed already; only blanks after the "=" remain.
    qsizetype begin = std::min(parts.equals + 1, parts.end);
    while (begin < parts.end && isBlank(entry[begin]))
        ++begin;
    return entry.sliced(begin, parts.end - begin).toString();
}

WordListPreparation::Prepared WordListPreparation::prepare(const QStringList &entries, bool oneCellEachOnly)
{
    Prepared out;
    out.WordsClues.reserve(entries.size());
    out.Words.reserve(entries.size());
    for (const QString &entry : entries) {
        const std::optional<EntryParts> parts = parse(entry, oneCellEachOnly);
        if (!parts)
            continue;
        // Both lists grow in the same step, so an index means the same entry in each. It is not
        // the index in `entries` once something has been left out.
        out.WordsClues.append(wordAndClue(entry, *parts));
        out.Words.append(word(entry, *parts));
    }
    return out;
}

QList<quint32> WordListPreparation::preparedRows(const CompactStringList &entries, bool oneCellEachOnly,
                                                 qsizetype &longest, QList<quint32> *withClue)
{
    QList<quint32> rows;
    rows.reserve(entries.size());
    longest = 0;
    if (withClue)
        withClue->clear();
    // One buffer serves all the view() calls. This works because parts holds offsets and no
    // pointer into the text, so nothing from one turn is needed after the next view().
    QString scratch;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (const std::optional<EntryParts> parts = parse(entries.view(i, scratch), oneCellEachOnly)) {
            rows.append(quint32(i));
            longest = std::max(longest, parts->wordLength);
            // The end is trimmed, so a character after the "=" is not a blank.
            if (withClue && parts->wordLength > 0 && parts->end > parts->equals + 1)
                withClue->append(quint32(i));
        }
    }
    // Room was reserved for all entries; this gives back what the left-out ones did not use.
    rows.squeeze();
    if (withClue)
        withClue->squeeze();
    return rows;
}

bool WordListPreparation::fitsOneCellEach(QStringView word)
{
    return firstNotOneCell(word) < 0;
}

// The index counts UTF-16 units. An empty word gives -1, so fitsOneCellEach() is true for it.
qsizetype WordListPreparation::firstNotOneCell(QStringView word)
{
    const auto found = std::find_if_not(word.begin(), word.end(), fitsOneCell);
    return found == word.end() ? -1 : qsizetype(found - word.begin());
}

void WordListPreparation::scramblewords(QStringList &words, Random &random)
{
    scramble(words, random);
}

void WordListPreparation::scramblewords(QList<quint32> &rows, Random &random)
{
    scramble(rows, random);
}

int WordListPreparation::longestWordSetting(const QStringList &words)
{
    qsizetype longest = 0;
    for (const QString &w : words)
        longest = std::max(longest, w.size());
    return longestWordSetting(longest);
}

int WordListPreparation::longestWordSetting(qsizetype longestLength)
{
    // Lengths 3, 12 and 27 give 5, 12 and 20. Clamping comes before the narrowing to int, so a
    // huge length cannot overflow it.
    return int(std::clamp<qsizetype>(longestLength, 5, LongestSetting));
}
