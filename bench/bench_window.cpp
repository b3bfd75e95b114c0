// Benchmarks of the main window on Qt's offscreen platform: start-up to the
// window shown, "Gerar" with its visible fill (30 Animais words, and 60
// Geral words), resident memory with the largest theme loaded, and batches
// of 100 boards 20 x 20 (30 Animais words, and 60 Geral words) from the
// click to their final message.
#include "support/Random.h"
#include "support/SystemClock.h"
#include "platform/Interaction.h"
#include "platform/SystemFonts.h"
#include "shell/uQvCP.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {
// Answers every message with OK and cancels every other question.
class SilentInteraction : public Interaction
{
public:
    void message(QWidget *, const QString &) override {}
    std::optional<QString> openFile(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<int> choose(QWidget *, const QString &, const QStringList &) override { return std::nullopt; }
    std::optional<QString> chooseFolder(QWidget *, const QString &) override { return std::nullopt; }
    void showModal(QDialog *) override {}
};

// Picks a folder and, in the batch window, 100 boards of 20 x 20 with at
// most `words` words; notes when the final message comes.
class BatchInteraction : public SilentInteraction
{
public:
    BatchInteraction(QString folder, int words) : m_folder(std::move(folder)), m_words(words) {}
    std::optional<QString> chooseFolder(QWidget *, const QString &) override { return m_folder; }
    void showModal(QDialog *dialog) override
    {
        for (QRadioButton *b : dialog->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("100"))
                b->setChecked(true);
        dialog->findChild<QSpinBox *>(QStringLiteral("nMaxP"))->setValue(m_words);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    }
    void message(QWidget *, const QString &) override { messageAt = timer.nsecsElapsed(); }

    QElapsedTimer timer;
    qint64 messageAt = 0;

private:
    QString m_folder;
    int m_words;
};

// The wall clock, adding up how long it was asked to wait.
class WaitCountingClock : public SystemClock
{
public:
    void sleepMs(int ms) override
    {
        waitedMs += ms;
        SystemClock::sleepMs(ms);
    }
    qint64 waitedMs = 0;
};

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

void BM_StartupToShown(benchmark::State &state)
{
    for (auto _ : state) {
        Random random;
        SystemClock clock;
        SilentInteraction ui;
        TForm1 form(random, clock, ui);
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.isVisible());
    }
}

// The main window with the program's clock and silent dialogs, shown and painted.
struct ShownWindow
{
    Random random;
    SystemClock clock;
    SilentInteraction ui;
    TForm1 form{random, clock, ui};
    ShownWindow()
    {
        form.show();
        QCoreApplication::processEvents();
    }
};

// Arguments: the theme's index and the most words.
void BM_GerarInWindow(benchmark::State &state)
{
    ShownWindow shown;
    TForm1 &form = shown.form;
    form.findChild<QComboBox *>(QStringLiteral("sCat"))->setCurrentIndex(int(state.range(0)));
    form.findChild<QSpinBox *>(QStringLiteral("Maxwords"))->setValue(int(state.range(1)));
    QCoreApplication::processEvents();
    auto *gerar = form.findChild<QPushButton *>(QStringLiteral("WordSearchBtn"));
    for (auto _ : state) {
        QTest::mouseClick(gerar, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    state.counters["words"] = form.wordcount();
}

void BM_ResidentWithGeral(benchmark::State &state)
{
    ShownWindow shown;
    TForm1 &form = shown.form;
    for (auto _ : state) {
        form.findChild<QComboBox *>(QStringLiteral("sCat"))->setCurrentIndex(16);
        QCoreApplication::processEvents();
    }
    state.counters["rss_MB"] = residentMegabytes();
}

// Arguments: the theme's index and the most words of every board.
void BM_Batch100InWindow(benchmark::State &state)
{
    Random random;
    WaitCountingClock clock;
    QTemporaryDir folder;
    BatchInteraction ui(folder.path(), int(state.range(1)));
    TForm1 form(random, clock, ui);
    form.show();
    QCoreApplication::processEvents();
    form.findChild<QComboBox *>(QStringLiteral("sCat"))->setCurrentIndex(int(state.range(0)));
    QCoreApplication::processEvents();
    auto *lote = form.findChild<QPushButton *>(QStringLiteral("bLote"));
    double toMessage = 0;
    for (auto _ : state) {
        ui.timer.start();
        QTest::mouseClick(lote, Qt::LeftButton);
        toMessage = double(ui.messageAt) / 1e9;
    }
    const double waited = double(clock.waitedMs) / 1000.0 / double(state.iterations());
    state.counters["to_message_s"] = toMessage;
    state.counters["waiting_s"] = waited;
    state.counters["working_ms_per_board"] = (toMessage - waited) * 1000.0 / 100.0;
    state.counters["files"] = double(QDir(folder.path()).entryList(QDir::Files).size());
}
} // namespace

BENCHMARK(BM_StartupToShown)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GerarInWindow)
    ->ArgNames({"theme", "words"})
    ->Args({0, 30})
    ->Args({16, 60})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ResidentWithGeral)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Batch100InWindow)
    ->ArgNames({"theme", "words"})
    ->Args({0, 30})
    ->Args({16, 60})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SystemFonts::registerProgramFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
