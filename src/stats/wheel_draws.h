#pragma once

#include "archive/draw_archive.h"
#include "archive/wheel.h"
#include "text/progress_text.h"
#include "work/long_work.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

// Whether a wheel's row holds five different numbers of 1..90, as nearly every row does.
inline bool IsPlainRow(const std::array<std::int32_t, kNumbersPerWheel>& row) {
    // Without branches, which random numbers would make the processor guess.
    bool plain = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // In unsigned arithmetic, which wraps: a reader keeps a number out of range as INT_MIN.
        plain &= static_cast<std::uint32_t>(row[i]) - std::uint32_t{kLowestNumber} <
                 static_cast<std::uint32_t>(kHighestNumber);
        for (std::size_t j = i + 1; j < row.size(); ++j) plain &= row[i] != row[j];
    }
    return plain;
}

// The distinct numbers of 1..90 in a wheel's row, ascending, so that each pair is met as (a, b)
// with a < b; answers how many there are. A number given twice counts once.
inline int DistinctNumbers(const std::array<std::int32_t, kNumbersPerWheel>& row,
                           std::array<std::int32_t, kNumbersPerWheel>& sorted) {
    // A plain row is sorted by a fixed network of exchanges, without branches.
    if (IsPlainRow(row)) {
        sorted = row;
        constexpr std::array<std::array<std::size_t, 2>, 9> kNetwork = {
            {{0, 3}, {1, 4}, {0, 2}, {1, 3}, {0, 1}, {2, 4}, {1, 2}, {3, 4}, {2, 3}}};
        for (const auto& [low, high] : kNetwork) {
            // min and max by arithmetic: the compiler turned std::min here into jumps.
            const std::int32_t a = sorted[low];
            const std::int32_t b = sorted[high];
            const std::int32_t below = (a - b) & ((a - b) >> 31);  // a - b when a < b, else 0
            sorted[low] = b + below;
            sorted[high] = a - below;
        }
        return kNumbersPerWheel;
    }
    int count = 0;
    for (const std::int32_t number : row) {
        if (number < kLowestNumber || number > kHighestNumber) continue;
        int place = count;
        while (place > 0 && sorted[static_cast<std::size_t>(place - 1)] > number) --place;
        if (place > 0 && sorted[static_cast<std::size_t>(place - 1)] == number) continue;
        for (int k = count; k > place; --k) {
            sorted[static_cast<std::size_t>(k)] = sorted[static_cast<std::size_t>(k - 1)];
        }
        sorted[static_cast<std::size_t>(place)] = number;
        ++count;
    }
    return count;
}

// A wheel has numbers in a draw unless all five are 0: the Nazionale before 2005, Cagliari and
// Genova before July 1939. Only such draws are the wheel's draws, for every figure of a wheel.
inline bool WheelHasNumbers(const std::array<std::int32_t, kNumbersPerWheel>& row) {
    return !std::all_of(row.begin(), row.end(), [](std::int32_t n) { return n == 0; });
}

// How the pass hands a wheel's distinct numbers over: ascending, as the pairs want them, or, for a
// visitor to which the order is nothing, as drawn whenever the row is plain, which spares the sort.
enum class NumberOrder { Ascending, Any };

// The one pass over draws first..current behind the statistics: for every wheel's draw (a draw in
// which the wheel has numbers, not all five 0), visit(wheel, ordinal, drawIndex, numbers) with the
// wheel's draws of the stretch numbered from 1 and its distinct numbers ascending (or in any order).
// The benchmark's floor runs the same pass with a visitor that only sums. Stopped, the pass ends at
// the draw it had reached.
template <NumberOrder Order = NumberOrder::Ascending, class Visit>
void ForEachWheelDrawFrom(const DrawArchive& draws, int first, int current, Visit&& visit,
                          const LongWork& work = {}) {
    std::array<std::int32_t, kWheelCount> ordinals{};
    std::array<std::int32_t, kNumbersPerWheel> sorted{};
    const int last = std::min(current, draws.SlotCount() - 1);
    for (int index = std::max(first, 1); index <= last; ++index) {
        if (work.ReportDue())
            work.Report(index - 1, last, ProgressText("Statistiche", index - 1, last, "estrazioni"));
        if (work.StopRequested()) break;
        const DrawRecord& record = draws[index];
        for (std::size_t w = 0; w < record.numbers.size(); ++w) {
            const auto& row = record.numbers[w];
            if (!WheelHasNumbers(row)) continue;
            if (Order == NumberOrder::Any && IsPlainRow(row)) {
                visit(static_cast<int>(w), ++ordinals[w], index, std::span<const std::int32_t>(row));
                continue;
            }
            const int count = DistinctNumbers(row, sorted);
            visit(static_cast<int>(w), ++ordinals[w], index,
                  std::span<const std::int32_t>(sorted.data(), static_cast<std::size_t>(count)));
        }
    }
}

// The same over the whole history up to `current`.
template <class Visit>
void ForEachWheelDraw(const DrawArchive& draws, int current, Visit&& visit, const LongWork& work = {}) {
    ForEachWheelDrawFrom(draws, 1, current, std::forward<Visit>(visit), work);
}
