/*
 * Builds the start-up window as a single picture label filling a fixed client area.
 */
#include "uSplash.h"

#include "platform/Artwork.h"
#include "platform/SystemFonts.h"
#include "platform/WindowPlacement.h"

#include <QLabel>

namespace {
// Window, label and picture all take this size, so they stay equal.
constexpr QSize ClientSize(400, 286);
}

TsSplash::TsSplash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("sSplash"));
    setWindowTitle(QStringLiteral("sSplash"));
    setFont(SystemFonts::tahoma(11));
    setFixedSize(ClientSize);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(0, 0), ClientSize));
    Image1->setPixmap(Artwork::picture(Artwork::Splash, ClientSize));

    // Comes last, when the size is final.
    WindowPlacement::centreOnScreen(this);
}
