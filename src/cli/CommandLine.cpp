#include "CommandLine.h"

#include "session/PuzzleParameters.h"
#include "themes/ThemeCatalogue.h"
#include "themes/WordListPreparation.h"

#include <limits>

namespace {

// A whole decimal number in min..max, with no sign, blanks or other characters.
std::optional<qint64> number(const QString &text, qint64 min, qint64 max)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qint64 value = text.toLongLong();
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> seedNumber(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok); // fails past 2^64 - 1
    if (!ok)
        return std::nullopt;
    return std::uint64_t(value);
}

QString outOfRange(const QString &option, const QString &value, int min, int max)
{
    return QStringLiteral("Valor inválido para %1: \"%2\" (deve ser um número inteiro de %3 a %4).")
        .arg(option, value)
        .arg(min)
        .arg(max);
}

} // namespace

std::optional<int> CommandLine::themeIndex(const QString &nameOrIndex)
{
    if (const std::optional<qint64> index = number(nameOrIndex, 0, ThemeCatalogue::Count - 1))
        return int(*index);
    const QStringList items = ThemeCatalogue::items();
    const qsizetype at = items.indexOf(nameOrIndex);
    if (at < 0)
        return std::nullopt;
    return int(at);
}

CommandLine::Parsed CommandLine::parse(const QStringList &arguments)
{
    Parsed parsed;
    Options &o = parsed.options;
    bool themeGiven = false;
    bool nameGiven = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        std::optional<QString> inlineValue;
        if (option.startsWith(QStringLiteral("--"))) {
            const qsizetype eq = option.indexOf(u'=');
            if (eq > 0) {
                inlineValue = option.mid(eq + 1);
                option.truncate(eq);
            }
        }

        if (option == QStringLiteral("--help") || option == QStringLiteral("-h")) {
            o.action = Action::Help;
            return parsed; // what follows is not read
        }
        if (option == QStringLiteral("--version")) {
            o.action = Action::Version;
            return parsed;
        }
        if (option == QStringLiteral("--json") && !inlineValue) {
            o.json = true;
            continue;
        }
        if (bool *flag = option == QStringLiteral("--name-line") ? &o.worksheet.nameLine
                         : option == QStringLiteral("--clues")   ? &o.worksheet.clues
                         : option == QStringLiteral("--large")   ? &o.worksheet.large
                         : option == QStringLiteral("--booklet") ? &o.booklet
                                                                 : nullptr;
            flag && !inlineValue) {
            *flag = true;
            continue;
        }

        static const QStringList valued{QStringLiteral("--theme"), QStringLiteral("--import"),
                                        QStringLiteral("--name"),  QStringLiteral("--columns"),
                                        QStringLiteral("--rows"),  QStringLiteral("--min"),
                                        QStringLiteral("--max"),   QStringLiteral("--words"),
                                        QStringLiteral("--seed"),  QStringLiteral("--count"),
                                        QStringLiteral("--out")};
        if (!valued.contains(option)) {
            parsed.error = QStringLiteral("Opção desconhecida: \"%1\".").arg(arguments[i]);
            return parsed;
        }
        QString value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            parsed.error = QStringLiteral("Falta o valor da opção %1.").arg(option);
            return parsed;
        }

        auto bounded = [&](ParameterRange range, int &into) {
            if (const std::optional<qint64> n = number(value, range.min, range.max)) {
                into = int(*n);
                return true;
            }
            parsed.error = outOfRange(option, value, range.min, range.max);
            return false;
        };

        if (option == QStringLiteral("--theme")) {
            const std::optional<int> index = themeIndex(value);
            if (!index) {
                parsed.error = QStringLiteral("Tema desconhecido: \"%1\". Os temas são (nome ou número):\n%2")
                                   .arg(value, ThemeCatalogue::items().join(QStringLiteral(", ")));
                return parsed;
            }
            o.themeIndex = *index;
            themeGiven = true;
        } else if (option == QStringLiteral("--import")) {
            if (value.isEmpty()) {
                parsed.error = QStringLiteral("Falta o nome do ficheiro da opção --import.");
                return parsed;
            }
            o.importFile = value;
        } else if (option == QStringLiteral("--name")) {
            o.name = WordListPreparation::asciiUpper(value);
            nameGiven = true;
            if (o.name.trimmed().isEmpty()) {
                parsed.error = QStringLiteral("O nome do tema (--name) não pode ficar vazio.");
                return parsed;
            }
        } else if (option == QStringLiteral("--columns")) {
            if (!bounded(PuzzleParameters::BoardSize, o.columns))
                return parsed;
        } else if (option == QStringLiteral("--rows")) {
            if (!bounded(PuzzleParameters::BoardSize, o.rows))
                return parsed;
        } else if (option == QStringLiteral("--min")) {
            if (!bounded(PuzzleParameters::MinWordSizes, o.minWordSize))
                return parsed;
        } else if (option == QStringLiteral("--max")) {
            int max = 0;
            if (!bounded(PuzzleParameters::MaxWordSizes, max))
                return parsed;
            o.maxWordSize = max;
        } else if (option == QStringLiteral("--words")) {
            if (!bounded(PuzzleParameters::WordCounts, o.words))
                return parsed;
        } else if (option == QStringLiteral("--count")) {
            if (!bounded(ParameterRange{1, std::numeric_limits<int>::max()}, o.count))
                return parsed;
        } else if (option == QStringLiteral("--seed")) {
            o.seed = seedNumber(value);
            if (!o.seed) {
                parsed.error = QStringLiteral("Valor inválido para --seed: \"%1\" (deve ser um número inteiro "
                                              "de 0 a 18446744073709551615).")
                                   .arg(value);
                return parsed;
            }
        } else if (option == QStringLiteral("--out")) {
            if (value.isEmpty()) {
                parsed.error = QStringLiteral("Falta o nome da pasta da opção --out.");
                return parsed;
            }
            o.outDir = value;
        }
    }

    if (themeGiven && !o.importFile.isEmpty())
        parsed.error = QStringLiteral("Use --theme ou --import, não os dois.");
    else if (nameGiven && o.importFile.isEmpty())
        parsed.error = QStringLiteral("A opção --name só serve com --import.");
    else if (o.maxWordSize && o.minWordSize > *o.maxWordSize) {
        PuzzleParameters given;
        given.minWordSize = o.minWordSize;
        given.maxWordSize = o.maxWordSize;
        // Any theme with a word: only the two lengths are in question here.
        parsed.error = given.validate(ThemeLimits{1, PuzzleParameters::MaxWordSizes.max})->message;
    }
    else if (o.booklet && o.outDir.isEmpty())
        parsed.error = QStringLiteral("A opção --booklet precisa de --out PASTA.");
    else if (!o.json && o.outDir.isEmpty())
        parsed.error = QStringLiteral("Indique o que fazer com as sopas: --json, --out PASTA ou ambos.");
    return parsed;
}

QString CommandLine::helpText()
{
    const PuzzleParameters defaults;
    QString themes;
    const QStringList items = ThemeCatalogue::items();
    for (int i = 0; i < items.size(); ++i)
        themes += QStringLiteral("  %1 %2\n").arg(i, 2).arg(items[i]);
    return QStringLiteral(
               "Utilização: lumarro-gerar [OPÇÕES] --json | --out PASTA\n"
               "Gera sopas de letras sem janela: as mesmas do Lumarro Sopa de Letras.\n"
               "\n"
               "Tema:\n"
               "  --theme NOME|NÚMERO  tema incluído, pelo nome tal como aparece ou pelo\n"
               "                       número (0 a 16); por omissão Animais\n"
               "  --import FICHEIRO    lista de palavras lida como em \"Importar\"; com \"-\",\n"
               "                       lida da entrada padrão (e então com --name)\n"
               "  --name NOME          nome do tema importado (por omissão, o nome do ficheiro)\n"
               "\n"
               "Tabuleiro e palavras:\n"
               "  --columns N          colunas, %2 a %3 (%4)\n"
               "  --rows N             linhas, %2 a %3 (%5)\n"
               "  --min N              tamanho mínimo das palavras, %6 a %7 (%8)\n"
               "  --max N              tamanho máximo das palavras, %9 a %10 (o do tema)\n"
               "  --words N            número máximo de palavras, %11 a %12 (%13)\n"
               "\n"
               "Geração:\n"
               "  --seed N             semente (0 a 18446744073709551615); por omissão, do relógio\n"
               "  --count N            número de sopas (1); a sopa k usa a semente N + k\n"
               "\n"
               "Saída (pelo menos uma):\n"
               "  --out PASTA          grava cada sopa em PDF na pasta, como o botão \"Gravar\"\n"
               "  --json               escreve cada sopa numa linha JSON na saída padrão\n"
               "  --booklet            com --out, todas as sopas num só PDF: primeiro as sopas,\n"
               "                       depois as soluções pela mesma ordem\n"
               "\n"
               "Página 1 do PDF (ficha para a turma):\n"
               "  --name-line          linha para o nome, a turma e a data\n"
               "  --clues              as pistas (entradas PALAVRA=pista) em vez das palavras\n"
               "  --large              letras grandes, em tabuleiros até 15 x 15\n"
               "\n"
               "  --help               mostra esta ajuda\n"
               "  --version            mostra a versão\n"
               "\n"
               "Temas:\n"
               "%1"
               "\n"
               "Estado de saída: 0 sucesso; 1 falha ao gravar; 2 opção, tema, ficheiro ou pasta inválidos.\n")
        .arg(themes)
        .arg(PuzzleParameters::BoardSize.min)
        .arg(PuzzleParameters::BoardSize.max)
        .arg(defaults.columns)
        .arg(defaults.rows)
        .arg(PuzzleParameters::MinWordSizes.min)
        .arg(PuzzleParameters::MinWordSizes.max)
        .arg(defaults.minWordSize)
        .arg(PuzzleParameters::MaxWordSizes.min)
        .arg(PuzzleParameters::MaxWordSizes.max)
        .arg(PuzzleParameters::WordCounts.min)
        .arg(PuzzleParameters::WordCounts.max)
        .arg(defaults.words);
}
