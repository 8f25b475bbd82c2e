#pragma once

#include "methods/method_table.h"
#include "methods/wheel_tracker.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

inline constexpr int kMostPicked = 5;         // k, the numbers a method picks
inline constexpr int kMostFixedNumbers = 10;  // a bet's own numbers

// The numbers played in one case, ascending.
struct PickedNumbers {
    std::array<std::int32_t, kMostFixedNumbers> numbers{};
    std::int32_t count = 0;

    std::span<const std::int32_t> View() const { return {numbers.data(), static_cast<std::size_t>(count)}; }
    friend bool operator==(const PickedNumbers&, const PickedNumbers&) = default;
};

// The generator of "Caso": SplitMix64 on a 64-bit state, and numbers drawn from its output by
// rejection, so the same seed gives the same numbers on every system and with every library.
class CaseRandom {
public:
    explicit CaseRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next();
    // Uniform in 0..bound-1, bound at least 1.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t m_state;
};

// The k numbers with the highest ritardo, ties to the lower number.
PickedNumbers PickMostDelayed(const WheelTracker& tracker, int k);
// The k numbers most often out in the tracker's window, ties to the higher ritardo, then to the
// lower number.
PickedNumbers PickMostFrequent(const WheelTracker& tracker, int k);
// k distinct numbers of 1..90, each set of k equally likely.
PickedNumbers PickAtRandom(CaseRandom& random, int k);
