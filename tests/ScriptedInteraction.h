#pragma once

#include "platform/Interaction.h"

#include <QList>
#include <QStringList>

#include <functional>

// Answers every modal exchange from queues a test fills in advance and
// records what the program showed. A question with no queued answer is
// answered with a cancellation and counted in `unexpected`.
class ScriptedInteraction : public Interaction
{
public:
    QStringList messages;
    QStringList titles;                             // titles of file and folder dialogs, in order
    QList<std::optional<QString>> fileAnswers;
    QList<std::optional<QString>> folderAnswers;
    QStringList questions;                          // texts of the questions asked with choose()
    QStringList lastChoices;
    QList<std::optional<int>> choiceAnswers;        // the index of the choice taken, or a cancellation
    QList<std::function<void(QDialog *)>> dialogScripts; // each runs inside the modal window, then it closes
    int unexpected = 0;

    void message(QWidget *parent, const QString &text) override;
    std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &filter,
                                    const QString &defaultSuffix) override;
    std::optional<int> choose(QWidget *parent, const QString &text, const QStringList &choices) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title) override;
    void showModal(QDialog *dialog) override;

    QString lastFilter;
    QString lastSuffix;
};
