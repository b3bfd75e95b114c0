#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unistd.h>

namespace {
// Set in the program started again, so it never starts itself a third time.
constexpr char RestartedVariable[] = "LUMARRO_SCALE_FITTED";
} // namespace

double ScreenFit::fittingScale(QSize window, QSize available, double scale)
{
    if (scale <= 1 || window.isEmpty() || available.isEmpty())
        return scale;
    const double w = window.width() + FrameAllowance;
    const double h = window.height() + FrameAllowance;
    if (w * scale <= available.width() && h * scale <= available.height())
        return scale;
    const double fits = std::min(available.width() / w, available.height() / h);
    return std::max(1.0, std::floor(fits * 100) / 100);
}

void ScreenFit::restartToFit(QSize window, char **argv)
{
    if (qEnvironmentVariableIsSet(RestartedVariable))
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const double scale = screen->devicePixelRatio();
    const QSize available = (QSizeF(screen->availableGeometry().size()) * scale).toSize();
    const double fitted = fittingScale(window, available, scale);
    if (fitted >= scale)
        return;
    // QT_SCALE_FACTOR multiplies whatever scale the screen itself asks for.
    bool ok = false;
    double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || factor <= 0)
        factor = 1;
    factor *= fitted / scale;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 4));
    qputenv(RestartedVariable, "1");
    execv("/proc/self/exe", argv);
    // Still here: the program could not be started again; it goes on as it is.
    qunsetenv(RestartedVariable);
}
