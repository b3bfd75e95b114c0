/*
 * Filters key presses on buttons and turns plain Return or Enter into click().
 */
#include "EnterClicksButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

bool EnterClicksButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keypad Enter carries KeypadModifier, so that one modifier is let through.
    if (!button || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (!key->isAutoRepeat())
        button->click(); // does nothing while the button is disabled
    // Repeats are swallowed too, though they do not click.
    return true;
}
