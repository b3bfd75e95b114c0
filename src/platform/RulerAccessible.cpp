#include "RulerAccessible.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char RulerProperty[] = "lumarroRuler";

QAccessibleInterface *rulerFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->property(RulerProperty).toBool())
        return new RulerAccessible(widget);
    return nullptr;
}
} // namespace

void RulerAccessible::describe(QWidget *ruler, const QString &name)
{
    static const bool installed = [] {
        QAccessible::installFactory(rulerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    ruler->setProperty(RulerProperty, true);
    // Qt may have made the ruler its table interface already, while the
    // ruler was being built; that one is dropped so the factory is asked.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(ruler);
    if (made && !dynamic_cast<RulerAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    ruler->setAccessibleName(name);
}

RulerAccessible::RulerAccessible(QWidget *ruler) : QAccessibleWidget(ruler, QAccessible::StaticText)
{
}

int RulerAccessible::childCount() const
{
    return 0;
}

QAccessibleInterface *RulerAccessible::child(int) const
{
    return nullptr;
}

int RulerAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *RulerAccessible::childAt(int, int) const
{
    return nullptr;
}
