/*
 * Prices one wheel's win in whole cents, spreading the stake over the ways to win and the wheels
 * played, and rounds once, at the end.
 */
#include "play/payout.h"

Cents SortWinOnWheel(int sort, Cents stake, int numbers, int hits, int wheels) {
    const std::int64_t ways = Combinations(numbers, sort);
    // Too few numbers for the sort give 0 ways, which would otherwise be a zero divisor.
    if (ways == 0 || wheels < 1 || stake <= 0) return 0;
    // The stake is in cents and the payout in cents per euro, hence the extra hundred below.
    const std::int64_t numerator =
        stake * kPayoutPerEuro[static_cast<std::size_t>(sort - 1)] * Combinations(hits, sort);
    // An ambo staked 100 cents on 3 numbers and one wheel, with 2 hits: 2,500,000 / 300 gives
    // 8,333 cents.
    return RoundHalfUp(numerator, kCentsPerEuro * ways * wheels);
}

Cents DeterminatoWinOnWheel(Cents stake, int numbers, int wheels) {
    if (numbers < 1 || wheels < 1 || stake <= 0) return 0;
    return RoundHalfUp(stake * kDeterminatoPayoutPerEuro, kCentsPerEuro * numbers * wheels);
}

Cents AmbettoWinOnWheel(Cents stake, int pairs, int drawn, int wheels) {
    if (pairs < 1 || wheels < 1 || stake <= 0 || drawn <= 0) return 0;
    return RoundHalfUp(stake * kAmbettoPayoutPerEuro * drawn, kCentsPerEuro * std::int64_t{pairs} * wheels);
}
