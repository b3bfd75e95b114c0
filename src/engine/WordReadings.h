#pragma once

#include "Board.h"
#include "TDir.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The listed words of one puzzle with the cells each is meant to be read in,
// and the searches that find a word read anywhere else on the board. A
// reading is a straight run of cells spelling a listed word in one of the
// eight directions; a reading over the word's own cells is the word itself
// (a palindrome read backwards over them included), any other is a second
// reading. Only non-blank cells can form a reading.
class WordReadings
{
public:
    WordReadings();

    // Forgets every word.
    void clear();

    // Adds a word that is meant to be read from `start` towards `dir`.
    // Precondition: the word is not empty.
    void add(const QString &word, QPoint start, TDir dir);
    // Forgets the word added last. Precondition: at least one word was added.
    void removeLast();

    // True when `word` holds a listed word, or a listed word holds `word`,
    // read forwards or backwards (an equal word included).
    bool sharesLettersInARow(const QString &word) const;

    // True when a listed word can be read somewhere other than its own cells
    // along a run of cells that passes through (x, y).
    // Precondition: (x, y) lies in the playing area; the frame is blank and
    // no listed word holds a blank.
    bool secondReadingThrough(const Board &board, int x, int y) const;

    // True when a listed word can be read somewhere other than its own cells
    // along a run of cells that passes through one of `count` cells on the
    // line from `start` towards `dir`: the cells steps[0] < steps[1] < ...
    // steps from it.
    // Precondition: count >= 1; the cells lie in the playing area; the frame
    // is blank and no listed word holds a blank.
    bool secondReadingThrough(const Board &board, QPoint start, TDir dir, const int *steps, int count) const;

    // A second reading: word number `word` read from `start` towards `dir`.
    struct Reading
    {
        int word;
        QPoint start;
        TDir dir;
    };
    // Appends every second reading that passes through (x, y) to `out`.
    // Precondition: (x, y) lies in the playing area; the frame is blank and
    // no listed word holds a blank.
    void collectSecondReadingsThrough(const Board &board, int x, int y, std::vector<Reading> &out) const;
    // Puts readings in the order column, row, direction of their first
    // cells; among readings from one cell and direction, one-letter words
    // come first, then the others in the order they were added.
    void sortReadings(std::vector<Reading> &readings) const;

    // True when word number `word` reads from `start` towards `dir`.
    bool readsAt(const Board &board, int word, QPoint start, TDir dir) const;

    int length(int word) const { return int(m_words[std::size_t(word)].text.size()); }

private:
    struct Entry
    {
        QString text;
        QPoint first; // its own cells run from `first` to `last`
        QPoint last;
        std::uint64_t pairs = 0;         // one bit per hashed pair of neighbouring letters
        std::uint64_t reversedPairs = 0; // the same, read backwards
        int nextByFirst = -1; // the word added before it in the same firstPair bucket, -1 none
        int nextByLast = -1;  // the word added before it in the same lastPair bucket, -1 none
    };
    // One bit per hashed pair of neighbouring letters of the word; the same
    // for the word read backwards into `backwards` when it is given.
    static std::uint64_t pairBits(const QString &word, std::uint64_t *backwards = nullptr);
    bool isOwnCells(int word, QPoint start, QPoint end) const;

    // Letters are told apart by small ids taken from their low byte: Edge
    // stands for the end of a word and for a blank cell, Unheld for a low
    // byte no listed word's letter has; the others are handed out as letters
    // are added, the last one shared once they run out. Two characters with
    // one id are told apart by their own codes wherever it matters.
    static constexpr int Ids = 64;
    static constexpr std::uint8_t Edge = 0;
    static constexpr std::uint8_t Unheld = 1;
    std::uint8_t idOf(char16_t c) const { return m_idByLow[c & 0xFF]; }
    void takeId(char16_t c);

    // A letter of a listed word with its neighbours in the word; a missing
    // neighbour (at either end of the word) is the code EdgeCode, which no
    // cell holds.
    static constexpr char16_t EdgeCode = 1;
    struct Occurrence
    {
        char16_t letter;
        char16_t before;
        char16_t after;
        std::int16_t index; // of the letter in the word
        int word;
        int next; // the occurrence added before it in the same bucket, -1 none
    };
    std::uint8_t neighbourId(char16_t c) const { return c == EdgeCode ? Edge : idOf(c); }
    void markTriple(const Occurrence &o);

    // The second readings through (x, y), along every line through it but
    // line number `skippedLine` (see lineOf): without `out`, true when there
    // is one; with it, appends them all to `out` and returns false.
    bool findReadingsThrough(const Board &board, int x, int y, int skippedLine, std::vector<Reading> *out) const;
    // The number of the line a direction runs along: 0 to 3, both ways of a
    // line alike.
    static int lineOf(TDir dir);
    static constexpr int NoLine = -1;
    // True when a listed word of two letters or more reads along the line
    // through the cells, over at least one of them, other than over its own
    // cells. Preconditions as for secondReadingThrough over cells.
    bool secondReadingAlong(const Board &board, QPoint start, TDir dir, const int *steps, int count) const;

    // Words of two letters or more chained by their first two letters, and
    // by their last two read backwards, hashed: per bucket the latest word.
    static constexpr int PairBuckets = 256;
    static std::size_t pairBucket(char16_t a, char16_t b) { return ((a * 31u + b) * 2654435761u) >> 24; }
    // The buckets of a word's first two letters and of its last two read
    // backwards. Precondition: the word has two letters or more.
    static std::size_t firstPairBucket(const QString &w) { return pairBucket(w[0].unicode(), w[1].unicode()); }
    static std::size_t lastPairBucket(const QString &w)
    {
        return pairBucket(w.back().unicode(), w[w.size() - 2].unicode());
    }
    std::array<int, PairBuckets> m_byFirstPair;
    std::array<int, PairBuckets> m_byLastPair;
    int m_longest = 0; // letters in the longest word

    std::vector<Entry> m_words;
    std::vector<Occurrence> m_occurrences;
    std::array<std::uint8_t, 256> m_idByLow;
    int m_nextId = Unheld + 1;
    // Per letter id and id of the letter before it (Edge at the start of the
    // word), a bit per id of the letter after it (Edge at the end): which
    // neighbours a letter has somewhere in the listed words. A clear bit
    // proves no word has the letter between those neighbours, so most cells
    // are passed over without reading any word. A row is cleared when its id
    // is handed out; the others are never read.
    std::array<std::uint64_t, Ids * Ids> m_triples;
    // Occurrences chained by the ids of their letter and its two neighbours,
    // hashed: per bucket the latest occurrence, -1 none.
    static constexpr int Buckets = 2048;
    static std::size_t bucketOf(std::uint8_t letterId, std::uint8_t beforeId, std::uint8_t afterId)
    {
        const std::uint32_t key = (std::uint32_t(letterId) * Ids + beforeId) * Ids + afterId;
        return (key * 2654435761u) >> 21; // 0 .. Buckets - 1
    }
    std::size_t bucketOf(const Occurrence &o) const
    {
        return bucketOf(idOf(o.letter), neighbourId(o.before), neighbourId(o.after));
    }
    std::array<int, Buckets> m_latest;
};
