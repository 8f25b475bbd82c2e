#pragma once

#include "archive/draw_record.h"
#include "archive/wheel.h"
#include "bets/number_list.h"

#include <array>
#include <bit>
#include <cstdint>

// The distinct numbers of a bet (its entries of 1 or more), held so that a drawn number is looked
// up in constant time: each distinct number of the lottery's range has a bit of its own in a table
// indexed by the number, and a short list keeps anything above the range that a hand-edited journal
// line may carry. Counting a wheel ORs the bits of its numbers, so repeats collapse by themselves.
class BetMembership {
public:
    explicit BetMembership(const BetEntries& bet);

    bool Contains(std::int32_t number) const;

    // How many distinct bet numbers are among the five numbers of one wheel: a number drawn twice
    // or repeated in the bet counts once, so the result never exceeds five. Inline: the evaluation
    // calls it eleven times per draw.
    int HitsOnWheel(const std::array<std::int32_t, kNumbersPerWheel>& drawn) const {
        // The bits of the bet numbers among the drawn ones: a number drawn twice sets its bit twice.
        // The mask keeps every lookup inside the table; a wheel with a number that the mask changed
        // (negative, or past the table) is counted again the careful way.
        std::uint32_t all = 0;
        unsigned bits = 0;
        for (const std::int32_t number : drawn) {
            all |= static_cast<std::uint32_t>(number);
            bits |= m_bitOf[static_cast<std::uint32_t>(number) & kTableMask];
        }
        if (all > kTableMask || m_beyondCount > 0) return HitsOnUnusualWheel(drawn);
        return kBitCount[bits];
    }

    // What a draw did to the bet on the wheels of `chosen` (bit w for wheel w): the most hits on one
    // of them, and the chosen wheels with a hit, a bit each.
    struct DrawHits {
        int best = 0;
        unsigned withHits = 0;
    };

    // HitsOnWheel of every chosen wheel of a draw, summed up. A draw whose numbers all fit the table
    // is checked once for all its wheels, so that the counts that follow are plain lookups with no
    // test between them; the most hits are read off the bits 1 << hits of the wheels, which asks
    // for no comparison.
    DrawHits HitsOfDraw(const DrawnNumbers& numbers, unsigned chosen) const {
        if (!FitsNumberTable(numbers) || m_beyondCount > 0) return HitsOfUnusualDraw(numbers, chosen);
        unsigned seen = 1;
        unsigned withHits = 0;
        for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
            const auto& drawn = numbers[wheel];
            // Written out number by number: as a loop the compiler took the five in vectors, to take
            // them apart again for the lookups.
            unsigned bits =
                m_bitOf[static_cast<std::size_t>(drawn[0])] | m_bitOf[static_cast<std::size_t>(drawn[1])] |
                m_bitOf[static_cast<std::size_t>(drawn[2])] | m_bitOf[static_cast<std::size_t>(drawn[3])] |
                m_bitOf[static_cast<std::size_t>(drawn[4])];
            bits &= 0U - ((chosen >> wheel) & 1U);
            withHits |= static_cast<unsigned>(bits != 0) << wheel;
            seen |= kHitBit[bits];
        }
        return {static_cast<int>(std::bit_width(seen)) - 1, withHits};
    }

private:
    static constexpr std::int32_t kLastInRange = 90;
    using NumberBits = std::uint16_t;
    static_assert(kBetEntries <= 16, "every distinct number needs a bit of NumberBits");

    static bool InRange(std::int32_t number) { return number >= 1 && number <= kLastInRange; }
    bool ContainsBeyond(std::int32_t number) const;
    int HitsOnUnusualWheel(const std::array<std::int32_t, kNumbersPerWheel>& drawn) const;
    DrawHits HitsOfUnusualDraw(const DrawnNumbers& numbers, unsigned chosen) const;

    // The count of set bits of every combination of the bet's bits.
    static constexpr std::size_t kCombinations = std::size_t{1} << kBetEntries;
    static constexpr std::array<std::uint8_t, kCombinations> kBitCount = [] {
        std::array<std::uint8_t, kCombinations> counts{};
        for (unsigned bits = 0; bits < kCombinations; ++bits) {
            counts[bits] = static_cast<std::uint8_t>(std::popcount(bits));
        }
        return counts;
    }();
    // 1 << the count of set bits of every combination of the bet's bits.
    static constexpr std::array<std::uint16_t, kCombinations> kHitBit = [] {
        std::array<std::uint16_t, kCombinations> hitBits{};
        for (unsigned bits = 0; bits < kCombinations; ++bits)
            hitBits[bits] = static_cast<std::uint16_t>(1U << std::popcount(bits));
        return hitBits;
    }();

    // Indexed by the number; entry 0 and those past kLastInRange stay empty.
    static constexpr std::uint32_t kTableMask = kNumberTableSize - 1;
    static_assert(kLastInRange <= kTableMask);
    std::array<NumberBits, kTableMask + 1> m_bitOf{};
    std::array<std::int32_t, kBetEntries> m_beyond{};
    int m_beyondCount = 0;
};
