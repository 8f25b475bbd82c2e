/*
 * Measures how long a set of numbers stays out on a wheel, or on all city wheels together, and
 * sorts the finished waits into bands. ComputeAbsences walks the draws once with a running delay;
 * the closed lengths it gathers have the form CountByBand takes.
 */
#include "stats/absences.h"

#include "archive/wheel.h"
#include "stats/wheel_draws.h"
#include "stats/wheel_statistics.h"

#include <algorithm>
#include <bitset>

AbsenceHistory ComputeAbsences(const DrawArchive& draws, int current, int first, int wheel,
                               std::span<const int> numbers, int sort) {
    AbsenceHistory history;
    // A set, so repeated numbers count once; those out of range are dropped. If none remain, the
    // history comes back empty.
    std::bitset<kHighestNumber + 1> members;
    for (const int n : numbers) {
        if (n >= kLowestNumber && n <= kHighestNumber) members.set(static_cast<std::size_t>(n));
    }
    const bool tutte = wheel == kTutte;
    const int firstWheel = tutte ? 0 : wheel;
    const int lastWheel = tutte ? kCityWheelCount - 1 : wheel;
    if (wheel < 0 || wheel > kTutte || members.none()) return history;
    // The end is clipped to the last slot and the start to 1, so slot 0 is not read.
    const int last = std::min(current, draws.SlotCount() - 1);
    std::array<std::int32_t, kNumbersPerWheel> sorted{};
    std::int32_t delay = 0;
    for (int index = std::max(first, 1); index <= last; ++index) {
        bool rowDraw = false;
        bool out = false;
        for (int w = firstWheel; w <= lastWheel; ++w) {
            const auto& row = draws[index].numbers[static_cast<std::size_t>(w)];
            if (!WheelHasNumbers(row)) continue;
            rowDraw = true;
            // Reduces the row to its distinct numbers and returns how many there are; entries of
            // `sorted` past `count` may be left from an earlier row.
            const int count = DistinctNumbers(row, sorted);
            const auto drawn = std::count_if(sorted.begin(), sorted.begin() + count, [&](std::int32_t n) {
                return members.test(static_cast<std::size_t>(n));
            });
            // At least `sort` of the numbers must fall on one wheel; hits on different wheels are
            // not added up. One such wheel is enough.
            out |= drawn >= sort;
        }
        // A draw with no numbers on the wheels asked is no draw at all: it neither lengthens the
        // delay nor gets an entry.
        if (!rowDraw) continue;
        if (out) {
            // Miss, miss, hit, miss closes a wait of 2, gives delays 1, 2, 0, 1 and leaves 1 as
            // the present one. Two hits in a row close a wait of 0.
            history.closed.push_back(delay);
            delay = 0;
        } else {
            ++delay;
        }
        history.delays.push_back(delay);
        history.draws.push_back(index);
    }
    history.present = delay;
    return history;
}

std::array<std::int32_t, kAbsenceBands.size()> CountByBand(std::span<const std::int32_t> closed) {
    std::array<std::int32_t, kAbsenceBands.size()> counts{};
    for (const std::int32_t length : closed) {
        // Searches from the last band back, so the highest `from` not above the length wins; this
        // needs bands in ascending order. With starts 0, 5 and 10, a length of 7 stops at 5, and
        // the reverse distance 2 less 1 gives index 1. A length below every start is not counted.
        const auto band = std::find_if(kAbsenceBands.rbegin(), kAbsenceBands.rend(),
                                       [&](const AbsenceBand& b) { return length >= b.from; });
        if (band != kAbsenceBands.rend()) ++counts[static_cast<std::size_t>(kAbsenceBands.rend() - band - 1)];
    }
    return counts;
}
