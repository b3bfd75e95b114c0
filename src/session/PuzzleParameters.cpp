/*
 * Decides whether a set of puzzle settings can be used with a theme, and turns it into what the
 * generator takes. The fixed ranges and the theme's limits meet here: wordRange() and wordsFor()
 * lower the word count to what the theme offers, and generatorSettings() passes on the lowered
 * values. validate() stops at the first problem and words it for the user, so the order of its
 * checks decides which message appears.
 */
#include "PuzzleParameters.h"

#include "themes/WordListPreparation.h"

#include <algorithm>

namespace {
// Each name carries its article because it opens a sentence in validate(): "O número de linhas"
// becomes "O número de linhas deve ser um número inteiro de 10 a 20."
QString fieldName(PuzzleParameters::Field field)
{
    switch (field) {
    case PuzzleParameters::Field::Columns:
        return QStringLiteral("O número de colunas");
    case PuzzleParameters::Field::Rows:
        return QStringLiteral("O número de linhas");
    case PuzzleParameters::Field::MinWordSize:
        return QStringLiteral("O tamanho mínimo das palavras");
    case PuzzleParameters::Field::MaxWordSize:
        return QStringLiteral("O tamanho máximo das palavras");
    case PuzzleParameters::Field::Words:
        return QStringLiteral("O número de palavras");
    case PuzzleParameters::Field::Directions:
        return QStringLiteral("As direções das palavras");
    }
    return QString();
}
} // namespace

ParameterRange PuzzleParameters::range(Field field)
{
    switch (field) {
    case Field::Columns:
    case Field::Rows:
        return BoardSize;
    case Field::MinWordSize:
        return MinWordSizes;
    case Field::MaxWordSize:
        return MaxWordSizes;
    case Field::Words:
        return WordCounts;
    case Field::Directions:
        break; // a set, not a number
    }
    // Directions gets the empty default of 0 to 0, which means nothing for it; validate() checks
    // the directions on their own.
    return ParameterRange{};
}

ParameterRange PuzzleParameters::wordRange(const ThemeLimits &theme)
{
    // Clamped before narrowing to int, so a huge list cannot overflow. A theme of 0 words gives 1
    // to 1, one of 25 gives 1 to 25, and one of 500 gives 1 to 60.
    const qsizetype bound = std::clamp<qsizetype>(theme.words, WordCounts.min, WordCounts.max);
    return ParameterRange{WordCounts.min, int(bound)};
}

int PuzzleParameters::wordsFor(const ThemeLimits &theme) const
{
    // Asking for 30 words of a 12-word theme gives 12. Only the upper end is applied; a count
    // below 1 passes through and is left to validate().
    return std::min(words, wordRange(theme).max);
}

GeneratorSettings PuzzleParameters::generatorSettings(const ThemeLimits &theme) const
{
    return GeneratorSettings{minWordSize, maxWordSizeFor(theme), wordsFor(theme), directions};
}

std::optional<PuzzleParameters::Problem> PuzzleParameters::validate(const ThemeLimits &theme,
                                                                    const QString &themeName) const
{
    // The words are checked as asked for, not as lowered by wordsFor(), so 30 words stay valid
    // with a 12-word theme.
    const std::pair<Field, int> values[] = {{Field::Columns, columns},
                                            {Field::Rows, rows},
                                            {Field::MinWordSize, minWordSize},
                                            {Field::MaxWordSize, maxWordSizeFor(theme)},
                                            {Field::Words, words}};
    for (const auto &[field, value] : values) {
        const ParameterRange r = range(field);
        // The theme's own setting lies in its range by construction.
        if (!r.contains(value))
            return Problem{field, QStringLiteral("%1 deve ser um número inteiro de %2 a %3.")
                                      .arg(fieldName(field))
                                      .arg(r.min)
                                      .arg(r.max)};
    }
    if (directions.isEmpty())
        return Problem{Field::Directions, QStringLiteral("%1 não podem ficar vazias: escolhe pelo menos uma.").arg(fieldName(Field::Directions))};
    if (theme.words == 0)
        return Problem{Field::Words, QStringLiteral("O tema não tem nenhuma palavra: %1").arg(themeName)};
    // The theme's name is filled in last, so a "%1" inside it is not taken for a place marker.
    if (theme.allTooLong)
        return Problem{Field::Words,
                       QStringLiteral("O tema não tem nenhuma palavra que caiba num tabuleiro (todas têm mais de %1 letras): %2")
                           .arg(WordListPreparation::LongestSetting)
                           .arg(themeName)};
    // The two ranges overlap, so both values can pass the checks above and still clash, as a
    // shortest of 12 with a longest of 8 does.
    if (minWordSize > maxWordSizeFor(theme)) {
        const QString text = maxWordSize ? QStringLiteral("O tamanho mínimo das palavras (%1) é maior do que o máximo (%2).")
                                         : QStringLiteral("O tamanho mínimo das palavras (%1) é maior do que o máximo do tema (%2).");
        return Problem{Field::MinWordSize, text.arg(minWordSize).arg(maxWordSizeFor(theme))};
    }
    return std::nullopt;
}
