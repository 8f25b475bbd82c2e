#include "stats/wheel_statistics.h"

#include "stats/figures_tally.h"

#include <algorithm>
#include <vector>

namespace {

// Every figure of one wheel's draw: `appear` is Appear on a wheel, AppearOnTutte on Tutte.
template <class AppearStep>
void TallyWheelDraw(WheelStatistics& wheel, std::int32_t ordinal, std::span<const std::int32_t> numbers,
                    const std::array<std::int32_t, kNumbersPerWheel>& drawnInOrder, AppearStep appear) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int a = numbers[i];
        appear(wheel.numbers[static_cast<std::size_t>(a - kLowestNumber)], ordinal);
        for (std::size_t j = i + 1; j < numbers.size(); ++j)
            appear(wheel.pairs[static_cast<std::size_t>(PairIndex(a, numbers[j]))], ordinal);
    }
    for (std::size_t position = 0; position < drawnInOrder.size(); ++position) {
        const std::int32_t n = drawnInOrder[position];
        if (n < kLowestNumber || n > kHighestNumber) continue;
        appear(wheel.positions[position][static_cast<std::size_t>(n - kLowestNumber)], ordinal);
    }
}

void FinishWheel(WheelStatistics& wheel, const std::vector<std::int32_t>& drawOfOrdinal) {
    for (Figures& figures : wheel.numbers) FinishFigures(figures, wheel.wheelDraws, drawOfOrdinal);
    for (Figures& figures : wheel.pairs) FinishFigures(figures, wheel.wheelDraws, drawOfOrdinal);
    for (auto& position : wheel.positions) {
        for (Figures& figures : position) FinishFigures(figures, wheel.wheelDraws, drawOfOrdinal);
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
    std::array<std::vector<std::int32_t>, kWheelCount> drawOfOrdinal;
    TutteDraws tutteDraws;
    WheelStatistics& tutte = all[kTutte];
    for (WheelStatistics& wheel : all) wheel.pairs.assign(kPairCount, Figures{});
    ForEachWheelDraw(draws, current,
                     [&](int w, std::int32_t ordinal, int drawIndex, std::span<const std::int32_t> numbers) {
                         WheelStatistics& wheel = all[static_cast<std::size_t>(w)];
                         wheel.wheelDraws = ordinal;
                         drawOfOrdinal[static_cast<std::size_t>(w)].push_back(drawIndex);
                         const auto& drawnInOrder = draws[drawIndex].numbers[static_cast<std::size_t>(w)];
                         TallyWheelDraw(wheel, ordinal, numbers, drawnInOrder, Appear);
                         if (tutteDraws.Meet(w, drawIndex))
                             TallyWheelDraw(tutte, tutteDraws.Ordinal(), numbers, drawnInOrder,
                                            AppearOnTutte);
                     });
    for (std::size_t w = 0; w < drawOfOrdinal.size(); ++w) FinishWheel(all[w], drawOfOrdinal[w]);
    tutte.wheelDraws = tutteDraws.Ordinal();
    FinishWheel(tutte, tutteDraws.DrawOfOrdinal());
    return all;
}

std::string_view LastAppearanceDate(const DrawArchive& draws, const Figures& figures) {
    if (figures.lastDraw < 1 || !draws.HasSlot(figures.lastDraw)) return {};
    return draws[figures.lastDraw].Date();
}
