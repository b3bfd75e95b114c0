/*
 * Packs strings end to end in one buffer and finds each again by its end offset. Characters enter
 * through append(), which calls widen() at the first one beyond Latin-1; from then on m_utf16
 * holds them all and m_latin1 stays empty until clear(). Offsets count characters, not bytes, so
 * widening leaves them valid.
 */
#include "CompactStringList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
bool allLatin1(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}
} // namespace

CompactStringList CompactStringList::fromStringList(const QStringList &list)
{
    CompactStringList out;
    qsizetype units = 0;
    for (const QString &s : list)
        units += s.size();
    out.reserve(list.size(), units);
    for (const QString &s : list)
        out.append(s);
    return out;
}

void CompactStringList::reserve(qsizetype entries, qsizetype units)
{
    // QList and QByteArray reserve a total, not an increase, so what is already held is added.
    m_ends.reserve(size() + entries);
    if (m_wide)
        m_utf16.reserve(this->units() + units);
    else
        m_latin1.reserve(this->units() + units);
}

void CompactStringList::widen(qsizetype extra)
{
    // Room for what the Latin-1 buffer had reserved, so a reserved list
    // does not grow again while it fills.
    QList<char16_t> wide;
    wide.reserve(std::max(m_latin1.capacity(), units() + extra));
    // Without the step through unsigned char, a signed char would turn 0xE9 into 0xFFE9.
    for (char c : std::as_const(m_latin1))
        wide.append(char16_t(static_cast<unsigned char>(c)));
    m_latin1 = QByteArray();
    m_utf16 = std::move(wide);
    m_wide = true;
}

void CompactStringList::append(QStringView s)
{
    // Checked before anything changes, so a throw leaves the list as it was.
    const qsizetype total = units() + s.size();
    if (total > qsizetype(std::numeric_limits<quint32>::max()))
        throw std::length_error("CompactStringList: more than 4 Gi characters");
    if (!m_wide && !allLatin1(s))
        widen(s.size());
    if (m_wide) {
        const qsizetype at = m_utf16.size();
        m_utf16.resize(at + s.size());
        std::copy(s.utf16(), s.utf16() + s.size(), m_utf16.data() + at);
    } else {
        const qsizetype at = m_latin1.size();
        m_latin1.resize(at + s.size());
        char *out = m_latin1.data() + at;
        for (QChar c : s)
            *out++ = char(c.unicode());
    }
    // Appending "AB", "" and "CDE" stores the ends 2, 2 and 5: the empty entry spans 2 to 2 and
    // the last one 2 to 5.
    m_ends.append(quint32(total));
}

void CompactStringList::clear()
{
    *this = CompactStringList();
}

void CompactStringList::squeeze()
{
    m_latin1.squeeze();
    m_utf16.squeeze();
    m_ends.squeeze();
}

QString CompactStringList::at(qsizetype i) const
{
    const qsizetype b = begin(i);
    if (m_wide)
        return QString(reinterpret_cast<const QChar *>(m_utf16.constData() + b), end(i) - b);
    return QString::fromLatin1(m_latin1.constData() + b, end(i) - b);
}

QStringView CompactStringList::view(qsizetype i, QString &scratch) const
{
    const qsizetype b = begin(i);
    const qsizetype n = end(i) - b;
    // A wide list is viewed in place and leaves `scratch` untouched.
    if (m_wide)
        return QStringView(m_utf16.constData() + b, n);
    scratch.resize(n);
    QChar *out = scratch.data();
    const char *in = m_latin1.constData() + b;
    for (qsizetype k = 0; k < n; ++k)
        out[k] = QChar(char16_t(static_cast<unsigned char>(in[k])));
    return QStringView(scratch);
}

QStringList CompactStringList::toStringList() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}

bool operator==(const CompactStringList &a, const CompactStringList &b)
{
    // The ends must be compared too: "AB", "C" and "A", "BC" hold the same characters but end at
    // 2, 3 and at 1, 3.
    if (a.m_ends != b.m_ends)
        return false;
    // A list widens only for a character beyond Latin-1, which a list that
    // has not widened cannot hold.
    if (a.m_wide != b.m_wide)
        return false;
    return a.m_wide ? a.m_utf16 == b.m_utf16 : a.m_latin1 == b.m_latin1;
}
