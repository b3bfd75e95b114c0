// The real dialogs behind the program's modal exchanges: each is opened as
// the program opens it, looked at while it is up (mode, options, title,
// buttons, text) and closed by the test, and what it answers is checked.
#include "FakeClock.h"
#include "support/Random.h"
#include "platform/WidgetInteraction.h"
#include "shell/uQvCP.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// Runs `look` on the modal window once it is up (polling, since the window
// opens inside the call under test); `look` closes it. Should a check in
// `look` fail before that, the window is rejected so the test ends instead
// of waiting for ever. Fails the test if no modal window appears within a
// few seconds.
void whenModalOpens(const std::function<void(QWidget *)> &look, int triesLeft = 300)
{
    QTimer::singleShot(10, [look, triesLeft] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            const QPointer<QDialog> dialog = qobject_cast<QDialog *>(modal);
            look(modal);
            if (dialog && dialog->isVisible() && QTest::currentTestFailed())
                dialog->reject();
            return;
        }
        if (triesLeft > 0) {
            whenModalOpens(look, triesLeft - 1);
            return;
        }
        QFAIL("no modal window opened");
    });
}
} // namespace

class TestRealDialogs : public QObject
{
    Q_OBJECT

private slots:
    void folderDialogPicksFolders_data();
    void folderDialogPicksFolders();
    void fileDialogOpensExistingThemeFiles();
    void messageBoxShowsTextWithOneOkButton();
    void windowsMessagesReachTheRealBox();
};

void TestRealDialogs::folderDialogPicksFolders_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

// A folder dialog that opened in another mode would let no folder be chosen,
// and "Gravar" could then save nowhere.
void TestRealDialogs::folderDialogPicksFolders()
{
    QFETCH(bool, accept);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WidgetInteraction interaction;
    bool looked = false;
    whenModalOpens([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        looked = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Pasta de saída"));
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        if (accept) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(dir.path());
            QMetaObject::invokeMethod(dialog, "accept");
        } else {
            dialog->reject();
        }
    });
    const std::optional<QString> chosen = interaction.chooseFolder(nullptr, QStringLiteral("Pasta de saída"));
    QVERIFY(looked);
    if (accept) {
        QVERIFY(chosen);
        QCOMPARE(QDir(*chosen).canonicalPath(), QDir(dir.path()).canonicalPath());
    } else {
        QVERIFY(!chosen);
    }
}

void TestRealDialogs::fileDialogOpensExistingThemeFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tema.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GATO\n");
    }
    WidgetInteraction interaction;
    const QString filter = QStringLiteral("Ficheiro Texto (*.TXT *.CSV *.txt *.csv)");
    bool looked = false;
    whenModalOpens([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        looked = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Seleciona o ficheiro com o tema"));
        // Only a file that exists can be taken, and the filter offers the theme files.
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->nameFilters(), QStringList{filter});
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("TXT"));
        // As a user types the file's path into the name field and presses Enter.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> chosen =
        interaction.openFile(nullptr, QStringLiteral("Seleciona o ficheiro com o tema"), filter, QStringLiteral("TXT"));
    QVERIFY(looked);
    QVERIFY(chosen);
    QCOMPARE(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
}

void TestRealDialogs::messageBoxShowsTextWithOneOkButton()
{
    WidgetInteraction interaction;
    bool looked = false;
    whenModalOpens([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        looked = true;
        QCOMPARE(box->text(), QStringLiteral("Ficheiro gravado:\n/tmp/x.PDF"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Lumarro Sopa de Letras"));
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QPushButton *ok = qobject_cast<QPushButton *>(box->button(QMessageBox::Ok));
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    interaction.message(nullptr, QStringLiteral("Ficheiro gravado:\n/tmp/x.PDF"));
    QVERIFY(looked);
}

// The window's own messages, read from the real box the user sees: the one
// after choosing a theme, and the one after the folder dialog is cancelled.
void TestRealDialogs::windowsMessagesReachTheRealBox()
{
    Random random(1);
    FakeClock clock;
    WidgetInteraction interaction;
    TForm1 form(random, clock, interaction);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QStringList seen;
    const auto readAndClose = [&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        seen << box->text();
        box->button(QMessageBox::Ok)->click();
    };
    whenModalOpens(readAndClose);
    form.sCatChange();
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen.constLast().contains(QStringLiteral("pronta")), qPrintable(seen.constLast()));

    // "Gravar" with no folder yet: the folder dialog comes up, is cancelled,
    // and the box says a folder is needed.
    whenModalOpens([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        whenModalOpens(readAndClose);
        dialog->reject();
    });
    QVERIFY(!form.bpSaidaClick());
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.constLast(), QStringLiteral("Tens de indicar uma pasta para o ficheiro"));
}

QTEST_MAIN(TestRealDialogs)
#include "tst_realdialogs.moc"
