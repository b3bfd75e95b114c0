#include "FocusMarkStyle.h"

#include <QStyleOption>

#include <optional>

namespace {
// A copy of `option` that draws its focus as after a keyboard move, when it
// is an option of the type `Option` with the focus; nothing otherwise.
template <typename Option>
std::optional<Option> markedFocus(const QStyleOption *option)
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    if (!typed || !(typed->state & QStyle::State_HasFocus))
        return std::nullopt;
    Option copy(*typed);
    copy.state |= QStyle::State_KeyboardFocusChange;
    return copy;
}
} // namespace

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (const auto focus = markedFocus<QStyleOptionFocusRect>(option))
        return QProxyStyle::drawPrimitive(element, &*focus, painter, widget);
    if (const auto button = markedFocus<QStyleOptionButton>(option))
        return QProxyStyle::drawPrimitive(element, &*button, painter, widget);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (const auto button = markedFocus<QStyleOptionButton>(option))
        return QProxyStyle::drawControl(element, &*button, painter, widget);
    QProxyStyle::drawControl(element, option, painter, widget);
}
