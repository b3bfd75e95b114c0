/*
 * Plays the user's part: the texts shown are appended to lists, and answers leave their queues
 * from the front, so a test queues them in the order the program will ask. A question is recorded
 * even when no answer is left for it.
 */
#include "ScriptedInteraction.h"

#include <QDialog>
#include <QTimer>

void ScriptedInteraction::message(QWidget *, const QString &text)
{
    messages.append(text);
}

std::optional<QString> ScriptedInteraction::openFile(QWidget *, const QString &title, const QString &filter,
                                                     const QString &defaultSuffix)
{
    titles.append(title);
    lastFilter = filter;
    lastSuffix = defaultSuffix;
    if (fileAnswers.isEmpty()) {
        ++unexpected;
        return std::nullopt;
    }
    return fileAnswers.takeFirst();
}

std::optional<int> ScriptedInteraction::choose(QWidget *, const QString &text, const QStringList &choices)
{
    questions.append(text);
    lastChoices = choices;
    if (choiceAnswers.isEmpty()) {
        ++unexpected;
        return std::nullopt;
    }
    return choiceAnswers.takeFirst();
}

std::optional<QString> ScriptedInteraction::chooseFolder(QWidget *, const QString &title)
{
    titles.append(title);
    if (folderAnswers.isEmpty()) {
        ++unexpected;
        return std::nullopt;
    }
    return folderAnswers.takeFirst();
}

void ScriptedInteraction::showModal(QDialog *dialog)
{
    if (dialogScripts.isEmpty()) {
        // Returning without exec() keeps a test from hanging in a window that no script would
        // close.
        ++unexpected;
        return;
    }
    auto script = dialogScripts.takeFirst();
    // The script runs once the window is up, like a user acting in it.
    QTimer::singleShot(0, dialog, [dialog, script] {
        script(dialog);
        // A script that closed the window keeps its own result; otherwise this is what lets exec()
        // return.
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
    dialog->exec();
}
