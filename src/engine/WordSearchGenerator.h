#pragma once

#include "Board.h"
#include "BoardBits.h"
#include "GeneratedPuzzle.h"
#include "GeneratorSettings.h"
#include "PlacementScan.h"
#include "support/Random.h"
#include "TDir.h"
#include "WordReadings.h"
#include "WordSequence.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Builds a word-search puzzle on a freshly allocated board: words go where
// they share the most letters with the board, then near-miss decoys, then
// filler letters drawn with the frequencies of the placed words' letters.
// Every listed word of the finished puzzle reads in exactly one set of cells,
// in any of the eight directions, whichever directions words may run in: a
// word holding or held by a listed word is left out, a laying that would
// make a listed word readable a second time is not made (a word being
// recorded is also looked for elsewhere on the board), and filler letters
// that complete a second reading are drawn again. The finished board is
// then checked by a plain search of its own (BoardSearch), and a word it
// does not find exactly once is left out.
// All randomness comes from the Random it is given, so a seed reproduces a
// puzzle exactly.
class WordSearchGenerator
{
public:
    // Table from which the first direction of a listed word's scan is drawn.
    static const std::array<TDir, 17> WS_StartDirections;

    WordSearchGenerator(Board &board, Random &random);

    // Called after every laying of a word (listed or decoy) with the current
    // word count, so a window can show the board filling up.
    std::function<void(int wordcount)> onPlaced;
    // Called when a listed word is recorded, before onPlaced.
    std::function<void(const QString &word)> onRecorded;

    // Precondition: the board has been allocated and is blank.
    GeneratedPuzzle WS_CreateWordFind(const WordSequence &words, const GeneratorSettings &settings);

    // Largest board the placement handles.
    static constexpr int MaxColumns = 62;
    static constexpr int MaxRows = 62;

    // The placement path (see PlacementScan); every path makes the same
    // puzzles. Precondition: PlacementScan::available(path).
    void setScanPath(PlacementScan::Path path) { m_scan.setPath(path); }

    // The directions WS_CanPlace lays words in, and the start table and the
    // ordinals its first direction is drawn from cut to them; all eight at
    // first. WS_CreateWordFind sets those of its settings.
    void setDirections(DirectionSet directions);

    // Lays AWord at its best place in the directions set; false (board
    // unchanged) when it fits nowhere, or when laying it there would let a
    // listed word (AWord itself when recording) be read in a second place.
    // Reads the board afresh, so the board may have been written by others
    // since the last call.
    // Precondition: the board has at most MaxColumns columns and MaxRows rows.
    bool WS_CanPlace(const QString &AWord, int AWordLen, bool UpdateUsed);

    // Letters shared with the board when AWord is laid from (X, Y) towards dir,
    // or -1 when it leaves the playing area or meets a different letter.
    // Precondition: (X, Y) lies in the playing area.
    int WS_CalculateOverlap(int X, int Y, int Len, const QString &AWord, TDir dir) const;

    // Writes the letters and, when recording, records the word; it does not
    // check readings (WS_CanPlace does).
    // Precondition: the board's bit strings match the board (they are read
    // when a generation starts and by WS_CanPlace).
    void addword(TDir dir, const QString &w, QPoint P, bool UpdateUsed);

    static QString solutionLine(const QString &word, QPoint start, TDir dir);
    static QString placementLine(const QString &word, QPoint start, TDir dir);

private:
    // WS_CanPlace on the board's bit strings, which must match the board.
    bool placeBest(const QString &AWord, int AWordLen, bool UpdateUsed);

    static bool lengthAllowed(qsizetype len, const GeneratorSettings &settings);
    // Orders the recorded words as the word list shows them (stable).
    void sortUsedWords();
    QChar drawLetterOtherThan(QChar avoid);
    void addDecoys(const GeneratorSettings &settings);
    bool createsSecondReading(TDir dir, const QString &w, QPoint P, bool recording);
    bool readsElsewhereBefore(const QString &w, QPoint P, TDir dir) const;
    void fill(const std::array<int, 224> &weights);
    void leaveOutWordsNotReadOnce();
    QChar drawFiller();
    void removeSecondReadings(const std::vector<char> &isFiller, const std::vector<WordReadings::Reading> &readings);
    bool redrawFiller(int x, int y);
    bool takeWeightedLetter(int x, int y);

    Board &m_board;
    Random &m_random;
    GeneratedPuzzle m_puzzle;
    WordReadings m_readings; // the recorded words, and the one candidate being laid
    // The filler letters with a weight, in the order of their codes, each
    // with the sum of the weights up to and including it.
    struct FillerLetter
    {
        char16_t code;
        int upTo;
    };
    std::vector<FillerLetter> m_fillerLetters;
    // The board as bit strings: read when a generation starts and kept up
    // to date by addword, so that a placement need not read every cell.
    BoardBits m_bits;
    PlacementScan m_scan;
    DirectionSet m_directions;
    std::array<TDir, 17> m_startDirections{};
    int m_startDirectionCount = 0;
    std::array<TDir, DirectionCount> m_allowedOrdinals{};
    int m_directionCount = 0;
};
