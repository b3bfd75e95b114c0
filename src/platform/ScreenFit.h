#pragma once

#include <QSize>

// The scale at which a fixed-size window fits its screen. Qt draws a window
// of W x H device-independent pixels as W x H times the scale in screen
// pixels; at 200 % a window designed for 96 dpi can be taller than a Full HD
// screen, with its caption bar out of reach.
class ScreenFit
{
public:
    // Room kept, in device-independent pixels at the window's scale, for the
    // frame the window manager draws around the window (caption bar and borders).
    static constexpr int FrameAllowance = 40;

    // The largest scale, at most `scale` and never below 1, at which a window
    // of `window` (device-independent pixels, frame not included) fits in
    // `available` screen pixels with its frame; `scale` itself when it
    // already fits or is 1 or less. Rounded down to hundredths.
    static double fittingScale(QSize window, QSize available, double scale);

    // Called before any window of the process exists: when a window of
    // `window` does not fit the primary screen at the current scale, starts
    // the program again at the largest scale that fits (by setting
    // QT_SCALE_FACTOR, which Qt reads when the application is created) and
    // does not return. Returns, changing nothing, when the window fits, when
    // the program was already started again, or when it cannot be.
    static void restartToFit(QSize window, char **argv);
};
