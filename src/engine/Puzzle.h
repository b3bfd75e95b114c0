#pragma once

#include "Board.h"
#include "GeneratedPuzzle.h"
#include "GeneratorSettings.h"
#include "WordSequence.h"

#include <QObject>
#include <QStringList>

class Random;

// The puzzle on show: the board and the words placed on it, the one source
// from which the word list, the solution and placement lines and the sorted
// tables are taken. It emits a signal for every step of a fill, so a window
// can show the board filling up without the generator knowing about it.
class Puzzle : public QObject
{
    Q_OBJECT
public:
    explicit Puzzle(Random &random, QObject *parent = nullptr);

    // Drops the puzzle and allocates a blank board (sizes below 0 count as 0).
    void resize(int hsize, int vsize);

    // Fills the board allocated by the last resize() with a new puzzle of the
    // given words, between fillStarted() and fillEnded(). Precondition:
    // resize() was called since the last generate().
    void generate(const WordSequence &words, const GeneratorSettings &settings);

    const Board &board() const { return m_board; }
    // Words laid so far: during a fill, the running count; afterwards, the placed words.
    int wordcount() const { return m_wordcount; }
    // The placed words in word-list order, with start cell and direction.
    const QList<TUsed> &Usedwords() const { return m_result.usedwords; }
    // The sorted word list, one placed word per line.
    const QStringList &wordList() const { return m_result.wordList; }
    // "WORD (C3,L5,E)" and "WORD,3,5,E", in placement order.
    const QStringList &solutionLines() const { return m_result.solutionLines; }
    const QStringList &placementLines() const { return m_result.placementLines; }
    const GeneratedPuzzle &result() const { return m_result; }

signals:
    // The board was reallocated blank and the puzzle dropped.
    void boardReset();
    // A fill begins; fillEnded() follows it however the fill ends.
    void fillStarted();
    // A listed word was recorded during a fill, in placement order.
    void wordRecorded(const QString &word);
    // A word (listed or decoy) was laid; `wordcount` counts the listed ones.
    void wordPlaced(int wordcount);
    // The fill is over: the board is complete and the lists are final.
    void generated();
    // The fill has ended, after generated(), or without it when the fill was
    // abandoned by an exception.
    void fillEnded();

private:
    Random &m_random;
    Board m_board;
    GeneratedPuzzle m_result;
    int m_wordcount = 0;
};
