#include "WidgetInteraction.h"

#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Room beside the title for the caption bar's icon and buttons, and how much
// wider a caption font can be than the window's own (often bold, larger).
constexpr int CaptionButtons = 160;
constexpr double CaptionFontGrowth = 1.3;
} // namespace

std::unique_ptr<QMessageBox> WidgetInteraction::messageBox(QWidget *parent, const QString &text)
{
    const QString title = QStringLiteral("Lumarro Sopa de Letras");
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    const int titleWidth = int(QFontMetrics(box->font()).horizontalAdvance(title) * CaptionFontGrowth);
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth + CaptionButtons, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void WidgetInteraction::message(QWidget *parent, const QString &text)
{
    messageBox(parent, text)->exec();
}

// The file and folder dialogs are Qt's own, never the desktop's: they take
// the program's light palette and Portuguese texts whatever the desktop's
// theme (a GTK desktop theme would hand Qt its own dark, English dialog).
std::optional<QString> WidgetInteraction::openFile(QWidget *parent, const QString &title, const QString &filter,
                                                   const QString &defaultSuffix)
{
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<int> WidgetInteraction::choose(QWidget *parent, const QString &text, const QStringList &choices)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Lumarro Sopa de Letras"), text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> buttons;
    for (const QString &choice : choices)
        buttons.append(box.addButton(choice, QMessageBox::AcceptRole));
    QPushButton *cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    box.setEscapeButton(cancel);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.constFirst()));
    box.exec();
    const qsizetype index = buttons.indexOf(box.clickedButton());
    if (index < 0)
        return std::nullopt;
    return int(index);
}

std::optional<QString> WidgetInteraction::chooseFolder(QWidget *parent, const QString &title)
{
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// The dialog stays the caller's, which can read its result() afterwards, as
// TForm1::bImportarClick() does.
void WidgetInteraction::showModal(QDialog *dialog)
{
    dialog->exec();
}
