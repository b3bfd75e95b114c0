/*
 * Makes sunken frames that belong to the widget they lie in and are deleted with it.
 */
#include "WindowParts.h"

#include <QFrame>

QFrame *WindowParts::bevel(QWidget *parent, int x, int y, int width, int height, const char *name)
{
    auto *f = new QFrame(parent);
    if (name)
        f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(x, y, width, height);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return f;
}
