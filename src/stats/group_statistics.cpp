#include "stats/group_statistics.h"

#include "stats/figures_tally.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace {

constexpr std::int32_t kTenths = 10;

// (last - first) / (frequency - 1) in tenths, rounded half up; the ordinals are the wheel's draws.
std::int32_t MeanWaitTenths(std::int32_t firstOrdinal, std::int32_t lastOrdinal, std::int32_t frequency) {
    if (frequency < 2) return -1;
    const std::int64_t waits = frequency - 1;
    return static_cast<std::int32_t>((2 * kTenths * std::int64_t{lastOrdinal - firstOrdinal} + waits) /
                                     (2 * waits));
}

}  // namespace

GroupStatistics ComputeGroupStatistics(const DrawArchive& draws, int current, std::span<const int> group) {
    std::bitset<kHighestNumber + 1> inGroup;
    for (const int n : group) {
        if (n < kLowestNumber || n > kHighestNumber || inGroup.test(static_cast<std::size_t>(n))) continue;
        if (static_cast<int>(inGroup.count()) == kGroupMaxNumbers) break;
        inGroup.set(static_cast<std::size_t>(n));
    }
    GroupStatistics statistics;
    statistics.sorts = std::min(static_cast<int>(inGroup.count()), kSortsOfAWheel);
    // The first appearance's ordinal of every wheel's sorts, for the mean wait.
    std::array<std::array<std::int32_t, kSortsOfAWheel>, kWheelCount + 1> first{};
    std::array<std::vector<std::int32_t>, kWheelCount> drawOfOrdinal;
    TutteDraws tutteDraws;
    const auto appear = [&](int row, int sorts, std::int32_t ordinal, auto step) {
        auto& figures = statistics.rows[static_cast<std::size_t>(row)];
        for (std::size_t t = 0; t < static_cast<std::size_t>(sorts); ++t) {
            if (figures[t].figures.frequency == 0) first[static_cast<std::size_t>(row)][t] = ordinal;
            step(figures[t].figures, ordinal);
        }
    };
    ForEachWheelDraw(draws, current,
                     [&](int w, std::int32_t ordinal, int drawIndex, std::span<const std::int32_t> numbers) {
                         statistics.wheelDraws[static_cast<std::size_t>(w)] = ordinal;
                         drawOfOrdinal[static_cast<std::size_t>(w)].push_back(drawIndex);
                         const auto hits = static_cast<int>(
                             std::count_if(numbers.begin(), numbers.end(), [&inGroup](std::int32_t n) {
                                 return inGroup.test(static_cast<std::size_t>(n));
                             }));
                         const int sorts = std::min(hits, statistics.sorts);
                         appear(w, sorts, ordinal, Appear);
                         if (tutteDraws.Meet(w, drawIndex))
                             appear(kTutte, sorts, tutteDraws.Ordinal(), AppearOnTutte);
                     });
    statistics.wheelDraws[kTutte] = tutteDraws.Ordinal();
    for (std::size_t row = 0; row < statistics.rows.size(); ++row) {
        const std::vector<std::int32_t>& ordinals =
            row == kTutte ? tutteDraws.DrawOfOrdinal() : drawOfOrdinal[row];
        for (std::size_t t = 0; t < static_cast<std::size_t>(statistics.sorts); ++t) {
            SortFigures& sort = statistics.rows[row][t];
            const std::int32_t last = sort.figures.delay;  // the pass's ordinal of the last appearance
            sort.meanWaitTenths = MeanWaitTenths(first[row][t], last, sort.figures.frequency);
            FinishFigures(sort.figures, statistics.wheelDraws[row], ordinals);
        }
    }
    return statistics;
}
