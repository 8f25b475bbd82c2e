#include "stats/wheel_statistics.h"

#include <algorithm>
#include <vector>

namespace {

// While the pass runs, `delay` holds the wheel-draw ordinal of the last appearance (0: none yet);
// Finish turns it into the delay, and into the draw's index through the wheel's list of draws,
// once the count of the wheel's draws is known. The pass itself stores as little as it can.
void Appear(Figures& figures, std::int32_t ordinal) {
    figures.longestDelay = std::max(figures.longestDelay, ordinal - figures.delay - 1);
    figures.delay = ordinal;
    ++figures.frequency;
}

void Finish(Figures& figures, std::int32_t wheelDraws, const std::vector<std::int32_t>& drawOfOrdinal) {
    figures.lastDraw = figures.delay > 0 ? drawOfOrdinal[static_cast<std::size_t>(figures.delay - 1)] : 0;
    figures.delay = wheelDraws - figures.delay;
    figures.longestDelay = std::max(figures.longestDelay, figures.delay);
}

}  // namespace

const Figures& WheelStatistics::Pair(int a, int b) const {
    return pairs[static_cast<std::size_t>(PairIndex(std::min(a, b), std::max(a, b)))];
}

std::pair<int, int> PairAt(int index) {
    int a = kLowestNumber;
    while (index >= kHighestNumber - a) {
        index -= kHighestNumber - a;
        ++a;
    }
    return {a, a + 1 + index};
}

AllWheelStatistics ComputeWheelStatistics(const DrawArchive& draws, int current) {
    AllWheelStatistics all;
    std::array<std::vector<std::int32_t>, kWheelCount> drawOfOrdinal;
    for (WheelStatistics& wheel : all) wheel.pairs.assign(kPairCount, Figures{});
    ForEachWheelDraw(draws, current,
                     [&all, &drawOfOrdinal](int w, std::int32_t ordinal, int drawIndex,
                                            std::span<const std::int32_t> numbers) {
                         WheelStatistics& wheel = all[static_cast<std::size_t>(w)];
                         wheel.wheelDraws = ordinal;
                         drawOfOrdinal[static_cast<std::size_t>(w)].push_back(drawIndex);
                         for (std::size_t i = 0; i < numbers.size(); ++i) {
                             const int a = numbers[i];
                             Appear(wheel.numbers[static_cast<std::size_t>(a - kLowestNumber)], ordinal);
                             for (std::size_t j = i + 1; j < numbers.size(); ++j) {
                                 Appear(wheel.pairs[static_cast<std::size_t>(PairIndex(a, numbers[j]))],
                                        ordinal);
                             }
                         }
                     });
    for (std::size_t w = 0; w < all.size(); ++w) {
        WheelStatistics& wheel = all[w];
        for (Figures& figures : wheel.numbers) Finish(figures, wheel.wheelDraws, drawOfOrdinal[w]);
        for (Figures& figures : wheel.pairs) Finish(figures, wheel.wheelDraws, drawOfOrdinal[w]);
    }
    return all;
}

std::string_view LastAppearanceDate(const DrawArchive& draws, const Figures& figures) {
    if (figures.lastDraw < 1 || !draws.HasSlot(figures.lastDraw)) return {};
    return draws[figures.lastDraw].Date();
}
