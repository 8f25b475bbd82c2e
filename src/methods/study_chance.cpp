#include "methods/study_chance.h"

#include "play/payout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDrawn = kNumbersPerWheel;

// 1 - missed^times, in long double so that 360 factors near 1 keep their digits.
double AtLeastOnce(long double missed, int times) {
    return static_cast<double>(1.0L - std::pow(missed, static_cast<long double>(times)));
}

}  // namespace

double PresenceChance(int colpi, int wheels, bool ambo) {
    // A number is among the five of a draw with chance 5/90; an ambo with C(88, 3) / C(90, 5) = 2/801.
    const long double hit = ambo ? static_cast<long double>(Combinations(kHighestNumber - 2, kDrawn - 2)) /
                                       static_cast<long double>(Combinations(kHighestNumber, kDrawn))
                                 : static_cast<long double>(kDrawn) / kHighestNumber;
    return AtLeastOnce(1.0L - hit, colpi * wheels);
}

double ExpectedCount(std::int32_t events, double p) { return static_cast<double>(events) * p; }

double ExcessInDeviations(std::int32_t count, std::int32_t events, double p) {
    const double deviation = std::sqrt(static_cast<double>(events) * p * (1.0 - p));
    if (deviation <= 0.0) return 0.0;
    return (static_cast<double>(count) - ExpectedCount(events, p)) / deviation;
}

double ExpectedAtOrAbove(int tested, std::int32_t events, double p, double deviations) {
    if (events <= 0 || p <= 0.0 || p >= 1.0) return 0.0;
    const double deviation = std::sqrt(static_cast<double>(events) * p * (1.0 - p));
    const double threshold = ExpectedCount(events, p) + deviations * deviation;
    const auto from = static_cast<std::int32_t>(std::ceil(threshold - 1e-9));
    // The law's terms through logarithms, so that thousands of events neither overflow nor vanish.
    const double logP = std::log(p);
    const double logNotP = std::log1p(-p);
    const double logAll = std::lgamma(events + 1.0);
    double tail = 0.0;
    for (std::int32_t x = std::max<std::int32_t>(from, 0); x <= events; ++x) {
        tail += std::exp(logAll - std::lgamma(x + 1.0) - std::lgamma(events - x + 1.0) + x * logP +
                         (events - x) * logNotP);
    }
    return tested * tail;
}

double GroupDrawChance(int size) {
    return 1.0 - static_cast<double>(Combinations(kHighestNumber - size, kDrawn)) /
                     static_cast<double>(Combinations(kHighestNumber, kDrawn));
}

double PairFamilyDrawChance(int pairs) {
    // By inclusion and exclusion: five numbers hold at most two whole ambi that share no number.
    const std::int64_t withOne = pairs * Combinations(kHighestNumber - 2, kDrawn - 2);
    const std::int64_t withTwo = Combinations(pairs, 2) * Combinations(kHighestNumber - 4, kDrawn - 4);
    return static_cast<double>(withOne - withTwo) / static_cast<double>(Combinations(kHighestNumber, kDrawn));
}

double MeanWait(double p, int wheels) { return 1.0 / AtLeastOnce(1.0L - p, wheels); }

double AbsenceChance(double p, int length) { return std::pow(1.0 - p, length) * p; }

double AbsenceAtLeastChance(double p, int length) { return std::pow(1.0 - p, length); }
