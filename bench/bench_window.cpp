// Benchmarks of the main window on Qt's offscreen platform: start-up to the
// window shown, "Gerar" with its visible fill, and resident memory with the
// largest theme loaded.
#include "engine/Random.h"
#include "engine/SystemClock.h"
#include "shell/Interaction.h"
#include "shell/SystemFonts.h"
#include "shell/uQvCP.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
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
    std::optional<QString> chooseFolder(QWidget *, const QString &) override { return std::nullopt; }
    void showModal(QDialog *) override {}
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

void BM_GerarInWindow(benchmark::State &state)
{
    Random random;
    SystemClock clock;
    SilentInteraction ui;
    TForm1 form(random, clock, ui);
    form.show();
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
    Random random;
    SystemClock clock;
    SilentInteraction ui;
    TForm1 form(random, clock, ui);
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.findChild<QComboBox *>(QStringLiteral("sCat"))->setCurrentIndex(16);
        QCoreApplication::processEvents();
    }
    state.counters["rss_MB"] = residentMegabytes();
}
} // namespace

BENCHMARK(BM_StartupToShown)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GerarInWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ResidentWithGeral)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SystemFonts::registerProgramFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
