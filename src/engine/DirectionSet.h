#pragma once

#include "TDir.h"

#include <QString>

#include <cstdint>

// The directions words may run in: any non-empty choice of the eight. The
// three presets are the difficulty levels a teacher picks from: "Fácil"
// (left to right and top to bottom), "Médio" (never backwards) and
// "Difícil" (all eight, the default).
class DirectionSet
{
public:
    // All eight directions.
    constexpr DirectionSet() = default;

    static constexpr DirectionSet facil() { return fromBits(bitOf(TDir::East) | bitOf(TDir::South)); }
    static constexpr DirectionSet medio()
    {
        return fromBits(bitOf(TDir::East) | bitOf(TDir::South) | bitOf(TDir::SouthEast) | bitOf(TDir::NorthEast));
    }
    static constexpr DirectionSet dificil() { return DirectionSet(); }
    // No direction at all; the generator places nothing with it.
    static constexpr DirectionSet none() { return fromBits(0); }

    constexpr bool contains(TDir d) const { return (m_bits >> ordinal(d)) & 1u; }
    constexpr void insert(TDir d) { m_bits = std::uint8_t(m_bits | bitOf(d)); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr bool isAll() const { return m_bits == AllBits; }
    // One bit per direction, bit ordinal(d) for d.
    constexpr std::uint8_t bits() const { return m_bits; }
    constexpr bool operator==(const DirectionSet &) const = default;

    // The set a command-line value names: a preset name ("facil", "medio",
    // "dificil", in any case, with or without accents) or a comma list of
    // the abbreviations "O", "N", "S", "E", "NO", "SO", "SE", "NE" (any
    // case, blanks around an item allowed, a repeated item counted once).
    // Returns false, with `out` unchanged and a message in `error` (when
    // given), for anything else, an empty list or an empty item included.
    static bool parse(const QString &text, DirectionSet &out, QString *error = nullptr);

    // "Fácil", "Médio" or "Difícil" for a preset; otherwise the comma list
    // of its abbreviations in ordinal order ("S,E,SE"), which parse reads back.
    QString displayName() const;

private:
    static constexpr std::uint8_t AllBits = 0xFF;
    static constexpr std::uint8_t bitOf(TDir d) { return std::uint8_t(1u << ordinal(d)); }
    static constexpr DirectionSet fromBits(std::uint8_t bits)
    {
        DirectionSet s;
        s.m_bits = bits;
        return s;
    }

    std::uint8_t m_bits = AllBits;
};
