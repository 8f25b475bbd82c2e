#pragma once

#include "play/payout.h"

#include <cstddef>
#include <cstdint>

// What pure chance gives a play of n numbers on one wheel, from the closed formulas: five numbers
// drawn out of 90, so the hits h of one draw follow the hypergeometric law. Probabilities are
// doubles; money never passes through here.

// The chance that exactly h of the n numbers played are among the five drawn.
double HitChance(int n, int h);

// p: the chance that one draw pays, that is that h reaches the smallest sort staked.
double DrawWinChance(int n, int smallestSort);

// The chance that a case of at most `colpi` draws is positive: 1 - (1 - p)^colpi.
double CasePositiveChance(double p, int colpi);

// The mean count of draws until at least `sort` of n numbers come out on one of `wheels` wheels
// drawn independently: 1 / (1 - (1 - p)^wheels), p the chance of one wheel.
double ExpectedWait(int n, int sort, int wheels);

// The expected gross win per euro staked on `sort` (1 to 5), from today's pay table, whatever n and
// the wheels: each of the C(n, k) k-sets of the numbers shares the stake and is all drawn with
// chance C(5, k) / C(90, k), so payout × C(5, k) / C(90, k).
double ExpectedGrossPerEuro(int sort);

// The same for any stake of kStakeSorts. On a position of the estratto determinato the n numbers
// share the stake and one of them is drawn there with chance n / 90, so 55 / 90; on the ambetto the
// P pairs share it and each is drawn with chance C(5, 2) / C(90, 2), so 260 × 10 / 4,005.
double ExpectedStakeGrossPerEuro(std::size_t stake);

// The expected resa, net wins over spesa: the sorts' expected gross weighted by their stakes, less
// the withholding; 0 when nothing is staked.
double ExpectedReturn(const SortStakes& stakes);

// The count of positive cases that chance gives with 95 % probability over `cases` cases whose
// chance is q each: low is the largest count with at most 2.5 % below it, high the smallest with at
// most 2.5 % above it, from the binomial law itself.
struct CountInterval {
    std::int32_t low = 0;
    std::int32_t high = 0;
};
CountInterval ChanceInterval(double q, int cases);
