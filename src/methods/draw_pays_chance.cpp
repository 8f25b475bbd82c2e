#include "methods/draw_pays_chance.h"

#include "play/ambetto_pairs.h"

#include <bit>

namespace {

constexpr int kDrawn = kNumbersPerWheel;
// Every fifth number: the neighbours of each stand apart from every other's.
constexpr std::int32_t kSpreadStep = 5;

}  // namespace

double DrawPaysChance(std::span<const std::int32_t> numbers, const SortStakes& stakes) {
    const int count = static_cast<int>(numbers.size());
    int smallestSort = kSortCount + 1;
    for (int sort = kSortCount; sort >= 1; --sort) {
        if (stakes[static_cast<std::size_t>(sort - 1)] > 0) smallestSort = sort;
    }
    int positions = 0;
    for (std::size_t place = 0; place < kPositionCount; ++place)
        positions += stakes[kDeterminatoStake + place] > 0 ? 1 : 0;
    const AmbettoPairs pairs =
        stakes[kAmbettoStake] > 0 && count >= 2 ? AmbettoPairsOf(numbers) : AmbettoPairs{};

    // The draws that pay nothing, set by set of the played numbers among them: fewer than the
    // smallest sort, none in a staked position, and the others none of the numbers they pair with.
    // Counted in tenths of a draw, whole numbers (C(5, played) divides 10), so that the chance is one
    // division of exact counts: 2 numbers on ambo give 1 in 400.5 exactly.
    constexpr std::int64_t kScale = 10;
    std::int64_t paysNothing = 0;
    for (unsigned drawnSet = 0; drawnSet < (1U << count); ++drawnSet) {
        const int played = std::popcount(drawnSet);
        if (played >= smallestSort || played > kDrawn) continue;
        int partners = 0;
        for (const AmbettoPairs::Partners with : pairs.partners) partners += (with & drawnSet) != 0 ? 1 : 0;
        const std::int64_t others = Combinations(kHighestNumber - count - partners, kDrawn - played);
        paysNothing +=
            others * Combinations(kDrawn - positions, played) * (kScale / Combinations(kDrawn, played));
    }
    const std::int64_t draws = kScale * Combinations(kHighestNumber, kDrawn);
    return static_cast<double>(draws - paysNothing) / static_cast<double>(draws);
}

std::vector<std::int32_t> SpreadNumbers(int count) {
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(kLowestNumber + kSpreadStep * i);
    return numbers;
}
