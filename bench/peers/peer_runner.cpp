// Our side of the peer comparison. "sets N" prints the word sets of every
// case as JSON (N puzzles per case); "serve N" then answers lines
// "<case> <puzzle>" with "<cpu ms> <words placed> <1 if a word reads twice>",
// building the puzzle from the same set, so that the driver can interleave
// our puzzles with the other generators' ones.
#include "PuzzleChecker.h"
#include "engine/Board.h"
#include "engine/Random.h"
#include "engine/WordSearchGenerator.h"
#include "themes/ThemeCatalogue.h"
#include "themes/WordListPreparation.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

namespace {
struct Case
{
    const char *name;
    int theme;
    int size;
    int asked;
};
const Case Cases[] = {
    {"15x15 Animais / 15", 0, 15, 15},
    {"20x20 Animais / 30", 0, 20, 30},
    {"20x20 Geral / 60", 16, 20, 60},
    {"10x10 Animais / 20", 0, 10, 20},
};

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Puzzle i of a case asks for the first `asked` words, of letters only and
// 3 to `size` long, of the theme shuffled from seed i.
std::vector<std::vector<QStringList>> wordSets(int puzzles)
{
    std::vector<std::vector<QStringList>> out;
    for (const Case &c : Cases) {
        QStringList usable;
        for (const QString &w : WordListPreparation::prepare(ThemeCatalogue::entries(c.theme)).Words) {
            bool letters = w.size() >= 3 && w.size() <= c.size;
            for (QChar ch : w)
                letters = letters && ch.isLetter();
            if (letters)
                usable.append(w);
        }
        std::vector<QStringList> sets;
        for (int i = 0; i < puzzles; ++i) {
            Random random(std::uint64_t(1000003) * std::uint64_t(c.theme + 1) + std::uint64_t(i));
            QStringList shuffled = usable;
            WordListPreparation::scramblewords(shuffled, random);
            sets.push_back(shuffled.mid(0, c.asked));
        }
        out.push_back(std::move(sets));
    }
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s sets|serve PUZZLES\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const int puzzles = std::max(1, std::atoi(argv[2]));
    const auto sets = wordSets(puzzles);
    if (mode == "sets") {
        QJsonArray cases;
        for (std::size_t k = 0; k < std::size(Cases); ++k) {
            QJsonArray list;
            for (const QStringList &s : sets[k])
                list.append(QJsonArray::fromStringList(s));
            cases.append(QJsonObject{{"name", Cases[k].name}, {"size", Cases[k].size}, {"asked", Cases[k].asked},
                                     {"sets", list}});
        }
        std::fputs(QJsonDocument(cases).toJson(QJsonDocument::Compact).constData(), stdout);
        return 0;
    }
    std::string line;
    std::uint64_t seed = 1;
    while (std::getline(std::cin, line)) {
        std::size_t k = 0;
        int i = 0;
        if (std::sscanf(line.c_str(), "%zu %d", &k, &i) != 2 || k >= std::size(Cases) || i < 0 || i >= puzzles) {
            std::puts("error");
            std::fflush(stdout);
            continue;
        }
        const Case &c = Cases[k];
        Random random(seed++);
        Board board;
        const double t0 = cpuMs();
        board.allocate(c.size, c.size);
        WordSearchGenerator gen(board, random);
        const GeneratedPuzzle p = gen.WS_CreateWordFind(sets[k][std::size_t(i)], GeneratorSettings{3, c.size, c.asked});
        const double ms = cpuMs() - t0;
        const bool twice = !PuzzleChecker::checkExactlyOneReading(board, p.wordList).isEmpty();
        std::printf("%.6f %d %d\n", ms, p.wordcount(), twice ? 1 : 0);
        std::fflush(stdout);
    }
    return 0;
}
