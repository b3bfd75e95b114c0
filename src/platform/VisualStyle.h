#pragma once

#include <QString>

#include <optional>

// The program's visual styles: Qt style sheets kept among its resources as
// :/styles/<name>.qss and applied to the whole application by name.
class VisualStyle
{
public:
    // The style sheet of the style called `name`; nothing when the program
    // has no such style or its resource cannot be read.
    static std::optional<QString> styleSheet(const QString &name);

    // Applies the style called `name` to the running QApplication, over the
    // platform's look with the focus marked (FocusMarkStyle). When it
    // cannot, reports why with qWarning(), leaves the current look as it is
    // and returns false.
    static bool apply(const QString &name);
};
