// Benchmarks of the command-line generator: a long JSON run of Animais
// 20 x 20 with 30 words against the bare generation of the same boards, and
// the program's start-up as a separate process.
#include "FakeClock.h"
#include "cli/CommandLine.h"
#include "cli/GenerationCommand.h"
#include "engine/Puzzle.h"
#include "support/Random.h"
#include "themes/ThemeSelection.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

// The whole command, "--count N --json", its lines going to /dev/null.
void BM_Gerar_Json_Animais20x20_30Words(benchmark::State &state)
{
    const int count = int(state.range(0));
    const CommandLine::Parsed parsed =
        CommandLine::parse({"--seed", "1", "--count", QString::number(count), "--json"});
    QFile null(QStringLiteral("/dev/null"));
    if (!parsed.ok() || !null.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        state.SkipWithError("cannot set the run up");
        return;
    }
    FakeClock clock;
    QFile err;
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (auto _ : state) {
        if (GenerationCommand(clock).run(parsed.options, null, err, false) != GenerationCommand::Success)
            state.SkipWithError("the run failed");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Gerar_Json_Animais20x20_30Words)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same boards generated bare (theme chosen once, shuffle and fill), the
// core generator's speed that the command is compared with.
void BM_CoreGenerator_Animais20x20_30Words(benchmark::State &state)
{
    Random random(1);
    ThemeSelection themes(random);
    themes.selectBuiltIn(0);
    Puzzle puzzle(random);
    for (auto _ : state) {
        puzzle.resize(20, 20);
        themes.shuffle();
        puzzle.generate(themes.Words().sequence(), GeneratorSettings{3, themes.longestWordSetting(), 30});
        benchmark::DoNotOptimize(puzzle.wordcount());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoreGenerator_Animais20x20_30Words)->Unit(benchmark::kMicrosecond);

// Start-up: the program run as a process for one puzzle, from start to exit.
void BM_Gerar_StartUp_OnePuzzle(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral(LUMARRO_GERAR_PATH), {"--seed", "1", "--json"});
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            state.SkipWithError("lumarro-gerar did not finish well");
    }
}
BENCHMARK(BM_Gerar_StartUp_OnePuzzle)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
