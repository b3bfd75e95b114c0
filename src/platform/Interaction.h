#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QWidget;

// Every modal exchange with the user goes through this interface, so tests
// can script each dialog and every button of the window runs headless.
class Interaction
{
public:
    virtual ~Interaction() = default;

    // A message box with an OK button; returns when it is closed.
    virtual void message(QWidget *parent, const QString &text) = 0;
    // An open-file dialog; nothing when cancelled.
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &filter,
                                            const QString &defaultSuffix) = 0;
    // A question answered by one of `choices` (button texts, "&" before a
    // letter gives it as a shortcut) or by a cancel button; the index of the
    // choice taken, nothing when cancelled.
    virtual std::optional<int> choose(QWidget *parent, const QString &text, const QStringList &choices) = 0;
    // A folder picker; nothing when cancelled.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title) = 0;
    // Shows one of the program's own windows modally; returns when it closes.
    virtual void showModal(QDialog *dialog) = 0;
};
