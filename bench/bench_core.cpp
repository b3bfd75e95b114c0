// Benchmarks of the puzzle core (no window): generation, word-list preparation
// and the printed pages.
#include "engine/Board.h"
#include "engine/Puzzle.h"
#include "support/Random.h"
#include "engine/WordSearchGenerator.h"
#include "output/PdfExporter.h"
#include "output/PrintLayout.h"
#include "themes/ThemeCatalogue.h"
#include "themes/ThemeSelection.h"
#include "themes/WordListPreparation.h"

#include <benchmark/benchmark.h>

namespace {
// One "Gerar" without the window, done as the window does it: the board
// allocated, the whole prepared theme shuffled (its row numbers; the
// generator cleans each entry as it reads it) and the puzzle built.
void generate(benchmark::State &state, int theme, int size, int maxWords)
{
    // Seeded afresh on each call, so every repetition starts from the same random state. Inside
    // the loop that state carries on from one puzzle to the next, so the time is a mean over many
    // different boards, not one board repeated.
    Random random(12345);
    ThemeSelection themes(random);
    themes.selectBuiltIn(theme);
    Puzzle puzzle(random);
    for (auto _ : state) {
        puzzle.resize(size, size);
        themes.shuffle();
        // The settings are the shortest word, the longest word and the most words. The longest
        // stays at 18 for all four cases, even where the board's side is only 10 or 15.
        puzzle.generate(themes.Words().sequence(), GeneratorSettings{3, 18, maxWords});
        benchmark::DoNotOptimize(puzzle.wordcount());
    }
    // Read once after the loop, so it tells the word count of the last puzzle alone.
    state.counters["words"] = double(puzzle.wordcount());
}

// Targets on an idle machine: 0.15, 0.5, 0.1 and 0.07 ms per puzzle.
void BM_Generate_Animais_30(benchmark::State &state) { generate(state, 0, 20, 30); }
void BM_Generate_Geral_60(benchmark::State &state) { generate(state, 16, 20, 60); }
void BM_Generate_10x10_Animais_20(benchmark::State &state) { generate(state, 0, 10, 20); }
void BM_Generate_15x15_Animais_15(benchmark::State &state) { generate(state, 0, 15, 15); }

// The entries are fetched before the loop and stay untimed. Each pass prepares a new list from
// them, so the shuffle never starts from the previous pass's order.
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
// Lays out and renders one 20 x 20 puzzle of 60 words from Geral.
void BM_LayoutAndRenderPdf(benchmark::State &state)
{
    // Everything up to the loop is untimed setup: one puzzle is made, and each pass lays out and
    // renders that same puzzle.
    QStringList words = WordListPreparation::prepare(ThemeCatalogue::entries(16)).Words;
    Random random(7);
    WordListPreparation::scramblewords(words, random);
    Board board;
    board.allocate(20, 20);
    WordSearchGenerator gen(board, random);
    const GeneratedPuzzle p = gen.WS_CreateWordFind(words, GeneratorSettings{3, 18, 60});
    PrintLayout::Input in;
    // The layout's cells count from 0 and the board's from 1, so cell (0, 0) reads board (1, 1)
    // and (19, 19) reads (20, 20). The board is captured by reference and must outlive the loop.
    in.cellText = [&](int c, int r) { return QString(board.ch(c + 1, r + 1)); };
    in.wordList = p.wordList;
    for (const TUsed &u : p.usedwords)
        in.solutionLines.append(WordSearchGenerator::solutionLine(u.word, u.start, u.direction));
    // The number of words in the puzzle, which can be below the 60 asked for.
    in.N = p.wordcount();
    PrintGrid grid;
    qsizetype bytes = 0;
    for (auto _ : state) {
        PrintLayout::FillPrintGrid(grid, in);
        const QByteArray pdf = PdfExporter::render(grid, QStringLiteral("Lumarro Sopa de Letras\r\nGERAL"),
                                                   QStringLiteral("2026121512345  -  Equipa Lumarro"),
                                                   QStringLiteral("Equipa Lumarro"));
        bytes = pdf.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["words"] = double(in.N);
    state.counters["bytes"] = double(bytes);
}
} // namespace

BENCHMARK(BM_LayoutAndRenderPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Generate_Animais_30)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Generate_Geral_60)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Generate_10x10_Animais_20)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Generate_15x15_Animais_15)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Prepare_Geral)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The main supplied here creates no Qt application object, so whatever is measured in this program
// has to work without one.
BENCHMARK_MAIN();
