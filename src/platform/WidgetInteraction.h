#pragma once

#include "Interaction.h"

#include <memory>

class QMessageBox;

// The real dialogs: Qt message boxes and file dialogs, and exec() for the
// program's own windows.
class WidgetInteraction : public Interaction
{
public:
    void message(QWidget *parent, const QString &text) override;
    std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &filter,
                                    const QString &defaultSuffix) override;
    std::optional<int> choose(QWidget *parent, const QString &text, const QStringList &choices) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title) override;
    void showModal(QDialog *dialog) override;

    // The box message() shows: the program's title, the text and "OK", and
    // wide enough that the window manager can show the whole title above a
    // short text (with its caption buttons beside it).
    static std::unique_ptr<QMessageBox> messageBox(QWidget *parent, const QString &text);
};
