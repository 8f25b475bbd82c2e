#pragma once

#include "archive/draw_record.h"
#include "updater/core/official_text.h"

#include <string>
#include <vector>

// The draws of the operator's archive as the program's reader will number them: every Bari line
// begins a draw, so draw k is the k-th Bari line with the lines of its date. A stray line (one
// wheel under a date that has no Bari line) joins the neighbouring draw that lacks that wheel,
// the earlier one first.
struct GroupedDraws {
    std::vector<DrawRecord> draws;  // draws[k - 1] has index k; a missing wheel holds zeros
    int attachedLines = 0;
    std::string error;  // the first fault, naming its line; empty when none

    bool ok() const { return error.empty(); }
};

// Reads every line of `reader`; a fault of a line ends the grouping with that fault. `expectedDraws`
// is room to reserve, so the draws do not move while they fill.
GroupedDraws GroupIntoDraws(OfficialLineReader& reader, std::size_t expectedDraws = 0);
