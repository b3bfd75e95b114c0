#pragma once

#include <QAccessibleWidget>

// What assistive technology is told about a ruler of numbers beside a grid:
// one piece of static text with a name (its accessible name), and nothing
// inside it. A ruler built
// from a table would otherwise be announced as one more table of cells,
// although the grid it numbers already says each cell's column and row.
class RulerAccessible : public QAccessibleWidget
{
public:
    // Has `ruler` described by this class under `name` from now on (the
    // first call installs the factory Qt asks for interfaces).
    static void describe(QWidget *ruler, const QString &name);

    explicit RulerAccessible(QWidget *ruler);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
};
