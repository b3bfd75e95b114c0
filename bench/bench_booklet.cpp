// A batch written as one booklet, from the first board to the file in place:
// generation, layout, rendering and the safe write, for 10 and 100 boards of
// 20 x 20 with up to 30 words of "Animais"; beside it the same batch written
// a file per board, and the booklet's writing on its own.
#include "support/Random.h"
#include "support/SystemClock.h"
#include "output/BatchRun.h"
#include "output/Booklet.h"
#include "output/PuzzleSaver.h"
#include "session/PuzzleSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
void emptyFolder(const QString &folder)
{
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(QDir(folder).filePath(name));
}

struct Setup
{
    Random random{12345};
    PuzzleSession session{random};
    SystemClock clock;
    PuzzleSaver saver{clock};
    QTemporaryDir dir;
    Setup() { session.selectBuiltInTheme(0); }
};

void batch(benchmark::State &state, bool booklet)
{
    Setup s;
    BatchRun run(s.session, s.clock, s.saver);
    const int boards = int(state.range(0));
    const BatchSettings settings{boards, 20, 30, false, false, booklet};
    qint64 bytes = 0;
    for (auto _ : state) {
        const BatchRun::Result result = run.run(settings, s.dir.path());
        if (result.outcome != BatchRun::Outcome::Finished || result.saved != boards) {
            state.SkipWithError("the batch failed");
            return;
        }
        state.PauseTiming();
        bytes = 0;
        for (const QFileInfo &f : QDir(s.dir.path()).entryInfoList(QDir::Files))
            bytes += f.size();
        emptyFolder(s.dir.path());
        state.ResumeTiming();
    }
    state.counters["boards"] = double(boards);
    state.counters["bytes"] = double(bytes);
}

void BM_BatchBooklet(benchmark::State &state) { batch(state, true); }
void BM_BatchFiles(benchmark::State &state) { batch(state, false); }

// The booklet's own part: its pages rendered and the file written in place.
void BM_BookletSave(benchmark::State &state)
{
    Setup s;
    Booklet booklet;
    PuzzleParameters p = s.session.parameters();
    p.columns = p.rows = 20;
    p.words = 30;
    s.session.setParameters(p);
    for (int i = 0; i < state.range(0); ++i) {
        s.session.generate();
        booklet.add(s.saver, s.session.puzzle(), s.session.themes().themekey());
    }
    for (auto _ : state) {
        const PuzzleSaver::Result saved = booklet.save(s.saver, s.dir.path());
        if (!saved.ok()) {
            state.SkipWithError("the booklet was not written");
            return;
        }
        state.PauseTiming();
        emptyFolder(s.dir.path());
        state.ResumeTiming();
    }
}
} // namespace

BENCHMARK(BM_BatchBooklet)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchFiles)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BookletSave)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
