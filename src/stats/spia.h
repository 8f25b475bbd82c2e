#pragma once

#include "archive/draw_archive.h"
#include "archive/wheel.h"
#include "work/long_work.h"

#include <array>
#include <cstdint>
#include <vector>

// The spia: a number, an ambo or a number in one position on a wheel (or on Tutte), and what came
// out in the colpi after each time it did. The colpi of a wheel are the draws of the stretch in
// which it has numbers; on Tutte, the draws in which some city wheel has, an appearance on any city
// wheel being one.
inline constexpr int kSpiaFewestColpi = 1;
inline constexpr int kSpiaMostColpi = 36;
inline constexpr int kSpiaDefaultColpi = 9;

struct SpiaSetting {
    int wheel = 0;     // archive order, kTutte for Tutte
    int number = 0;    // the spia, 1 to 90
    int partner = 0;   // the other number of an ambo; 0 for a number
    int position = 0;  // 1 to 5: the number only when drawn there; 0 in any place
    int colpi = kSpiaDefaultColpi;
    int first = 1;  // the stretch's first draw
};

struct SpiaFigures {
    // The spia's appearances whose colpi all lie at or before the draw shown, which alone are
    // counted, and those whose colpi run past it ("in corso").
    std::int32_t events = 0;
    std::int32_t inCorso = 0;
    // In how many of those events each number came out at least once, number n at n - 1; and each
    // ambo, both numbers on one wheel in one colpo, by PairIndex.
    std::array<std::int32_t, kHighestNumber> numbers{};
    std::vector<std::int32_t> pairs;
};

// One pass over the draws `setting.first` to `current`. A stopped call answers what it had.
SpiaFigures ComputeSpia(const DrawArchive& draws, int current, const SpiaSetting& setting,
                        const LongWork& work = {});
