/*
 * Works out what chance alone gives a play, each step feeding the next. Exact counts of number
 * sets give the chance of h hits, those chances add up to the chance p that a draw pays, and p
 * compounds over independent trials into the chance of a case or a mean wait. Expected returns
 * take another path, from the pay table and the stakes alone. ChanceInterval then turns one case's
 * chance into a range of positive cases.
 */
#include "methods/method_chance.h"

#include "stats/wheel_draws.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kDrawn = 5;
constexpr double kTail = 0.025;

}  // namespace

double HitChance(int n, int h) {
    return static_cast<double>(Combinations(n, h) * Combinations(kHighestNumber - n, kDrawn - h)) /
           static_cast<double>(Combinations(kHighestNumber, kDrawn));
}

double DrawWinChance(int n, int smallestSort) {
    double p = 0.0;
    for (int h = std::max(smallestSort, 0); h <= kDrawn; ++h) p += HitChance(n, h);
    return p;
}

double CasePositiveChance(double p, int colpi) { return 1.0 - std::pow(1.0 - p, colpi); }

// Wheels drawn together compound as successive draws do, so CasePositiveChance serves with wheels
// in place of colpi. One number on one wheel has p = 5 / 90 and waits 18 draws.
double ExpectedWait(int n, int sort, int wheels) {
    return 1.0 / CasePositiveChance(DrawWinChance(n, sort), wheels);
}

double ExpectedGrossPerEuro(int sort) {
    const auto payout =
        static_cast<double>(kPayoutPerEuro[static_cast<std::size_t>(sort - 1)]) / kCentsPerEuro;
    return payout * static_cast<double>(Combinations(kDrawn, sort)) /
           static_cast<double>(Combinations(kHighestNumber, sort));
}

double ExpectedStakeGrossPerEuro(std::size_t stake) {
    // The order of the stakes decides the branch: sorts first, then the determinato positions, and
    // whatever index is left is priced as ambetto.
    if (stake < kSortCount) return ExpectedGrossPerEuro(static_cast<int>(stake) + 1);
    if (stake < kAmbettoStake) {
        return static_cast<double>(kDeterminatoPayoutPerEuro) / kCentsPerEuro /
               static_cast<double>(kHighestNumber);
    }
    return static_cast<double>(kAmbettoPayoutPerEuro) / kCentsPerEuro *
           static_cast<double>(Combinations(kDrawn, 2)) /
           static_cast<double>(Combinations(kHighestNumber, 2));
}

double ExpectedReturn(const SortStakes& stakes) {
    double staked = 0.0;
    double expected = 0.0;
    for (std::size_t k = 0; k < stakes.size(); ++k) {
        const auto stake = static_cast<double>(stakes[k]);
        staked += stake;
        expected += stake * ExpectedStakeGrossPerEuro(k);
    }
    constexpr double kKept = 1.0 - kWithholdingPercent / 100.0;
    return staked > 0.0 ? expected / staked * kKept : 0.0;
}

CountInterval ChanceInterval(double q, int cases) {
    CountInterval interval;
    if (cases <= 0) return interval;
    interval.high = cases;
    // At 0 or 1 one of the logarithms below would be infinite, and the count is certain anyway.
    if (q <= 0.0 || q >= 1.0) {
        interval.low = interval.high = q >= 1.0 ? cases : 0;
        return interval;
    }
    // The law's terms through logarithms, so that thousands of cases neither overflow nor vanish.
    std::vector<double> terms(static_cast<std::size_t>(cases) + 1);
    const double logQ = std::log(q);
    const double logNotQ = std::log1p(-q);
    const double logAll = std::lgamma(cases + 1.0);
    for (int x = 0; x <= cases; ++x) {
        terms[static_cast<std::size_t>(x)] = std::exp(
            logAll - std::lgamma(x + 1.0) - std::lgamma(cases - x + 1.0) + x * logQ + (cases - x) * logNotQ);
    }
    // Each tail grows from its own end until the next term would take it past kTail. With q = 0.5
    // and 10 cases, counts 0 and 1 weigh 11 / 1,024 (1.1 %) and count 2 would make it 5.5 %, so
    // low is 2 and, by symmetry, high is 8.
    double below = 0.0;
    for (int x = 0; x <= cases; ++x) {
        if (below + terms[static_cast<std::size_t>(x)] > kTail) {
            interval.low = x;
            break;
        }
        below += terms[static_cast<std::size_t>(x)];
    }
    double above = 0.0;
    for (int x = cases; x >= 0; --x) {
        if (above + terms[static_cast<std::size_t>(x)] > kTail) {
            interval.high = x;
            break;
        }
        above += terms[static_cast<std::size_t>(x)];
    }
    return interval;
}
