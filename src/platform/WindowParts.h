#pragma once

class QFrame;
class QWidget;

// Pieces that several windows build the same way.
class WindowParts
{
public:
    // A sunken box frame at the given place inside `parent`, named `name` when one is given.
    static QFrame *bevel(QWidget *parent, int x, int y, int width, int height, const char *name = nullptr);
};
