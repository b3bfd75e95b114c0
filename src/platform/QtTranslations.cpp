/*
 * Stacks up to three translators on the application: the Brazilian catalogue, the European one and
 * the corrections. A text is looked for in the reverse of that order, and the first translator
 * that knows it wins. The corrections are added only when a catalogue has loaded, so that
 * Portuguese does not turn up in otherwise English dialogs.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {
// A text of the European catalogue with a typing fault, and the kinds of
// file that neither catalogue translates.
class Corrections : public QTranslator
{
public:
    // No catalogue is loaded into this translator, so the base class would call it empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        struct Text
        {
            const char *context;
            const char *source;
            const char16_t *portuguese;
        };
        static constexpr Text texts[] = {
            {"QFileDialog", "Files of type:", u"Ficheiros do tipo:"},
            {"QAbstractFileIconProvider", "Folder", u"Pasta"},
            {"QAbstractFileIconProvider", "File", u"Ficheiro"},
            {"QAbstractFileIconProvider", "%1 File", u"Ficheiro %1"},
        };
        for (const Text &t : texts)
            if (qstrcmp(context, t.context) == 0 && qstrcmp(sourceText, t.source) == 0)
                return QString::fromUtf16(t.portuguese);
        // A null string means "not known here" and sends Qt on to the next translator.
        return QString();
    }
};
} // namespace

bool QtTranslations::install()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool loaded = false;
    // The translator installed last is asked first.
    for (QLocale::Territory territory : {QLocale::Brazil, QLocale::Portugal}) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QLocale(QLocale::Portuguese, territory), QStringLiteral("qt"), QStringLiteral("_"),
                              folder))
            continue;
        // The application does not take ownership, so m_translators must keep the object alive
        // while its texts are in use.
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
        loaded = true;
    }
    if (loaded) {
        auto corrections = std::make_unique<Corrections>();
        QCoreApplication::installTranslator(corrections.get());
        m_translators.push_back(std::move(corrections));
    }
    return loaded;
}
