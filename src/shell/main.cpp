#include "platform/Artwork.h"
#include "platform/DisplayStartGuard.h"
#include "platform/QtTranslations.h"
#include "platform/ScreenFit.h"
#include "platform/SystemFonts.h"
#include "platform/VisualStyle.h"
#include "platform/WidgetInteraction.h"
#include "engine/Random.h"
#include "engine/SystemClock.h"
#include "uQvCP.h"
#include "uSplash.h"

#include <QApplication>

#include <optional>

int main(int argc, char *argv[])
{
    // Without a display to open windows on, a Portuguese message and a
    // plain exit rather than Qt's English text and an abort.
    std::optional<DisplayStartGuard> withoutDisplay(std::in_place);
    QApplication app(argc, argv);
    withoutDisplay.reset();
    // At a scale where the main window would not fit the screen, the program
    // starts again at the largest scale that does, before it shows anything.
    ScreenFit::restartToFit(TForm1::ClientSize, argv);
    SystemFonts::registerProgramFonts();

    // The splash first, painted at once: it stays up while the windows and
    // the first theme are prepared.
    auto *sSplash = new TsSplash;
    sSplash->show();
    sSplash->repaint();
    QCoreApplication::processEvents();

    // When the style cannot be applied, apply() has said why on stderr and
    // the program keeps Qt's default look.
    VisualStyle::apply(QStringLiteral("Sky"));

    QApplication::setApplicationName(QStringLiteral("Lumarro Sopa de Letras"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumarro Sopa de Letras"));
    QApplication::setDesktopFileName(QStringLiteral("lumarro-sopa-de-letras"));
    QApplication::setWindowIcon(Artwork::programIcon());

    // Qt's own dialogs and buttons in Portuguese; without the catalogues they stay in English.
    QtTranslations qtTranslations;
    qtTranslations.install();

    Random random;
    SystemClock clock;
    WidgetInteraction interaction;
    TForm1 form(random, clock, interaction);

    sSplash->hide();
    delete sSplash;
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
