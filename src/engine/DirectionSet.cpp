/*
 * Converts between a set of directions and its text. parse() tries the folded preset names first
 * and only then a comma list; displayName() compares the sets themselves, so a list that spells
 * out a preset, such as "E,S", is shown as "Fácil".
 */
#include "DirectionSet.h"

#include <QStringList>

namespace {
// Lower case without accents: "Fácil" and "FACIL" both give "facil".
QString folded(const QString &text)
{
    // Decomposition splits "á" into "a" and a combining accent, which the loop then drops.
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out;
}
} // namespace

bool DirectionSet::parse(const QString &text, DirectionSet &out, QString *error)
{
    const QString trimmed = text.trimmed();
    const QString name = folded(trimmed);
    if (name == u"facil") {
        out = facil();
        return true;
    }
    if (name == u"medio") {
        out = medio();
        return true;
    }
    if (name == u"dificil") {
        out = dificil();
        return true;
    }
    // Starts from none() because a default set already holds all eight directions and insert()
    // only adds.
    DirectionSet set = none();
    const QStringList items = trimmed.split(u',');
    for (const QString &item : items) {
        TDir d = TDir::West;
        if (!directionFromAbbreviation(item.trimmed().toUpper(), d)) {
            // One bad item discards those already inserted; the empty set then leads to the error
            // below.
            set = none();
            break;
        }
        set.insert(d);
    }
    if (set.isEmpty()) {
        if (error)
            *error = QStringLiteral("Direções inválidas: \"%1\" (deve ser facil, medio, dificil ou uma lista "
                                    "separada por vírgulas de O, N, S, E, NO, SO, SE, NE, por exemplo E,S,SE).")
                         .arg(text);
        return false;
    }
    out = set;
    return true;
}

QString DirectionSet::displayName() const
{
    if (*this == facil())
        return QStringLiteral("Fácil");
    if (*this == medio())
        return QStringLiteral("Médio");
    if (*this == dificil())
        return QStringLiteral("Difícil");
    QStringList parts;
    // Ordinal order, whatever order was typed: "se,e,s" comes back as "S,E,SE".
    for (int o = 0; o < DirectionCount; ++o)
        if (contains(directionFromOrdinal(o)))
            parts.append(directionAbbreviation(directionFromOrdinal(o)));
    return parts.join(u',');
}
