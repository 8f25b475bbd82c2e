#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Money is counted in euro cents, never in floating point.
using Cents = std::int64_t;

// The sorts a play stakes on, estratto to cinquina: sort k (1 to 5) wins on k of the play's numbers
// drawn together on one wheel.
inline constexpr int kSortCount = 5;
inline constexpr std::array<std::string_view, kSortCount> kSortNames = {"estratto", "ambo", "terno",
                                                                        "quaterna", "cinquina"};

// A stake in cents on each sort, estratto first.
using SortStakes = std::array<Cents, kSortCount>;

// What 1 euro staked on one wheel pays for each sort, in cents: 11.23, 250, 4,500, 120,000 and
// 6,000,000 euro, today's official table.
inline constexpr std::array<Cents, kSortCount> kPayoutPerEuro = {1'123, 25'000, 450'000, 12'000'000,
                                                                 600'000'000};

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

// The tax on one draw's gross win, rounded half up to the cent.
constexpr Cents Withholding(Cents gross) { return RoundHalfUp(gross * kWithholdingPercent, 100); }
