// Benchmarks of the puzzle core (no window): generation and word-list preparation.
#include "engine/Board.h"
#include "engine/Random.h"
#include "engine/WordSearchGenerator.h"
#include "themes/ThemeCatalogue.h"
#include "themes/WordListPreparation.h"

#include <benchmark/benchmark.h>

namespace {
void generate(benchmark::State &state, int theme, int maxWords)
{
    QStringList words = WordListPreparation::prepare(ThemeCatalogue::entries(theme)).Words;
    Random random(12345);
    for (auto _ : state) {
        WordListPreparation::scramblewords(words, random);
        Board board;
        board.allocate(20, 20);
        WordSearchGenerator gen(board, random);
        const GeneratedPuzzle p = gen.WS_CreateWordFind(words, GeneratorSettings{3, 18, maxWords});
        benchmark::DoNotOptimize(p.wordList.size());
    }
}

void BM_Generate_Animais_30(benchmark::State &state) { generate(state, 0, 30); }
void BM_Generate_Geral_60(benchmark::State &state) { generate(state, 16, 60); }

void BM_Prepare_Geral(benchmark::State &state)
{
    const QStringList entries = ThemeCatalogue::entries(16);
    Random random(1);
    for (auto _ : state) {
        auto prepared = WordListPreparation::prepare(entries);
        WordListPreparation::scramblewords(prepared.Words, random);
        benchmark::DoNotOptimize(WordListPreparation::longestWordSetting(prepared.Words));
    }
    state.counters["entries"] = double(entries.size());
}
} // namespace

BENCHMARK(BM_Generate_Animais_30)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Generate_Geral_60)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Prepare_Geral)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
