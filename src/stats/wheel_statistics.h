#pragma once

#include "archive/draw_archive.h"
#include "archive/wheel.h"
#include "stats/wheel_draws.h"
#include "work/long_work.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr int kPairCount = kHighestNumber * (kHighestNumber - 1) / 2;  // 4005

// "Tutte", as the slip plays it: the ten city wheels together, the Nazionale left out. Its figures
// follow the eleven wheels', at the place the code "TT" has among the wheel codes.
inline constexpr int kCityWheelCount = 10;
inline constexpr int kTutte = kWheelCount;

// The figures of one number or one pair on one wheel, counted over the wheel's draws: the draws up
// to the one shown in which the wheel has numbers. On Tutte, the draws in which a city wheel has
// numbers, an appearance on any city wheel being one.
struct Figures {
    std::int32_t delay = 0;         // "Ritardo": the wheel's draws since the last appearance
    std::int32_t longestDelay = 0;  // "Ritardo massimo": the largest delay ever reached, now included
    std::int32_t frequency = 0;     // "Frequenza": the wheel's draws in which it came out
    std::int32_t lastDraw = 0;      // index of the draw of the last appearance; 0 when it never came out
    std::int32_t appearances = 0;   // on Tutte only, "Uscite": every wheel it came out on, draw by draw

    friend bool operator==(const Figures&, const Figures&) = default;
};

struct WheelStatistics {
    std::int32_t wheelDraws = 0;
    std::array<Figures, kHighestNumber> numbers{};  // number n at n - 1
    std::vector<Figures> pairs;                     // kPairCount entries, by PairIndex
    // The estratto determinato: number n drawn in position p (1 to 5, in the order drawn).
    std::array<std::array<Figures, kHighestNumber>, kPositionCount> positions{};

    const Figures& Number(int n) const { return numbers[static_cast<std::size_t>(n - kLowestNumber)]; }
    const Figures& Pair(int a, int b) const;
    const Figures& Position(int position, int n) const {
        return positions[static_cast<std::size_t>(position - 1)][static_cast<std::size_t>(n - kLowestNumber)];
    }
};

// The eleven wheels in archive order, then Tutte at kTutte.
using AllWheelStatistics = std::array<WheelStatistics, kWheelCount + 1>;

// Pairs a < b in the order (1,2), (1,3) ... (1,90), (2,3) ... (89,90).
constexpr int PairIndex(int a, int b) { return (a - 1) * (2 * kHighestNumber - a) / 2 + (b - a - 1); }
std::pair<int, int> PairAt(int index);

// The figures of every wheel and of Tutte as of draw `current`, in one pass over draws 1..current.
// A number given twice in a wheel counts once; numbers outside 1..90 are ignored. With `current`
// below 1 every wheel has no draws. Stopped, the figures are those of the draws counted so far.
AllWheelStatistics ComputeWheelStatistics(const DrawArchive& draws, int current, const LongWork& work = {});
// The same over the stretch of draws first..current: the wheels' draws are those of the stretch.
AllWheelStatistics ComputeWheelStatisticsFrom(const DrawArchive& draws, int first, int current,
                                              const LongWork& work = {});

// The date text of the last appearance, as the history gives it; empty when it never came out.
std::string_view LastAppearanceDate(const DrawArchive& draws, const Figures& figures);
