#pragma once

#include "archive/wheel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Money is counted in euro cents, never in floating point.
using Cents = std::int64_t;

// The sorts a play stakes on, estratto to cinquina: sort k (1 to 5) wins on k of the play's numbers
// drawn together on one wheel.
inline constexpr int kSortCount = 5;
inline constexpr std::array<std::string_view, kSortCount> kSortNames = {"estratto", "ambo", "terno",
                                                                        "quaterna", "cinquina"};

// Beside them the slip has two more: the estratto determinato, a number drawn in one chosen position
// (1° to 5°) of a wheel, with a stake of its own for each position; and the ambetto, a played number
// drawn together with a neighbour of another played number.
inline constexpr std::size_t kDeterminatoStake = kSortCount;  // 1°; position j is kDeterminatoStake + j - 1
inline constexpr std::size_t kAmbettoStake = kDeterminatoStake + kPositionCount;
inline constexpr int kStakeCount = static_cast<int>(kAmbettoStake) + 1;

// A stake in cents on each sort, in the order of kStakeSorts: the five sorts estratto first, the
// estratto determinato 1° to 5°, the ambetto.
using SortStakes = std::array<Cents, kStakeCount>;

// What a stake is called and what it needs: the scenario's key, the name "Vincite" and the messages
// give it, the fewest numbers a play must have to stake on it.
struct StakeSort {
    std::string_view key;
    std::string_view name;
    int leastNumbers = 1;
};
inline constexpr std::array<StakeSort, kStakeCount> kStakeSorts = {{
    {kSortNames[0], kSortNames[0], 1},
    {kSortNames[1], kSortNames[1], 2},
    {kSortNames[2], kSortNames[2], 3},
    {kSortNames[3], kSortNames[3], 4},
    {kSortNames[4], kSortNames[4], 5},
    {"determinato1", "1\xC2\xB0 estratto", 1},
    {"determinato2", "2\xC2\xB0 estratto", 1},
    {"determinato3", "3\xC2\xB0 estratto", 1},
    {"determinato4", "4\xC2\xB0 estratto", 1},
    {"determinato5", "5\xC2\xB0 estratto", 1},
    {"ambetto", "ambetto", 2},
}};

// What 1 euro staked on one wheel pays for each sort, in cents: 11.23, 250, 4,500, 120,000 and
// 6,000,000 euro, today's official table.
inline constexpr std::array<Cents, kSortCount> kPayoutPerEuro = {1'123, 25'000, 450'000, 12'000'000,
                                                                 600'000'000};
// 55 euro for the estratto determinato, 260 for the ambetto.
inline constexpr Cents kDeterminatoPayoutPerEuro = 5'500;
inline constexpr Cents kAmbettoPayoutPerEuro = 26'000;

inline constexpr Cents kCentsPerEuro = 100;

// The share of each draw's gross win kept back as tax, in percent.
inline constexpr int kWithholdingPercent = 8;

// How many ways k things can be chosen among n: 0 when k is outside 0..n. Exact: each partial
// product of i consecutive integers is divisible by i!.
constexpr std::int64_t Combinations(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::int64_t ways = 1;
    for (int i = 1; i <= k; ++i) ways = ways * (n - k + i) / i;
    return ways;
}

// numerator / denominator rounded half up, for a numerator of 0 or more and a positive denominator.
constexpr Cents RoundHalfUp(std::int64_t numerator, std::int64_t denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

// The win of sort `sort` (1 to 5) on one wheel with `hits` of the play's numbers drawn there:
// stake × payout × C(hits, sort) / (C(numbers, sort) × wheels), rounded half up to the cent.
// Nothing when the play has fewer numbers than the sort needs.
Cents SortWinOnWheel(int sort, Cents stake, int numbers, int hits, int wheels);

// The estratto determinato's win on one wheel when the number drawn in its position is one of the
// play's: stake × 55 / (numbers × wheels), rounded half up to the cent.
Cents DeterminatoWinOnWheel(Cents stake, int numbers, int wheels);

// The ambetto's win on one wheel with `drawn` of the play's `pairs` pairs drawn there:
// stake × 260 × drawn / (pairs × wheels), rounded half up to the cent.
Cents AmbettoWinOnWheel(Cents stake, int pairs, int drawn, int wheels);

// The tax on one draw's gross win, rounded half up to the cent.
constexpr Cents Withholding(Cents gross) { return RoundHalfUp(gross * kWithholdingPercent, 100); }
