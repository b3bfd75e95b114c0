#pragma once

class QWidget;

// Where the program's windows open on the screen.
class WindowPlacement
{
public:
    // Moves a top-level window so that its frame is centred in the available
    // area of the screen it is on (the primary screen when it has none yet).
    // Does nothing when there is no screen at all.
    static void centreOnScreen(QWidget *window);
};
