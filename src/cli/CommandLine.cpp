/*
 * Turns the argument list into a checked set of options or a single error message in Portuguese.
 * One table describes the options: getopt's own tables are built from it, and the parser looks
 * rows up in it to name an option in messages. Each value is checked as it is read, and the first
 * mistake ends the parsing; rules that join several options are checked once all of them have been
 * read. The help text takes its ranges and defaults from the same constants and option defaults
 * that the parser uses, so the two stay in step.
 */
#include "CommandLine.h"

#include "themes/ThemeCatalogue.h"
#include "themes/ThemeFileDecoder.h"

#include <QFile>

#include <getopt.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The bounds of the numeric options: the puzzle's parameters have them, and
// the window's controls take the same.
using Range = ParameterRange;
constexpr Range ColumnsRange = PuzzleParameters::BoardSize;
constexpr Range RowsRange = PuzzleParameters::BoardSize;
constexpr Range MinWordSizeRange = PuzzleParameters::MinWordSizes;
constexpr Range MaxWordSizeRange = PuzzleParameters::MaxWordSizes;
constexpr Range WordsRange = PuzzleParameters::WordCounts;
// Ends at the largest int, so a count that passes the check fits when it is narrowed from 64 bits.
constexpr Range CountRange{1, std::numeric_limits<int>::max()};

// Every option. A new one takes a row here (its short letter, or 0 for none),
// a case in parse() and a line in the help text.
enum Id : int {
    // Options with a short form use its letter as their id.
    Help = 'h',
    Version = 'V',
    Json = 'j',
    Theme = 't',
    Import = 'i',
    Columns = 'c',
    Rows = 'r',
    Words = 'w',
    Seed = 's',
    Count = 'n',
    Out = 'o',
    Directions = 'd',
    // Long only: ids past every letter.
    Name = 256,
    // Numbered on from Name, so this is 257 and BookletFlag is 262. Staying at 256 or above is
    // what keeps these ids out of the short letters.
    MinWordSize,
    MaxWordSize,
    NameLine,
    Clues,
    Large,
    BookletFlag,
};

// One option as the parser knows it. The id is also the value getopt returns for it, so ids must
// differ from each other and from ':' and '?', which getopt uses for failures.
struct OptionRow
{
    const char *name;
    bool takesValue;
    Id id;
};

constexpr OptionRow OptionTable[] = {
    {"help", false, Help},       {"version", false, Version},  {"json", false, Json},
    {"theme", true, Theme},      {"import", true, Import},     {"name", true, Name},
    {"columns", true, Columns},  {"rows", true, Rows},         {"min", true, MinWordSize},
    {"max", true, MaxWordSize},  {"words", true, Words},       {"seed", true, Seed},
    {"count", true, Count},      {"out", true, Out},           {"name-line", false, NameLine},
    {"clues", false, Clues},     {"large", false, Large},       {"booklet", false, BookletFlag},
    {"directions", true, Directions},
};

// Gives null for an id with no row. The parser relies on this when getopt reports an unknown
// letter, or 0 for a long name it could not settle.
const OptionRow *rowOf(int id)
{
    for (const OptionRow &s : OptionTable)
        if (s.id == id)
            return &s;
    return nullptr;
}

// getopt's option tables, built once from OptionTable: the short letters (after
// ":" so that a missing value is told apart from an unknown option) and
// the long names, ending in a zero row.
struct GetoptTables
{
    std::string shortOptions = ":";
    std::vector<option> longOptions;

    GetoptTables()
    {
        for (const OptionRow &s : OptionTable) {
            // Builds the string in table order: "help" adds "h" and "theme" adds "t:", while
            // "name" adds nothing. It begins ":hVjt:i:c:r:".
            if (s.id < 256) {
                shortOptions += char(s.id);
                if (s.takesValue)
                    shortOptions += ':';
            }
            // With a null flag pointer getopt_long returns the id itself, the same one the short
            // letter gives, so a single case in parse() serves both forms. The name is a string
            // literal, so the pointer stays good.
            longOptions.push_back({s.name, s.takesValue ? required_argument : no_argument, nullptr, s.id});
        }
        longOptions.push_back({nullptr, 0, nullptr, 0});
    }
};

const GetoptTables &tables()
{
    // Built on the first call and kept until the program ends, so the pointers handed to getopt
    // stay valid between calls.
    static const GetoptTables t;
    return t;
}

// A whole decimal number in min..max, with no sign, blanks or other characters.
std::optional<qint64> number(const QString &text, qint64 min, qint64 max)
{
    // Eighteen digits always fit in a qint64, whose limit has nineteen, so the conversion below
    // cannot overflow. Leading zeros count as digits: "007" is 7, but a longer run of zeros is
    // refused.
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

// A seed may use all 64 bits, so the length cannot be limited as in number(); the conversion
// itself reports overflow. 18446744073709551615 is accepted and 18446744073709551616 is not. The
// digits are checked first because Qt's conversion would also take surrounding blanks or a plus
// sign.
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

QString outOfRange(const QString &option, const QString &value, Range range)
{
    return QStringLiteral("Valor inválido para %1: \"%2\" (deve ser um número inteiro de %3 a %4).")
        .arg(option, value)
        .arg(range.min)
        .arg(range.max);
}

QString rangeText(Range range)
{
    return QStringLiteral("%1 a %2").arg(range.min).arg(range.max);
}

// The text with its case and accents set aside, so that "PAÍSES", "Paises"
// and "paises" name the same theme.
QString folded(const QString &text)
{
    // Form D splits an accented letter into its base letter and a separate mark, which the loop
    // then drops: "PAÍSES" becomes "PAISES", and case folding makes it "paises". A cedilla goes
    // the same way, so "ç" matches "c".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.toCaseFolded();
}

// The long options that `typed` ("--co", "--co=5") is a prefix of.
QStringList longOptionsStartingWith(const QString &typed)
{
    // Drops the two dashes and anything from "=" on: "--co=5" leaves "co", which starts both
    // "columns" and "count". Without an "=" the whole name is kept.
    QString name = typed.mid(2);
    name.truncate(name.indexOf(u'=') < 0 ? name.size() : name.indexOf(u'='));
    QStringList found;
    for (const OptionRow &s : OptionTable)
        if (QString::fromLatin1(s.name).startsWith(name))
            found += QStringLiteral("--") + QString::fromLatin1(s.name);
    return found;
}

} // namespace

std::optional<int> CommandLine::themeIndex(const QString &nameOrIndex)
{
    // A number within the catalogue is taken as an index before any name is tried. A number
    // outside it is not refused here but goes on to be compared as a name.
    if (const std::optional<qint64> index = number(nameOrIndex, 0, ThemeCatalogue::Count - 1))
        return int(*index);
    const QString wanted = folded(nameOrIndex);
    const QStringList items = ThemeCatalogue::items();
    // The shown item and the key are both folded like the wanted text, and the first theme that
    // matches either one wins.
    for (int i = 0; i < ThemeCatalogue::Count; ++i)
        if (folded(items[i]) == wanted || folded(ThemeCatalogue::key(i).value_or(QString())) == wanted)
            return i;
    return std::nullopt;
}

// Returns at the first mistake, with the options read up to then already filled in, so they are of
// use only when ok() is true. An option given twice keeps its last value: "-r 10 -r 12" gives 12
// rows.
CommandLine::Parsed CommandLine::parse(const QStringList &arguments)
{
    Parsed parsed;
    Options &o = parsed.options;
    bool themeGiven = false;
    bool nameGiven = false;

    // getopt reads (and reorders) an argv of its own, in the encoding the
    // arguments came in; values are decoded back the same way.
    std::vector<QByteArray> storage{QByteArrayLiteral("lumarro-gerar")};
    for (const QString &a : arguments)
        storage.push_back(QFile::encodeName(a));
    // These pointers lead into storage, which must stay alive and unchanged while getopt runs:
    // optarg and the entries of argv point into it, and getopt moves the pointers about.
    std::vector<char *> argv;
    for (QByteArray &a : storage)
        argv.push_back(a.data());
    // The closing null that a C argv has; argc below is taken from storage and so does not count
    // it.
    argv.push_back(nullptr);
    const int argc = int(storage.size());

    optind = 0; // glibc: start afresh, as for a new program
    opterr = 0; // the messages are ours, in Portuguese
    int id = 0;
    // getopt_long writes this only when it meets a long option. It is set back to -1 on every
    // turn, or a short option after a long one would be named in messages by its long form.
    int longIndex = -1;
    while ((id = getopt_long(argc, argv.data(), tables().shortOptions.c_str(), tables().longOptions.data(),
                             &longIndex)) != -1) {
        const bool failed = id == ':' || id == '?';
        // On a failure getopt has just stepped past the argument at fault.
        const QString typed = failed ? QFile::decodeName(argv[optind - 1]) : QString();
        // On a failure optopt tells which option it was: its id when a value is missing or not
        // wanted, the letter itself when that is unknown, and 0 when a long name is unknown or
        // ambiguous.
        const OptionRow *row = rowOf(failed ? optopt : id);
        const bool asLong = failed ? typed.startsWith(QStringLiteral("--")) : longIndex >= 0;
        longIndex = -1;
        // The option as it is named in messages: the way the user wrote it.
        const QString option = row && asLong ? QStringLiteral("--") + QString::fromLatin1(row->name)
                                              : QStringLiteral("-") + QChar(char16_t(row ? int(row->id) : optopt));
        if (id == ':') {
            parsed.error = QStringLiteral("Falta o valor da opção %1.").arg(option);
            return parsed;
        }
        // Four mistakes end here. "--json=1" has a row but takes no value; "-x" has no row but
        // leaves its letter in optopt; "--co" leaves 0 and has several candidates; "--foo" leaves
        // 0 and has none.
        if (id == '?') {
            if (row) // only a long option written with "=" gets here
                parsed.error = QStringLiteral("A opção %1 não leva valor: \"%2\".").arg(option, typed);
            else if (optopt != 0)
                parsed.error = QStringLiteral("Opção desconhecida: \"%1\".").arg(option);
            else if (const QStringList candidates = longOptionsStartingWith(typed); candidates.size() > 1)
                parsed.error = QStringLiteral("Opção ambígua: \"%1\" (pode ser %2).")
                                   .arg(typed, candidates.join(QStringLiteral(" ou ")));
            else
                parsed.error = QStringLiteral("Opção desconhecida: \"%1\".").arg(typed);
            return parsed;
        }

        // Past the failures the id comes from the table, so row is not null. optarg is read only
        // for options that take a value, since getopt leaves it null for the others.
        const QString value = row->takesValue ? QFile::decodeName(optarg) : QString();
        // Reads the current value into an int option. When it is refused the target keeps its old
        // value and the error is set, so the caller only has to return.
        auto bounded = [&](Range range, int &into) {
            if (const std::optional<qint64> n = number(value, range.min, range.max)) {
                into = int(*n);
                return true;
            }
            parsed.error = outOfRange(option, value, range);
            return false;
        };

        // There is no default label, so a compiler that warns about unhandled enum values points
        // out an Id that lacks its case.
        switch (Id(id)) {
        case Help:
            // Order matters: "-h --rows=x" shows the help, while "--rows=x -h" stops at the bad
            // value first. The checks after the loop are skipped too, so help needs neither --json
            // nor --out.
            o.action = Action::Help;
            return parsed; // what follows is not read
        case Version:
            o.action = Action::Version;
            return parsed;
        case Json:
            o.json = true;
            break;
        case Theme: {
            const std::optional<int> index = themeIndex(value);
            if (!index) {
                parsed.error = QStringLiteral("Tema desconhecido: \"%1\". Os temas são (nome ou número):\n%2")
                                   .arg(value, ThemeCatalogue::items().join(QStringLiteral(", ")));
                return parsed;
            }
            o.themeIndex = *index;
            // Noted apart because the default index is 0 as well: "--theme=0" could not otherwise
            // be told from no theme at all when --import is also given.
            themeGiven = true;
            break;
        }
        case Import:
            // An empty importFile stands for "no import" in the checks below and in the run, so
            // "--import=" has to be refused here or it would be silently ignored.
            if (value.isEmpty()) {
                parsed.error = QStringLiteral("Falta o nome do ficheiro da opção --import.");
                return parsed;
            }
            o.importFile = value;
            break;
        case Name:
            // Goes through the same conversion as a name taken from the file. The check for blanks
            // comes after it, because the converted name is the one that is used.
            o.name = ThemeFileDecoder::themeName(value);
            nameGiven = true;
            if (o.name.trimmed().isEmpty()) {
                parsed.error = QStringLiteral("O nome do tema (--name) não pode ficar vazio.");
                return parsed;
            }
            break;
        case Columns:
            if (!bounded(ColumnsRange, o.columns))
                return parsed;
            break;
        case Rows:
            if (!bounded(RowsRange, o.rows))
                return parsed;
            break;
        case MinWordSize:
            if (!bounded(MinWordSizeRange, o.minWordSize))
                return parsed;
            break;
        case MaxWordSize: {
            // A plain int in between, because maxWordSize is optional and bounded() fills an int.
            // The option stays empty, meaning the theme's own setting, unless a good value was
            // given.
            int max = 0;
            if (!bounded(MaxWordSizeRange, max))
                return parsed;
            o.maxWordSize = max;
            break;
        }
        case Words:
            if (!bounded(WordsRange, o.words))
                return parsed;
            break;
        case Directions:
            // Fills the set and writes its own message on failure, so no range text is added here.
            if (!DirectionSet::parse(value, o.directions, &parsed.error))
                return parsed;
            break;
        case Count:
            if (!bounded(CountRange, o.count))
                return parsed;
            break;
        case Seed:
            o.seed = seedNumber(value);
            if (!o.seed) {
                parsed.error = QStringLiteral("Valor inválido para %1: \"%2\" (deve ser um número inteiro "
                                              "de 0 a 18446744073709551615).")
                                   .arg(option, value);
                return parsed;
            }
            break;
        case Out:
            // As with --import, an empty value would later read as the option not being given.
            if (value.isEmpty()) {
                parsed.error = QStringLiteral("Falta o nome da pasta da opção --out.");
                return parsed;
            }
            o.outDir = value;
            break;
        case NameLine:
            o.worksheet.nameLine = true;
            break;
        case Clues:
            o.worksheet.clues = true;
            break;
        case Large:
            o.worksheet.large = true;
            break;
        case BookletFlag:
            o.booklet = true;
            break;
        }
    }
    // The program takes no operands: whatever is left (after "--" too) is a mistake.
    if (optind < argc) {
        parsed.error = QStringLiteral("Opção desconhecida: \"%1\".").arg(QFile::decodeName(argv[optind]));
        return parsed;
    }

    // These rules wait until everything is read because the options may come in any order. The
    // chain reports at most one problem, the first that applies.
    if (themeGiven && !o.importFile.isEmpty())
        parsed.error = QStringLiteral("Use --theme ou --import, não os dois.");
    else if (nameGiven && o.importFile.isEmpty())
        parsed.error = QStringLiteral("A opção --name só serve com --import.");
    else if (o.maxWordSize && o.minWordSize > *o.maxWordSize) {
        // Borrows the wording of the parameters' own check, so that the message is written in one
        // place. The result is dereferenced at once: this branch depends on validate() refusing a
        // minimum above the maximum, as in "--min=10 --max=5", so the two conditions must agree.
        PuzzleParameters given;
        given.minWordSize = o.minWordSize;
        given.maxWordSize = o.maxWordSize;
        // Any theme with a word: only the two lengths are in question here.
        parsed.error = given.validate(ThemeLimits{1, PuzzleParameters::MaxWordSizes.max})->message;
    } else if (o.booklet && o.outDir.isEmpty())
        parsed.error = QStringLiteral("A opção --booklet precisa de --out PASTA.");
    else if (!o.json && o.outDir.isEmpty())
        parsed.error = QStringLiteral("Indique o que fazer com as sopas: --json, --out PASTA ou ambos.");
    return parsed;
}

// Each block gets its values before the blocks are joined, so markers are numbered from %1 again
// in every block. A new value needs its marker and its arg() call in the same block and in the
// same order.
QString CommandLine::helpText()
{
    const Options defaults; // the puzzle's parameters' own defaults
    QString themes;
    const QStringList items = ThemeCatalogue::items();
    // The width of 2 aligns the numbers on the right, so 0 to 9 line up with 10 and above.
    for (int i = 0; i < items.size(); ++i)
        themes += QStringLiteral("  %1 %2\n").arg(i, 2).arg(items[i]);
    return QStringLiteral("Utilização: lumarro-gerar [OPÇÃO]... --json | --out PASTA\n"
                          "Gera sopas de letras sem janela: as mesmas do Lumarro Sopa de Letras.\n"
                          "\n"
                          "Tema:\n"
                          "  -t, --theme=NOME|NÚMERO  tema incluído, pelo nome (maiúsculas e acentos à\n"
                          "                           escolha) ou pelo número (0 a %1); por omissão %2\n"
                          "  -i, --import=FICHEIRO    lista de palavras lida como em \"Importar\"; com \"-\",\n"
                          "                           lida da entrada padrão (e então com --name)\n"
                          "      --name=NOME          nome do tema importado (por omissão, o nome do ficheiro)\n")
               .arg(ThemeCatalogue::Count - 1)
               .arg(items.value(defaults.themeIndex)) +
           QStringLiteral("\n"
                          "Tabuleiro e palavras:\n"
                          "  -c, --columns=N          colunas, %1 (%2)\n"
                          "  -r, --rows=N             linhas, %3 (%4)\n"
                          "      --min=N              tamanho mínimo das palavras, %5 (%6)\n"
                          "      --max=N              tamanho máximo das palavras, %7 (o do tema)\n"
                          "  -w, --words=N            número máximo de palavras, %8 (%9)\n"
                          "  -d, --directions=D       direções das palavras: facil (E,S), medio (E,S,SE,NE),\n"
                          "                           dificil (todas, por omissão) ou uma lista das\n"
                          "                           direções O,N,S,E,NO,SO,SE,NE (-d E,S,SE)\n")
               .arg(rangeText(ColumnsRange))
               .arg(defaults.columns)
               .arg(rangeText(RowsRange))
               .arg(defaults.rows)
               .arg(rangeText(MinWordSizeRange))
               .arg(defaults.minWordSize)
               .arg(rangeText(MaxWordSizeRange), rangeText(WordsRange))
               .arg(defaults.words) +
           QStringLiteral("\n"
                          "Geração:\n"
                          "  -s, --seed=N             semente (0 a 18446744073709551615); por omissão, do relógio\n"
                          "  -n, --count=N            número de sopas (%1); a sopa k usa a semente N + k\n"
                          "\n"
                          "Saída (pelo menos uma):\n"
                          "  -o, --out=PASTA          grava cada sopa em PDF na pasta, como o botão \"Gravar\"\n"
                          "  -j, --json               escreve cada sopa numa linha JSON na saída padrão\n"
                          "      --booklet            com --out, todas as sopas num só PDF: primeiro as sopas,\n"
                          "                           depois as soluções pela mesma ordem\n"
                          "\n"
                          "Página 1 do PDF (ficha para a turma):\n"
                          "      --name-line          linha para o nome, a turma e a data\n"
                          "      --clues              as pistas (entradas PALAVRA=pista) em vez das palavras\n"
                          "      --large              letras grandes, em tabuleiros até 15 x 15\n"
                          "\n"
                          "  -h, --help               mostra esta ajuda\n"
                          "  -V, --version            mostra a versão, os direitos de autor e a licença\n"
                          "\n"
                          "Cada valor vem a seguir à opção ou depois de \"=\" (--rows 12, --rows=12, -r 12);\n"
                          "uma opção longa pode ser abreviada enquanto não for ambígua (--col 12);\n"
                          "\"--\" termina as opções.\n"
                          "\n"
                          "Temas:\n"
                          "%2"
                          "\n"
                          "Estado de saída: 0 sucesso; 1 falha ao gravar; 2 opção, tema, ficheiro ou pasta "
                          "inválidos.\n")
               .arg(defaults.count)
               .arg(themes);
}
