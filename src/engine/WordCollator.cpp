#include "WordCollator.h"

#include <QLocale>

#include <algorithm>

namespace {
bool isJoiner(QChar c)
{
    return c == u'-' || c == u'\'' || c == u'\u2019';
}

bool isPlainCapital(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isPlainCapitals(const QString &s)
{
    return std::all_of(s.begin(), s.end(), isPlainCapital);
}

bool hasJoiner(const QString &s)
{
    return std::any_of(s.begin(), s.end(), isJoiner);
}

// Hyphens and apostrophes weigh nothing at the first comparison.
QString withoutJoiners(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (!isJoiner(c))
            out.append(c);
    }
    return out;
}
} // namespace

WordCollator &WordCollator::instance()
{
    static WordCollator collator;
    return collator;
}

WordCollator::WordCollator() : m_collator(QLocale(QLocale::Portuguese, QLocale::Portugal))
{
    // Case-insensitive means ICU's secondary strength: base letters first, then accents.
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);
}

int WordCollator::compare(const QString &a, const QString &b) const
{
    // Capitals A to Z alone sort by their codes, a prefix first, as the
    // collator sorts them; most listed words are such, and the generator
    // sorts its words once per puzzle.
    if (isPlainCapitals(a) && isPlainCapitals(b))
        return QStringView(a).compare(QStringView(b), Qt::CaseSensitive);
    const bool aJoins = hasJoiner(a);
    const bool bJoins = hasJoiner(b);
    // Strings without joiners are compared as they are, once: the second
    // comparison would repeat the first.
    if (!aJoins && !bJoins)
        return m_collator.compare(a, b);
    const QString aFirst = aJoins ? withoutJoiners(a) : a;
    const QString bFirst = bJoins ? withoutJoiners(b) : b;
    const int first = m_collator.compare(aFirst, bFirst);
    if (first != 0)
        return first;
    return m_collator.compare(a, b);
}

void WordCollator::sort(QStringList &list) const
{
    std::stable_sort(list.begin(), list.end(), [this](const QString &a, const QString &b) { return lessThan(a, b); });
}
