// Counts, over many seeded puzzles, how often a listed word can be read in
// more than one place on the finished board, and what a generation costs.
// Usage: lumarro-readings [seeds per case, default 10000]
#include "PuzzleChecker.h"
#include "engine/Board.h"
#include "support/Random.h"
#include "engine/WordSearchGenerator.h"
#include "themes/ThemeCatalogue.h"
#include "themes/WordListPreparation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
// CPU time used by this whole process, in milliseconds, so time spent waiting for other programs
// is not counted. The value means something only as a difference between two calls.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Case
{
    const char *name;
    int theme;
    int h;
    int v;
    GeneratorSettings settings;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, so "abc", "0" and "-5" all run a single seed per
    // case.
    const int seeds = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const Case cases[] = {
        {"20x20 Animais / 30", 0, 20, 20, {3, 18, 30}},
        {"20x20 Geral / 60", 16, 20, 20, {3, 18, 60}},
        {"15x15 Animais / 15", 0, 15, 15, {3, 18, 15}},
        {"10x10 Animais / 20", 0, 10, 10, {3, 18, 20}},
        {"15x15 Geral 3-4 letters / 30", 16, 15, 15, {3, 4, 30}},
        // The directions a teacher chooses from.
        {"20x20 Animais / 30 Fácil", 0, 20, 20, {3, 18, 30, DirectionSet::facil()}},
        {"20x20 Animais / 30 Médio", 0, 20, 20, {3, 18, 30, DirectionSet::medio()}},
        {"20x20 Animais / 30 Difícil", 0, 20, 20, {3, 18, 30, DirectionSet::dificil()}},
        {"10x10 Animais / 15 Fácil", 0, 10, 10, {3, 18, 15, DirectionSet::facil()}},
        {"10x10 Animais / 15 Médio", 0, 10, 10, {3, 18, 15, DirectionSet::medio()}},
        {"10x10 Animais / 15 Difícil", 0, 10, 10, {3, 18, 15, DirectionSet::dificil()}},
    };
    std::printf("%-31s %8s %12s %10s %12s %12s\n", "case", "puzzles", "second read", "words", "median ms", "mean ms");
    for (const Case &c : cases) {
        // Prepared once per case, outside the timed part; every seed of the case then scrambles
        // this same list.
        QStringList words = WordListPreparation::prepare(ThemeCatalogue::entries(c.theme)).Words;
        int withSecond = 0;
        double placed = 0;
        std::vector<double> times;
        times.reserve(std::size_t(seeds));
        for (int seed = 1; seed <= seeds; ++seed) {
            Random random{std::uint64_t(seed)};
            Board board;
            // The timed span covers scrambling, allocating the board and generating. Seeding the
            // generator and the check for second readings stay outside it.
            const double t0 = cpuMs();
            WordListPreparation::scramblewords(words, random);
            board.allocate(c.h, c.v);
            WordSearchGenerator gen(board, random);
            const GeneratedPuzzle p = gen.WS_CreateWordFind(words, c.settings);
            times.push_back(cpuMs() - t0);
            placed += p.wordcount();
            // Counts puzzles, not words: a board where three words have a second reading still
            // adds one.
            if (!PuzzleChecker::checkExactlyOneReading(board, p.wordList).isEmpty())
                ++withSecond;
        }
        double sum = 0;
        for (double t : times)
            sum += t;
        // Puts the middle value in its place without sorting the rest. For 10000 times that is
        // index 5000, the upper of the two middle ones; for a single time it is index 0.
        std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
        std::printf("%-31s %8d %11.2f%% %10.2f %12.4f %12.4f\n", c.name, seeds, 100.0 * withSecond / seeds,
                    placed / seeds, times[times.size() / 2], sum / seeds);
    }
    return 0;
}
