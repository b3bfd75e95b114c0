/*
 * Serves the built-in themes from one fixed table, where a theme's index is its row number. Its
 * word list is read from the program's resources at the first request and kept for the rest of the
 * run.
 */
#include "ThemeCatalogue.h"

#include <QFile>

#include <array>

namespace {
struct ThemeInfo
{
    const char16_t *item;
    const char16_t *key;
    const char *file;
};

// Reordering rows changes what an index means. A surplus row does not compile, but a missing one
// would leave null pointers at the end.
const std::array<ThemeInfo, ThemeCatalogue::Count> themes{{
    {u"Animais", u"ANIMAIS", "00-animais.txt"},
    {u"Capitais", u"CAPITAIS", "01-capitais.txt"},
    {u"Cidades", u"CIDADES", "02-cidades.txt"},
    {u"Desportos", u"DESPORTOS", "03-desportos.txt"},
    {u"Elementos", u"ELEMENTOS", "04-elementos.txt"},
    {u"Estrelas", u"ESTRELAS", "05-estrelas.txt"},
    {u"Frutas/Legumes", u"FRUTAS/LEGUMES", "06-frutas-legumes.txt"},
    {u"Localidades", u"LOCALIDADES", "07-localidades.txt"},
    {u"Nomes/Apelidos", u"NOMES/APELIDOS", "08-nomes-apelidos.txt"},
    {u"Países", u"PAÍSES", "09-paises.txt"},
    {u"Plantas", u"PLANTAS", "10-plantas.txt"},
    {u"Praias", u"PRAIAS", "11-praias.txt"},
    {u"Rios", u"RIOS", "12-rios.txt"},
    {u"Verbos", u"VERBOS", "13-verbos.txt"},
    {u"Adjetivos", u"ADJETIVOS", "14-adjetivos.txt"},
    {u"Advérbios", u"ADVÉRBIOS", "15-adverbios.txt"},
    {u"Geral", u"GERAL", "16-geral.txt"},
}};

// Reads a compiled-in word list: UTF-8, one entry per line.
QStringList readList(int index)
{
    QFile file(QStringLiteral(":/themes/") + ThemeCatalogue::fileName(index));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(u'\n');
    // A final line break leaves an empty last piece: "A\nB\n" splits into "A", "B" and "", and
    // only that last one goes. Empty lines elsewhere stay.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

QStringList ThemeCatalogue::items()
{
    QStringList out;
    for (const ThemeInfo &t : themes)
        out.append(QString::fromUtf16(t.item));
    return out;
}

std::optional<QString> ThemeCatalogue::key(int index)
{
    if (index < 0 || index >= Count)
        return std::nullopt;
    return QString::fromUtf16(themes[index].key);
}

QString ThemeCatalogue::fileName(int index)
{
    // Precondition: 0 <= index < Count, which the callers check.
    return QString::fromLatin1(themes[index].file);
}

const QStringList &ThemeCatalogue::entries(int index)
{
    static const QStringList empty;
    static std::array<std::optional<QStringList>, Count> cache;
    if (index < 0 || index >= Count)
        return empty;
    // An optional tells a list not yet read from one read as empty. A filled slot is not replaced,
    // so returned references stay valid.
    if (!cache[index])
        cache[index] = readList(index);
    return *cache[index];
}
