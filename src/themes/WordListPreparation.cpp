#include "WordListPreparation.h"

#include <QStringBuilder>

#include <algorithm>

QString WordListPreparation::trimmed(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && s[end - 1].unicode() <= 0x20)
        --end;
    return s.mid(begin, end - begin);
}

QString WordListPreparation::asciiUpper(const QString &s)
{
    // Copies only when there is something to raise: built-in words are upper case already.
    const auto lower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    if (std::none_of(s.cbegin(), s.cend(), lower))
        return s;
    QString out = s;
    for (QChar &c : out) {
        if (lower(c))
            c = QChar(char16_t(c.unicode() - u'a' + u'A'));
    }
    return out;
}

WordListPreparation::Prepared WordListPreparation::prepare(const QStringList &entries, bool oneCellEachOnly)
{
    Prepared out;
    out.WordsClues.reserve(entries.size());
    out.Words.reserve(entries.size());
    for (const QString &raw : entries) {
        const QString entry = trimmed(raw);
        if (entry.isEmpty() || entry.front() == u'*')
            continue;
        const qsizetype p = entry.indexOf(u'=');
        QString word = p < 0 ? entry : entry.left(p);
        if (word.contains(u' '))
            word.remove(u' ');
        if (oneCellEachOnly && !fitsOneCellEach(word))
            continue;
        word = asciiUpper(word);
        // One allocation per entry: the builder sizes the joined text first.
        if (p < 0)
            out.WordsClues.append(word % u'=');
        else
            out.WordsClues.append(word % QStringView(entry).mid(p));
        out.Words.append(word);
    }
    return out;
}

bool WordListPreparation::fitsOneCellEach(QStringView word)
{
    for (const QChar c : word) {
        if (c.isSurrogate())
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
            break;
        }
    }
    return true;
}

void WordListPreparation::scramblewords(QStringList &words, Random &random)
{
    if (words.size() < 3)
        return;
    for (qsizetype k = words.size() - 1; k >= 2; --k) {
        const qsizetype r = random.below(int(k));
        words.swapItemsAt(k, r);
    }
}

int WordListPreparation::longestWordSetting(const QStringList &words)
{
    qsizetype longest = 5;
    for (const QString &w : words)
        longest = std::max(longest, w.size());
    return int(std::min<qsizetype>(longest, 20));
}
