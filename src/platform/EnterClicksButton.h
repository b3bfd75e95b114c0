#pragma once

#include <QObject>

// Makes Return and Enter press the focused push button, as Space does. A
// button outside a dialog takes neither key by itself, so a keyboard user
// pressing Enter on "Gerar" would see nothing happen. Install one filter on
// every button it should serve; a held key clicks once.
class EnterClicksButton : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
