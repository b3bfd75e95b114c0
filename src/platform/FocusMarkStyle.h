#pragma once

#include <QProxyStyle>

// The platform's own look, with the keyboard focus marked on buttons
// wherever it is. The platform marks a focused button only after the focus
// was moved with the keyboard, so a button focused by a click, or handed the
// focus back when a long action ends, would show no mark, and a key press
// would act on a control the user cannot see.
class FocusMarkStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
