#pragma once

#include "archive/wheel.h"

#include <array>
#include <cstdint>
#include <span>

// The ambetto's pairs of a play: a played number a with a number b that is not played and stands
// beside (±1, with 90 beside 1) a played number other than a. A pair counts once however many played
// numbers b stands beside: with 20, 22 and 24 played, {20, 23} is one pair. A neighbour of a itself
// counts when it also stands beside another played number: with 20 and 22, {20, 21} is a pair.
struct AmbettoPairs {
    // For every number, the played numbers it makes a pair with: bit i for the play's i-th number.
    // Nothing for a played number, for 0 and for anything past 90.
    using Partners = std::uint16_t;
    std::array<Partners, kHighestNumber + 1> partners{};
    int count = 0;  // how many pairs the play has

    // The most pairs one wheel's five numbers can hold when `played` of them are the play's numbers
    // (0 to 5), over every choice of those numbers and of the others.
    int MostDrawn(int played) const { return mostDrawn[static_cast<std::size_t>(played)]; }

    std::array<int, kNumbersPerWheel + 1> mostDrawn{};
};

// The pairs of distinct numbers 1 to 90, at most 16 of them.
AmbettoPairs AmbettoPairsOf(std::span<const std::int32_t> numbers);
