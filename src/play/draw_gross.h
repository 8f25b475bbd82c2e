#pragma once

#include "play/play.h"

#include <algorithm>
#include <bit>
#include <cstdint>

// What PriceDraw and GrossOnHits share: the played numbers of a wheel looked up in the play's table,
// the played wheels one by one. Inline, as a run asks GrossOnHits about every draw.

// The sum of the nibbles of a word, for a sum below 16: the top nibble of the product adds them all
// up without a carry from below.
inline constexpr int SumOfNibbles(std::uint64_t nibbles) {
    return static_cast<int>((nibbles * 0x1111'1111'1111'1111ULL) >> 60);
}
inline constexpr std::uint64_t kLowBitOfEachNibble = 0x1111'1111'1111'1111ULL;

// The played nibble of a drawn number, with anything past 90 (or below 0) taken as 91.
inline std::uint64_t PlayedOf(const Play& play, std::int32_t drawn) {
    return play.playedOf[std::min(static_cast<std::uint32_t>(drawn), std::uint32_t{kHighestNumber + 1})];
}

// The played wheels one by one, in wheel order: a play on one wheel looks at that one only.
template <class Visit>
void ForEachPlayedWheel(WheelSet wheels, Visit&& visit) {
    for (unsigned rest = wheels; rest != 0; rest &= rest - 1)
        visit(static_cast<std::size_t>(std::countr_zero(rest)));
}

// What a draw pays gross a play that PaysOnHitsAlone, and whether a played wheel had no numbers: as
// PriceDraw gives them, without the wheel-by-wheel detail, so that a run over many draws that
// seldom win prices in full only those that do.
struct DrawGross {
    Cents gross = 0;
    bool lacksPlayedWheel = false;
};

inline DrawGross GrossOnHits(const Play& play, const DrawRecord& draw) {
    DrawGross result;
    std::uint32_t lacking = 0;
    ForEachPlayedWheel(play.wheels, [&](std::size_t wheel) {
        const auto& drawn = draw.numbers[wheel];
        // Written out number by number: as a loop the compiler took the five in vectors, to take
        // them apart again for the lookups.
        const std::uint64_t played = PlayedOf(play, drawn[0]) | PlayedOf(play, drawn[1]) |
                                     PlayedOf(play, drawn[2]) | PlayedOf(play, drawn[3]) |
                                     PlayedOf(play, drawn[4]);
        lacking |= static_cast<std::uint32_t>((drawn[0] | drawn[1] | drawn[2] | drawn[3] | drawn[4]) == 0);
        result.gross +=
            play.wheelWinByHits[static_cast<std::size_t>(SumOfNibbles(played & kLowBitOfEachNibble))];
    });
    result.lacksPlayedWheel = lacking != 0;
    return result;
}
