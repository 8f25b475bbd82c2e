#pragma once

#include "play/play.h"

#include <cstdint>
#include <string>
#include <vector>

// A system's columns all have k numbers, the same wheels and the same stakes: each is checked as its
// own bet by the one play of src/play, and the first column's play stands for the pricing they share.
struct SystemPlays {
    Play play;                 // the first column's play
    std::int64_t columns = 0;  // 0 when error is set
    std::string error;         // the first column's problem, as MakePlay words it
    Cents cost = 0;            // of one colpo: every column's stakes

    bool empty() const { return columns == 0; }
};

SystemPlays MakeSystemPlays(const std::vector<std::vector<int>>& columns, WheelSet wheels,
                            const SortStakes& stakes);
