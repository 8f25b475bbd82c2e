#pragma once

#include "play/play.h"

#include <string>
#include <vector>

// Every column of a system is its own bet, checked and priced by the one play of src/play.
struct SystemPlays {
    std::vector<Play> plays;  // one per column, in the columns' order; empty when error is set
    std::string error;        // the first column's problem, as MakePlay words it
    Cents cost = 0;           // of one colpo: every column's stakes
};

SystemPlays MakeSystemPlays(const std::vector<std::vector<int>>& columns, WheelSet wheels,
                            const SortStakes& stakes);
