#include "SystemFonts.h"
#include "WidgetInteraction.h"
#include "engine/Random.h"
#include "engine/SystemClock.h"
#include "uQvCP.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumarro Sopa de Letras"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumarro Sopa de Letras"));
    SystemFonts::registerProgramFonts();

    // Qt's own dialogs and buttons in Portuguese.
    QTranslator qtTranslator;
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qtTranslator.load(QLocale(QLocale::Portuguese, QLocale::Portugal), QStringLiteral("qt"), QStringLiteral("_"),
                          translations))
        QApplication::installTranslator(&qtTranslator);

    Random random;
    SystemClock clock;
    WidgetInteraction interaction;
    TForm1 form(random, clock, interaction);
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
