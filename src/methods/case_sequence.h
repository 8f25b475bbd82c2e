#pragma once

#include "archive/draw_archive.h"
#include "methods/method_picks.h"
#include "play/payout.h"
#include "work/long_work.h"

#include <cstdint>
#include <vector>

// How a method is played: what it picks from, and how long a case lasts.
struct MethodSettings {
    MethodKind kind = MethodKind::Ritardatari;
    Wheel wheel = Wheel::BARI;
    int pickCount = 2;  // k, for every method but Numeri fissi
    int colpi = 18;     // N, the most draws a case is played for
    int window = 90;    // L, the wheel's draws that Frequenti counts; no other method reads it
    std::uint64_t seed = 7;
    std::vector<std::int32_t> fixedNumbers;  // Numeri fissi: the bet's own numbers, 1 to 10
    SortStakes stakes{0, 100, 0, 0, 0};

    // How many numbers every case plays.
    int NumbersPlayed() const {
        return UsesInput(kind, MethodInput::Bet) ? static_cast<int>(fixedNumbers.size()) : pickCount;
    }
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

// One colpo: the hits on the wheel (kWheelWithoutNumbers when it has no numbers in that draw) and
// what the draw paid.
struct PlayedDraw {
    std::int8_t hits = 0;
    Cents gross = 0;
    Cents tax = 0;

    friend bool operator==(const PlayedDraw&, const PlayedDraw&) = default;
};

// Every case from the first draw after the shown one where the wheel has numbers to the last draw.
// The cases follow one another without a gap, so the played draws are firstPlayed, firstPlayed + 1,
// ... and draws[i] is draw firstPlayed + i.
struct CaseSequence {
    std::vector<MethodCase> cases;
    std::int32_t firstAsked = 0;  // the draw after the shown one
    std::int32_t firstPlayed = 0;
    std::vector<PlayedDraw> draws;
    std::int32_t drawsWithoutNumbers = 0;
};

// Plays the method from the draw after shownDraw to lastDraw (no further than the archive goes),
// starting at the first of those draws where the wheel has numbers (the Nazionale has none before
// 2005, and a method cannot be played on it there),
// each case's numbers priced by "Giocata in euro" on the method's wheel alone; a case ends at its
// first draw that pays. The wheel's figures move on draw by draw as the cases go: each pick sees the
// draws before its case's first draw. The settings must pass CheckMethod: a case whose numbers
// cannot be priced ends the sequence, and so does a stop, after the cases played so far.
CaseSequence PlayCases(const DrawArchive& archive, int shownDraw, int lastDraw,
                       const MethodSettings& settings, const LongWork& work = {});
