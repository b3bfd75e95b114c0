#pragma once

#include "Board.h"
#include "BoardBits.h"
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
    // Precondition: (x, y) lies in the playing area.
    bool secondReadingThrough(const Board &board, int x, int y) const;

    // True when the word added last can be read anywhere other than its own cells.
    bool lastReadsElsewhere(const Board &board) const;

    // A second reading: word number `word` read from `start` towards `dir`.
    struct Reading
    {
        int word;
        QPoint start;
        TDir dir;
    };
    // Every second reading on the board given as bit strings, in the order
    // column, row, direction. Precondition: no listed word holds a blank.
    std::vector<Reading> secondReadings(const BoardBits &bits) const;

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
    };
    // A letter with its neighbours in a word; a missing neighbour (at either
    // end of the word) is the code Edge, which no cell holds.
    static constexpr char16_t Edge = 1;
    static std::uint32_t tripleBit(char16_t before, char16_t letter, char16_t after)
    {
        const std::uint32_t key = (std::uint32_t(before) * 0x10001u) ^ (std::uint32_t(letter) * 0x3F1u) ^ after;
        return (key * 2654435761u) >> 16; // 0 .. 65535
    }
    bool mayHoldTriple(char16_t before, char16_t letter, char16_t after) const
    {
        const std::uint32_t bit = tripleBit(before, letter, after);
        return (m_triples[bit >> 6] >> (bit & 63)) & 1;
    }
    void addTriples(const QString &word);
    static std::uint64_t pairBits(const QString &word, bool reversed);
    bool isOwnCells(int word, QPoint start, QPoint end) const;

    std::vector<Entry> m_words;
    // Every letter of every word, in the order added, chained by the
    // letter's low byte: the places a reading through a cell holding that
    // letter may hold it at.
    struct Occurrence
    {
        char16_t letter;
        char16_t before; // the letters around it in the word, Edge at an end
        char16_t after;
        std::int16_t index; // of the letter in the word
        int word;
        int next; // the occurrence added before it with the same low byte, -1 none
        int nextFollowed; // the one added before it with the same followedKey, -1 none
    };
    // Occurrences are also chained by their letter and the letter after it
    // (Edge at the end of the word), hashed to 1024 keys, so that a reading
    // through a cell walks only those that fit the cell's neighbour.
    static std::size_t followedKey(char16_t letter, char16_t after) { return (letter * 31u + after) & 1023u; }
    std::vector<Occurrence> m_occurrences;
    std::array<int, 256> m_lastByLow = [] { // the latest occurrence per low byte, -1 none
        std::array<int, 256> none;
        none.fill(-1);
        return none;
    }();
    std::array<int, 1024> m_lastFollowed = [] { // the latest occurrence per followedKey, -1 none
        std::array<int, 1024> none;
        none.fill(-1);
        return none;
    }();
    // Bit set over hashed (before, letter, after) triples of the words'
    // letters: a clear bit proves no word has that letter between those
    // neighbours, so most cells are passed over without reading any word.
    std::array<std::uint64_t, 1024> m_triples{};
};
