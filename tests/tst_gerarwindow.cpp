#include "FakeClock.h"
#include "ScriptedInteraction.h"
#include "cli/CommandLine.h"
#include "cli/GenerationCommand.h"
#include "support/Random.h"
#include "shell/uQvCP.h"

#include <QBuffer>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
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

    QTest::newRow("Geral 15x12, 25 words, seed 7") << 16 << 15 << 12 << 25 << qint64(7);
    QTest::newRow("Frutas/Legumes 20x10, 40 words") << 6 << 20 << 10 << 40 << qint64(1734300000123);
    QTest::newRow("Capitais 10x10, 60 words") << 1 << 10 << 10 << 60 << qint64(123456789);
}

void TestGerarWindow::theWindowMakesTheSeedsPuzzle()
{
    QFETCH(int, theme);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, words);
    QFETCH(qint64, seed);

    FakeClock clock;
    clock.current = QDateTime::fromMSecsSinceEpoch(seed);
    const CommandLine::Parsed parsed = CommandLine::parse(
        {"--theme", QString::number(theme), "--columns", QString::number(columns), "--rows", QString::number(rows),
         "--words", QString::number(words), "--seed", QString::number(seed), "--json"});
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
    form.findChild<QComboBox *>("sCat")->setCurrentIndex(theme);
    form.findChild<QSpinBox *>("Hsizeedt")->setValue(columns);
    form.findChild<QSpinBox *>("VSizeedt")->setValue(rows);
    form.findChild<QSpinBox *>("Maxwords")->setValue(words);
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
