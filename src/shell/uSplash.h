#pragma once

#include <QWidget>

class QLabel;

// The start-up picture: a borderless 400 x 286 window in the centre of the
// screen, shown while the program prepares its windows and the first theme.
// It has no handlers; the start-up code creates, shows and deletes it.
class TsSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TsSplash(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr; // the picture, covering the whole client area
};
