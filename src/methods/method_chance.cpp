#include "methods/method_chance.h"

#include "stats/wheel_draws.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kDrawn = 5;
constexpr double kTail = 0.025;

}  // namespace

std::int64_t Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    k = std::min(k, n - k);
    std::int64_t result = 1;
    // Each partial product is itself a binomial coefficient, so the division is exact.
    for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
}

double HitChance(int n, int h) {
    return static_cast<double>(Binomial(n, h) * Binomial(kHighestNumber - n, kDrawn - h)) /
           static_cast<double>(Binomial(kHighestNumber, kDrawn));
}

double DrawWinChance(int n, int smallestSort) {
    double p = 0.0;
    for (int h = std::max(smallestSort, 0); h <= kDrawn; ++h) p += HitChance(n, h);
    return p;
}

double CasePositiveChance(double p, int colpi) { return 1.0 - std::pow(1.0 - p, colpi); }

double ExpectedGrossPerStake(int sort, double payoutPerUnit) {
    return payoutPerUnit * static_cast<double>(Binomial(kDrawn, sort)) /
           static_cast<double>(Binomial(kHighestNumber, sort));
}

double ExpectedReturn(const std::array<std::int64_t, kSortCount>& stakes,
                      const std::array<double, kSortCount>& payoutPerUnit, double withholding) {
    double staked = 0.0;
    double expected = 0.0;
    for (std::size_t i = 0; i < stakes.size(); ++i) {
        const auto stake = static_cast<double>(stakes[i]);
        staked += stake;
        expected += stake * ExpectedGrossPerStake(static_cast<int>(i) + 1, payoutPerUnit[i]);
    }
    return staked > 0.0 ? expected / staked * (1.0 - withholding) : 0.0;
}

CountInterval ChanceInterval(double q, int cases) {
    CountInterval interval;
    if (cases <= 0) return interval;
    interval.high = cases;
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
