#include "platform/Artwork.h"
#include "platform/DisplayStartGuard.h"
#include "platform/QtTranslations.h"
#include "platform/ScreenFit.h"
#include "platform/SystemFonts.h"
#include "platform/VisualStyle.h"
#include "platform/WidgetInteraction.h"
#include "support/Random.h"
#include "support/SystemClock.h"
#include "output/VersionNotice.h"
#include "uQvCP.h"
#include "uSplash.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// --help and --version, answered before anything asks for a display. Every
// other argument is left to Qt (-platform, -style...), as it always was.
// Returns the exit status when one of them was given.
std::optional<int> answerInformationOption(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        QString text;
        if (std::strcmp(a, "--") == 0)
            break;
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0)
            text = QStringLiteral("Utilização: lumarro-sopa-de-letras [OPÇÃO]\n"
                                  "Abre a janela do Lumarro Sopa de Letras, que gera sopas de letras e as grava\n"
                                  "em PDF.\n"
                                  "\n"
                                  "  -h, --help     mostra esta ajuda\n"
                                  "  -V, --version  mostra a versão, os direitos de autor e a licença\n"
                                  "\n"
                                  "As outras opções são as do Qt (por exemplo -platform offscreen).\n"
                                  "Para gerar sopas sem janela, a partir de um script: lumarro-gerar --help\n");
        else if (std::strcmp(a, "--version") == 0 || std::strcmp(a, "-V") == 0)
            text = VersionNotice::text(QStringLiteral("lumarro-sopa-de-letras"));
        else
            continue;
        const QByteArray bytes = text.toUtf8();
        const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
        return written && std::fflush(stdout) == 0 ? 0 : 1;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerInformationOption(argc, argv))
        return *status;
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
