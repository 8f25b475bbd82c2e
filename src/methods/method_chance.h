#pragma once

#include <array>
#include <cstdint>

// What pure chance gives a play of n numbers on one wheel, from the closed formulas: five numbers
// drawn out of 90, so the hits h of one draw follow the hypergeometric law. Probabilities are
// doubles; money never passes through here.

inline constexpr int kSortCount = 5;  // estratto .. cinquina

// C(n, k) exactly; 0 when k is outside 0..n.
std::int64_t Binomial(int n, int k);

// The chance that exactly h of the n numbers played are among the five drawn.
double HitChance(int n, int h);

// p: the chance that one draw pays, that is that h reaches the smallest sort staked.
double DrawWinChance(int n, int smallestSort);

// The chance that a case of at most `colpi` draws is positive: 1 - (1 - p)^colpi.
double CasePositiveChance(double p, int colpi);

// The expected gross win per unit staked on `sort`, whatever n: the sort's k-sets of the n numbers
// are each all drawn with chance C(5, k) / C(90, k), and the stake is shared among C(n, k) of them.
double ExpectedGrossPerStake(int sort, double payoutPerUnit);

// The expected resa, net wins over spesa: the sorts' expected gross weighted by their stakes, less
// the withholding. Stakes and payouts per sort from estratto; the withholding as a fraction.
double ExpectedReturn(const std::array<std::int64_t, kSortCount>& stakes,
                      const std::array<double, kSortCount>& payoutPerUnit, double withholding);

// The count of positive cases that chance gives with 95 % probability over `cases` cases whose
// chance is q each: low is the largest count with at most 2.5 % below it, high the smallest with at
// most 2.5 % above it, from the binomial law itself.
struct CountInterval {
    std::int32_t low = 0;
    std::int32_t high = 0;
};
CountInterval ChanceInterval(double q, int cases);
