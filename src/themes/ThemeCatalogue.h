#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The 17 built-in themes, identified by their index 0..16 in the theme box.
// Each has a display item, an upper-case key and a list of entries that is
// compiled into the program.
class ThemeCatalogue
{
public:
    static constexpr int Count = 17;

    // Display items in index order.
    static QStringList items();
    // The key of a theme; nothing for an index outside 0..16.
    static std::optional<QString> key(int index);
    // The entries of a theme in stored order; empty for an index outside 0..16.
    static const QStringList &entries(int index);
    // File name of a theme's word list inside data/themes.
    static QString fileName(int index);
};
