#pragma once

#include <QCollator>
#include <QString>

// Orders words and text lines the way a Portuguese reader expects: case is
// ignored, letters are compared before accents (accents only decide between
// otherwise equal strings), hyphens and apostrophes count only when the
// strings are otherwise equal, and blanks and other punctuation sort before
// digits and letters.
class WordCollator
{
public:
    static WordCollator &instance();

    // Negative, zero or positive as a sorts before, with or after b.
    int compare(const QString &a, const QString &b) const;
    bool lessThan(const QString &a, const QString &b) const { return compare(a, b) < 0; }

    // Sorts a list in place (stable, so equal lines keep their order).
    void sort(QStringList &list) const;

private:
    WordCollator();
    QCollator m_collator;
};
