#pragma once

#include "archive/draw_archive.h"
#include "archive/wheel.h"
#include "stats/wheel_statistics.h"
#include "work/long_work.h"

#include <array>
#include <cstdint>
#include <span>

// A group of numbers a player means to play (a "lunghetta") studied sort by sort: on a wheel's draw
// the sort t (1 estratto to 5 cinquina) is out when at least t of the group's numbers are among the
// wheel's five; on Tutte when it is out on at least one city wheel.
inline constexpr int kGroupMaxNumbers = 20;
inline constexpr int kSortsOfAWheel = kNumbersPerWheel;

struct SortFigures {
    Figures figures;  // as for a number, the sort's appearances taking the place of the number's
    // The mean wait from one appearance to the next, in the wheel's draws, in tenths rounded half up;
    // -1 with fewer than two appearances, which leave no wait between them.
    std::int32_t meanWaitTenths = -1;

    friend bool operator==(const SortFigures&, const SortFigures&) = default;
};

struct GroupStatistics {
    int sorts = 0;  // the sorts the group can make: its size, at most five
    std::array<std::int32_t, kWheelCount + 1> wheelDraws{};
    // The eleven wheels in archive order, then Tutte; sort t at t - 1.
    std::array<std::array<SortFigures, kSortsOfAWheel>, kWheelCount + 1> rows{};

    const SortFigures& Of(int wheel, int sort) const {
        return rows[static_cast<std::size_t>(wheel)][static_cast<std::size_t>(sort - 1)];
    }
};

// The group's figures as of draw `current`, in one pass over draws 1..current. The group's numbers
// are taken once each, those outside 1..90 ignored, and only its first kGroupMaxNumbers count.
// Stopped, the figures are those of the draws counted so far.
GroupStatistics ComputeGroupStatistics(const DrawArchive& draws, int current, std::span<const int> group,
                                       const LongWork& work = {});
// The same over the stretch of draws first..current.
GroupStatistics ComputeGroupStatisticsFrom(const DrawArchive& draws, int first, int current,
                                           std::span<const int> group, const LongWork& work = {});
