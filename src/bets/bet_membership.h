#pragma once

#include "archive/wheel.h"
#include "bets/number_list.h"

#include <array>
#include <cstdint>

// The distinct numbers of a bet (its entries of 1 or more), held so that a drawn number is looked
// up in constant time: a bit per number for the lottery's range, a short list for anything above it
// that a hand-edited journal line may carry.
class BetMembership {
public:
    explicit BetMembership(const BetEntries& bet);

    bool Contains(std::int32_t number) const;

    // How many distinct bet numbers are among the five numbers of one wheel: a number drawn twice
    // or repeated in the bet counts once, so the result never exceeds five.
    int HitsOnWheel(const std::array<std::int32_t, kNumbersPerWheel>& drawn) const;

private:
    static constexpr std::int32_t kLastInRange = 90;
    static constexpr int kWordBits = 64;
    using Words = std::array<std::uint64_t, 2>;
    static_assert(kLastInRange < kWordBits * 2);

    static bool InRange(std::int32_t number) { return number >= 1 && number <= kLastInRange; }
    bool ContainsBeyond(std::int32_t number) const;

    Words m_words{};
    std::array<std::int32_t, kBetEntries> m_beyond{};
    int m_beyondCount = 0;
};
