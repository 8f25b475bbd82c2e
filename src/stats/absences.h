#pragma once

#include "archive/draw_archive.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// How long a number (or a sort of a group) stayed away, absence by absence, on a wheel or on Tutte.
// An absence is the row's draws between two appearances, 0 for consecutive ones; the draws before
// the first appearance make one too. The present absence, still open, is kept apart.
struct AbsenceHistory {
    std::vector<std::int32_t> closed;  // in the order they ended
    std::int32_t present = 0;
    // The ritardo after each of the row's draws, and that draw, for a chart along the history.
    std::vector<std::int32_t> delays;
    std::vector<std::int32_t> draws;
};

// Over draws `first` to `current` on `wheel` (kTutte for Tutte): out in a wheel's draw when at least
// `sort` of `numbers` are among its five (on Tutte on one city wheel). Numbers outside 1..90 and
// repeats are left out.
AbsenceHistory ComputeAbsences(const DrawArchive& draws, int current, int first, int wheel,
                               std::span<const int> numbers, int sort = 1);

// The lengths a table of the spread shows, each a row: one by one up to 19, then in bands, the last
// open-ended (`to` kOpenEnded).
inline constexpr std::int32_t kOpenEnded = -1;
struct AbsenceBand {
    std::int32_t from;
    std::int32_t to;
};
inline constexpr std::array<AbsenceBand, 29> kAbsenceBands = [] {
    std::array<AbsenceBand, 29> bands{};
    constexpr std::int32_t kSingles = 20;
    for (std::int32_t length = 0; length < kSingles; ++length)
        bands[static_cast<std::size_t>(length)] = {length, length};
    constexpr std::array<AbsenceBand, 9> kLong = {{{20, 29},
                                                   {30, 39},
                                                   {40, 59},
                                                   {60, 79},
                                                   {80, 99},
                                                   {100, 149},
                                                   {150, 199},
                                                   {200, 299},
                                                   {300, kOpenEnded}}};
    for (std::size_t i = 0; i < kLong.size(); ++i) bands[kSingles + i] = kLong[i];
    return bands;
}();

// How many closed absences fall in each band of kAbsenceBands.
std::array<std::int32_t, kAbsenceBands.size()> CountByBand(std::span<const std::int32_t> closed);
