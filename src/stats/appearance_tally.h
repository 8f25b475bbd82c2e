#pragma once

#include "stats/group_statistics.h"

#include <algorithm>
#include <cstdint>

// What a count keeps of something that comes out now and then on one row (a wheel or Tutte), as the
// group statistics count a sort: the ordinals count the row's draws.
struct AppearanceTally {
    std::int32_t first = 0;  // ordinal of the first appearance, for the mean wait
    std::int32_t last = 0;   // ordinal of the last appearance; 0 before any
    std::int32_t lastDraw = 0;
    std::int32_t longest = 0;
    std::int32_t frequency = 0;

    void Appear(std::int32_t ordinal, std::int32_t draw) {
        if (frequency == 0) first = ordinal;
        longest = std::max(longest, ordinal - last - 1);
        last = ordinal;
        lastDraw = draw;
        ++frequency;
    }

    // The figures after `rowDraws` of the row's draws, the mean wait in tenths rounded half up as
    // on the page "Gruppo".
    SortFigures Finish(std::int32_t rowDraws) const {
        constexpr std::int64_t kTenths = 10;
        SortFigures result;
        result.figures.delay = rowDraws - last;
        result.figures.longestDelay = std::max(longest, result.figures.delay);
        result.figures.frequency = frequency;
        result.figures.lastDraw = lastDraw;
        if (frequency >= 2) {
            const std::int64_t waits = frequency - 1;
            result.meanWaitTenths =
                static_cast<std::int32_t>((2 * kTenths * std::int64_t{last - first} + waits) / (2 * waits));
        }
        return result;
    }
};
