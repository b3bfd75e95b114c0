// Our side of the peer comparison.
//
//   lumarro-peer-runner sets N
//     prints the word sets of every case as JSON, N sets per case;
//   lumarro-peer-runner run SYSTEM CASE SETS_FILE
//     makes puzzles of one case in this process and prints one JSON object
//     with the CPU time of every measured puzzle and the boards made.
//
// SYSTEM is "Lumarro" (the whole generator: words, decoys, filler and the
// guarantee that every listed word reads once) or "scan" (the best-overlap
// placement scan alone, laying the words and doing nothing else: the floor
// under any generator that places words where they share the most letters).
// Both read the word sets the driver gives every system, so they run on the
// same words as the peers.
#include "engine/Board.h"
#include "engine/BoardBits.h"
#include "engine/DirectionSet.h"
#include "engine/PlacementScan.h"
#include "support/Random.h"
#include "engine/TDir.h"
#include "engine/WordSearchGenerator.h"
#include "themes/ThemeCatalogue.h"
#include "themes/WordListPreparation.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <ctime>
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

// How many puzzles a run makes: the first 50 warm the caches and are not
// counted (fewer when they take over a second); then 2,000 are measured, or,
// for a system whose typical warm-up puzzle takes over 1 ms, as many as take
// about 3 s at the warm-up's mean, at least 16. The typical puzzle is the
// median, so that the first calls' compilation in a JavaScript engine does
// not count a fast system as slow. The npm generators' runs (peer.mjs)
// follow the same rule.
class RunLength
{
public:
    // Takes the time of the puzzle just made; false while it was a warm-up.
    bool add(double ms)
    {
        if (m_target == 0) {
            m_warm.push_back(ms);
            m_warmMs += ms;
            if (m_warm.size() < 50 && m_warmMs < 1000)
                return false;
            std::sort(m_warm.begin(), m_warm.end());
            const double median = m_warm[m_warm.size() / 2];
            const double mean = m_warmMs / double(m_warm.size());
            m_target = median < 1 ? 2000 : std::clamp(int(3000 / mean + 0.5), 16, 2000);
            return false;
        }
        ++m_measured;
        return true;
    }
    bool done() const { return m_target > 0 && m_measured >= m_target; }

private:
    std::vector<double> m_warm;
    double m_warmMs = 0;
    int m_target = 0;
    int m_measured = 0;
};

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Set i of a case holds the first `asked` words, of letters only and 3 to
// `size` long, of the theme shuffled from seed i.
QJsonArray wordSets(const Case &c, int count)
{
    QStringList usable;
    for (const QString &w : WordListPreparation::prepare(ThemeCatalogue::entries(c.theme)).Words) {
        bool letters = w.size() >= 3 && w.size() <= c.size;
        for (QChar ch : w)
            letters = letters && ch.isLetter();
        if (letters)
            usable.append(w);
    }
    QJsonArray sets;
    for (int i = 0; i < count; ++i) {
        Random random(std::uint64_t(1000003) * std::uint64_t(c.theme + 1) + std::uint64_t(i));
        QStringList shuffled = usable;
        WordListPreparation::scramblewords(shuffled, random);
        sets.append(QJsonArray::fromStringList(shuffled.mid(0, c.asked)));
    }
    return sets;
}

struct Made
{
    double ms = 0;
    QStringList placed;
};

// The whole generator on a fresh board.
Made generate(Board &board, Random &random, const QStringList &words, const Case &c)
{
    Made made;
    const double t0 = cpuMs();
    board.allocate(c.size, c.size);
    WordSearchGenerator gen(board, random);
    const GeneratedPuzzle p = gen.WS_CreateWordFind(words, GeneratorSettings{3, c.size, c.asked});
    made.ms = cpuMs() - t0;
    made.placed = p.wordList;
    return made;
}

// Each word laid at the place the scan finds, from a random start cell and
// direction as the generator draws them; no check of any kind, no decoys and
// no filler (blank cells are printed as '.').
Made scanOnly(Board &board, Random &random, const QStringList &words, const Case &c, PlacementScan &scan)
{
    Made made;
    const double t0 = cpuMs();
    board.allocate(c.size, c.size);
    BoardBits bits;
    bits.read(board);
    for (const QString &w : words) {
        const TDir d0 = directionFromOrdinal(random.below(DirectionCount));
        const int x0 = 1 + random.below(c.size);
        const int y0 = 1 + random.below(c.size);
        const PlacementScan::Place place =
            scan.find(board, bits, w.constData(), int(w.size()), bits.bitOf(x0, y0), d0, DirectionSet());
        if (place.bit < 0)
            continue;
        const QPoint start = bits.cellOf(place.bit);
        for (int k = 0; k < w.size(); ++k) {
            const int x = start.x() + k * xoffset[ordinal(place.dir)];
            const int y = start.y() + k * yoffset[ordinal(place.dir)];
            const QChar before = board.ch(x, y);
            if (before != w[k]) {
                board.at(x, y).ch = w[k];
                bits.change(x, y, before, w[k]);
            }
        }
        made.placed.append(w);
    }
    made.ms = cpuMs() - t0;
    return made;
}

QString rows(const Board &board)
{
    QString out;
    for (int r = 1; r <= board.vsize(); ++r) {
        if (r > 1)
            out += u'/';
        for (int c = 1; c <= board.hsize(); ++c)
            out += board.ch(c, r) == u' ' ? QChar(u'.') : board.ch(c, r);
    }
    return out;
}

int run(const std::string &system, std::size_t k, const QString &setsFile)
{
    QFile file(setsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(setsFile));
        return 2;
    }
    const QJsonArray sets = QJsonDocument::fromJson(file.readAll()).array().at(qsizetype(k))["sets"].toArray();
    if (sets.isEmpty()) {
        std::fprintf(stderr, "no word sets for case %zu\n", k);
        return 2;
    }
    const Case &c = Cases[k];
    const bool whole = system == "Lumarro";
    Board board;
    PlacementScan scan;
    RunLength length;
    QJsonArray times, boards, placed;
    for (int i = 0; !length.done(); ++i) {
        const QStringList words = sets.at(i % sets.size()).toVariant().toStringList();
        Random random(std::uint64_t(i) + 1);
        const Made made = whole ? generate(board, random, words, c) : scanOnly(board, random, words, c, scan);
        if (!length.add(made.ms))
            continue; // a warm-up puzzle
        times.append(made.ms);
        boards.append(rows(board));
        placed.append(QJsonArray::fromStringList(made.placed));
    }
    const QJsonObject out{{"ms", times}, {"boards", boards}, {"placed", placed}};
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "sets" && argc == 3) {
        QJsonArray cases;
        for (const Case &c : Cases)
            cases.append(QJsonObject{{"name", c.name}, {"size", c.size}, {"asked", c.asked},
                                     {"sets", wordSets(c, std::max(1, std::atoi(argv[2])))}});
        std::fputs(QJsonDocument(cases).toJson(QJsonDocument::Compact).constData(), stdout);
        return 0;
    }
    if (mode == "run" && argc == 5 && (std::string(argv[2]) == "Lumarro" || std::string(argv[2]) == "scan")) {
        const int k = std::atoi(argv[3]);
        if (k >= 0 && std::size_t(k) < std::size(Cases))
            return run(argv[2], std::size_t(k), QString::fromLocal8Bit(argv[4]));
    }
    std::fprintf(stderr, "usage: %s sets N | run Lumarro|scan CASE SETS_FILE\n", argv[0]);
    return 2;
}
