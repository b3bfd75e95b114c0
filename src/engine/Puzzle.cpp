/*
 * Runs a fill on the board allocated by resize(), relaying the generator's callbacks as signals
 * and keeping the lists it returns.
 */
#include "Puzzle.h"

#include "WordSearchGenerator.h"

#include <QScopeGuard>

Puzzle::Puzzle(Random &random, QObject *parent) : QObject(parent), m_random(random)
{
}

void Puzzle::resize(int hsize, int vsize)
{
    m_board.allocate(hsize, vsize);
    m_result = GeneratedPuzzle{};
    m_wordcount = 0;
    emit boardReset();
}

void Puzzle::generate(const WordSequence &words, const GeneratorSettings &settings)
{
    emit fillStarted();
    // The guard's destructor runs on return and on a throw alike, so fillEnded() comes last.
    const auto announceEnd = qScopeGuard([this] { emit fillEnded(); });
    m_result = GeneratedPuzzle{};
    m_wordcount = 0;
    WordSearchGenerator generator(m_board, m_random);
    generator.onRecorded = [this](const QString &word) { emit wordRecorded(word); };
    generator.onPlaced = [this](int count) {
        m_wordcount = count;
        emit wordPlaced(count);
    };
    // If this throws, m_result stays empty while m_wordcount keeps the last running count.
    m_result = generator.WS_CreateWordFind(words, settings);
    m_wordcount = m_result.wordcount();
    emit generated();
}
