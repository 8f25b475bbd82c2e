#pragma once

#include "archive/draw_archive.h"
#include "methods/method_picks.h"

#include <cstdint>
#include <vector>

// How a method is played: what it picks from, and how long a case lasts.
struct MethodSettings {
    MethodKind kind = MethodKind::Ritardatari;
    Wheel wheel = Wheel::BARI;
    int pickCount = 2;  // k, for every method but Numeri fissi
    int colpi = 18;     // N, the most draws a case is played for
    int window = 90;    // L, the wheel's draws that Frequenti counts
    std::uint64_t seed = 7;
    PickedNumbers fixedNumbers;  // Numeri fissi: the bet's own numbers
    int smallestSort = 2;        // a draw wins when the hits reach the smallest sort staked
};

// One case: the numbers picked at its start and the draws it was played for.
struct MethodCase {
    std::int32_t firstDraw = 0;
    std::int32_t colpi = 0;         // draws played
    std::int32_t winningColpo = 0;  // 1..N; 0 when no draw won
    bool open = false;              // the archive ended before the case did
    PickedNumbers picked;

    std::int32_t LastDraw() const { return firstDraw + colpi - 1; }
    friend bool operator==(const MethodCase&, const MethodCase&) = default;
};

inline constexpr std::int8_t kWheelWithoutNumbers = -1;

// Every case from the draw after the shown one to the last draw. The cases follow one another
// without a gap, so the played draws are firstPlayed, firstPlayed + 1, ... and hits[i] holds the
// hits of draw firstPlayed + i on the wheel (kWheelWithoutNumbers when it has none there).
struct CaseSequence {
    std::vector<MethodCase> cases;
    std::int32_t firstPlayed = 0;
    std::vector<std::int8_t> hits;
    std::int32_t drawsWithoutNumbers = 0;

    std::int32_t HitsOf(std::int32_t draw) const {
        return hits[static_cast<std::size_t>(draw - firstPlayed)];
    }
};

// Plays the method from the draw after shownDraw to lastDraw (no further than the archive goes).
// The wheel's figures move on draw by draw as the cases go: each pick sees the draws before its
// case's first draw.
CaseSequence PlayCases(const DrawArchive& archive, int shownDraw, int lastDraw,
                       const MethodSettings& settings);
