#pragma once

#include <QPalette>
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

    // Applies the style called `name` to the running QApplication: Qt's
    // Fusion drawing with the focus marked (FocusMarkStyle), the light
    // palette below and the style sheet. When it cannot, reports why with
    // qWarning(), leaves the current look as it is and returns false.
    static bool apply(const QString &name);

    // The program's own light colours, every role of every group set, so a
    // dark desktop theme (whose palette Qt would otherwise start from)
    // leaves nothing dark behind: text keeps at least 4.5:1 against the
    // ground it is drawn on, disabled text included.
    static QPalette lightPalette();
};
