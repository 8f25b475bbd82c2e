#include "stats/wheel_statistics.h"

#include <algorithm>

namespace {

using WheelRow = std::array<std::int32_t, kNumbersPerWheel>;

// While the pass runs, `delay` holds the wheel-draw ordinal of the last appearance (0: none yet);
// Finish turns it into the delay once the count of the wheel's draws is known.
void Appear(Figures& figures, std::int32_t ordinal, std::int32_t drawIndex) {
    figures.longestDelay = std::max(figures.longestDelay, ordinal - figures.delay - 1);
    figures.delay = ordinal;
    figures.lastDraw = drawIndex;
    ++figures.frequency;
}

void Finish(Figures& figures, std::int32_t wheelDraws) {
    figures.delay = wheelDraws - figures.delay;
    figures.longestDelay = std::max(figures.longestDelay, figures.delay);
}

bool WheelIsDrawn(const WheelRow& row) {
    return std::any_of(row.begin(), row.end(), [](std::int32_t n) { return n != 0; });
}

// The distinct numbers of 1..90 in a wheel's row, ascending, so that each pair is met as (a, b)
// with a < b. Returns how many there are.
int DistinctNumbers(const WheelRow& row, std::array<std::int32_t, kNumbersPerWheel>& sorted) {
    int count = 0;
    for (const std::int32_t number : row) {
        if (number < kLowestNumber || number > kHighestNumber) continue;
        int place = count;
        while (place > 0 && sorted[static_cast<std::size_t>(place - 1)] > number) --place;
        if (place > 0 && sorted[static_cast<std::size_t>(place - 1)] == number) continue;
        for (int k = count; k > place; --k)
            sorted[static_cast<std::size_t>(k)] = sorted[static_cast<std::size_t>(k - 1)];
        sorted[static_cast<std::size_t>(place)] = number;
        ++count;
    }
    return count;
}

void CountDraw(WheelStatistics& wheel, const WheelRow& row, std::int32_t drawIndex) {
    const std::int32_t ordinal = ++wheel.wheelDraws;
    std::array<std::int32_t, kNumbersPerWheel> sorted{};
    const int count = DistinctNumbers(row, sorted);
    for (int i = 0; i < count; ++i) {
        const int a = sorted[static_cast<std::size_t>(i)];
        Appear(wheel.numbers[static_cast<std::size_t>(a - kLowestNumber)], ordinal, drawIndex);
        for (int j = i + 1; j < count; ++j) {
            Appear(wheel.pairs[static_cast<std::size_t>(PairIndex(a, sorted[static_cast<std::size_t>(j)]))],
                   ordinal, drawIndex);
        }
    }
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
    for (WheelStatistics& wheel : all) wheel.pairs.assign(kPairCount, Figures{});
    const int last = std::min(current, draws.SlotCount() - 1);
    for (int index = 1; index <= last; ++index) {
        const DrawRecord& record = draws[index];
        for (std::size_t w = 0; w < all.size(); ++w) {
            if (WheelIsDrawn(record.numbers[w])) CountDraw(all[w], record.numbers[w], index);
        }
    }
    for (WheelStatistics& wheel : all) {
        for (Figures& figures : wheel.numbers) Finish(figures, wheel.wheelDraws);
        for (Figures& figures : wheel.pairs) Finish(figures, wheel.wheelDraws);
    }
    return all;
}

std::string_view LastAppearanceDate(const DrawArchive& draws, const Figures& figures) {
    if (figures.lastDraw < 1 || !draws.HasSlot(figures.lastDraw)) return {};
    return draws[figures.lastDraw].Date();
}
