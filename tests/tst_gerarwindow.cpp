#include "FakeClock.h"
#include "ScriptedInteraction.h"
#include "cli/CommandLine.h"
#include "cli/GenerationCommand.h"
#include "support/Random.h"
#include "shell/uQvCP.h"

#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The command-line generator and the window make the same puzzle from the
// same seed: the window seeds its random generator from the clock's
// milliseconds, so a clock standing at the seed gives the window that seed.
class TestGerarWindow : public QObject
{
    Q_OBJECT
private slots:
    void theWindowMakesTheSeedsPuzzle_data();
    void theWindowMakesTheSeedsPuzzle();
};

void TestGerarWindow::theWindowMakesTheSeedsPuzzle_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("words");
    QTest::addColumn<qint64>("seed");
    QTest::addColumn<QString>("importedName"); // empty: the built-in theme; otherwise a file imported under it
    QTest::addColumn<QString>("directions");   // the item of the window's box; empty: neither is told any

    QTest::newRow("Geral 15x12, 25 words, seed 7") << 16 << 15 << 12 << 25 << qint64(7) << QString() << QString();
    QTest::newRow("Frutas/Legumes 20x10, 40 words")
        << 6 << 20 << 10 << 40 << qint64(1734300000123) << QString() << QString();
    QTest::newRow("Capitais 10x10, 60 words") << 1 << 10 << 10 << 60 << qint64(123456789) << QString() << QString();
    // The same name given to an import: both raise its accented letters alike.
    QTest::newRow("imported, accented name")
        << 0 << 12 << 12 << 10 << qint64(2024) << QStringLiteral("Frutas da época") << QString();
    QTest::newRow("Frutas/Legumes 14x14, 30 words, Fácil")
        << 6 << 14 << 14 << 30 << qint64(31415926) << QString() << QStringLiteral("Fácil");
    QTest::newRow("Geral 20x20, 40 words, Médio")
        << 16 << 20 << 20 << 40 << qint64(2718281828) << QString() << QStringLiteral("Médio");
}

void TestGerarWindow::theWindowMakesTheSeedsPuzzle()
{
    QFETCH(int, theme);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, words);
    QFETCH(qint64, seed);
    QFETCH(QString, importedName);
    QFETCH(QString, directions);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fruta.txt"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ma\xC3\xA7\xC3\xA3\nlaranja\nlim\xC3\xA3o\npera\nuva\nmel\xC3\xA3o\nameixa\nfigo\n");
    }
    FakeClock clock;
    clock.current = QDateTime::fromMSecsSinceEpoch(seed);
    const QStringList theTheme = importedName.isEmpty()
                                     ? QStringList{"--theme", QString::number(theme)}
                                     : QStringList{"--import", file, "--name", importedName};
    const QStringList theDirections =
        directions.isEmpty() ? QStringList() : QStringList{"--directions", directions};
    const CommandLine::Parsed parsed = CommandLine::parse(
        theTheme + theDirections + QStringList{"--columns", QString::number(columns), "--rows", QString::number(rows), "--words",
                               QString::number(words), "--seed", QString::number(seed), "--json"});
    QVERIFY(parsed.ok());
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    QCOMPARE(GenerationCommand(clock).run(parsed.options, out, err, false), GenerationCommand::Success);
    const QJsonObject puzzle = QJsonDocument::fromJson(out.data()).object();

    // The window as a user works it: it opens (and seeds itself from the
    // clock), the theme and sizes are chosen, then "Gerar".
    Random random{1};
    ScriptedInteraction ui;
    TForm1 form(random, clock, ui);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (importedName.isEmpty()) {
        form.findChild<QComboBox *>("sCat")->setCurrentIndex(theme);
    } else {
        ui.choiceAnswers.append(0); // from a file
        ui.fileAnswers.append(file);
        ui.dialogScripts.append([&importedName](QDialog *prompt) {
            auto *edit = prompt->findChild<QLineEdit *>(QStringLiteral("Edit1"));
            edit->selectAll();
            edit->insert(importedName); // as a paste: QTest types no accented letters
            QTest::mouseClick(prompt->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        });
        QTest::mouseClick(form.findChild<QPushButton *>("bImportar"), Qt::LeftButton);
        QCOMPARE(form.findChild<QComboBox *>("sCat")->currentText(), puzzle.value("theme").toString());
    }
    QCOMPARE(form.themekey(), puzzle.value("theme").toString());
    form.findChild<QSpinBox *>("Hsizeedt")->setValue(columns);
    form.findChild<QSpinBox *>("VSizeedt")->setValue(rows);
    form.findChild<QSpinBox *>("Maxwords")->setValue(words);
    if (!directions.isEmpty()) {
        // Chosen from the keyboard: the first item, then down to the one named.
        auto *box = form.findChild<QComboBox *>("sDirecoes");
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Home);
        while (box->currentText() != directions && box->currentIndex() + 1 < box->count())
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), directions);
    }
    QTest::mouseClick(form.findChild<QPushButton *>("WordSearchBtn"), Qt::LeftButton);

    auto *grid = form.findChild<QTableWidget *>("BoardGrid");
    QCOMPARE(grid->columnCount(), columns);
    QStringList windowRows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QString row;
        for (int c = 0; c < grid->columnCount(); ++c)
            row += grid->item(r, c)->text();
        windowRows << row;
    }
    QStringList jsonRows;
    for (const QJsonValue &row : puzzle.value("board").toArray())
        jsonRows << row.toString();
    QCOMPARE(windowRows, jsonRows);

    QStringList jsonWords;
    for (const QJsonValue &w : puzzle.value("words").toArray())
        jsonWords << w.toString();
    QCOMPARE(form.findChild<QPlainTextEdit *>("Memo3")->toPlainText(), jsonWords.join(u'\n') + u'\n');
    QCOMPARE(ui.unexpected, 0);
}

QTEST_MAIN(TestGerarWindow)
#include "tst_gerarwindow.moc"
