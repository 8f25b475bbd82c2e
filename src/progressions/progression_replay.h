#pragma once

#include "archive/draw_archive.h"
#include "play/ledger.h"
#include "progressions/progression_plan.h"
#include "work/long_work.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A plan followed over the history, cycle after cycle: a cycle plays the plan's rows one colpo at a
// time and ends at its first win or after its last row; the next starts at the next colpo. A colpo is
// a draw after the one shown in which some played wheel has numbers.

struct ProgressionCycle {
    std::int32_t firstDraw = 0;
    std::int32_t lastDraw = 0;
    int colpi = 0;
    bool won = false;
    Ledger ledger;           // of this cycle alone
    Cents balanceAfter = 0;  // the running saldo after it
};

// One colpo of the replay, for the chart of the saldo.
struct ReplayColpo {
    std::int32_t draw = 0;
    Cents balance = 0;
    bool wins = false;
};

struct ProgressionReplay {
    std::vector<ProgressionCycle> cycles;  // the ended ones, in order
    std::optional<ProgressionCycle> open;  // the one the archive ends in the middle of ("in corso")
    std::vector<ReplayColpo> colpi;
    Ledger ledger;  // every colpo, the open cycle's too
    int reached = 0;
    int lost = 0;
    int longestLostRun = 0;
    Cents deepest = 0;  // the lowest the money went, each stake paid before its draw: 0 or less
};

// Follows the plan from the draw after shownDraw to drawCount. A stopped call returns what it had.
ProgressionReplay ReplayProgression(const ProgressionPlan& plan, const DrawArchive& archive, int shownDraw,
                                    int drawCount, const LongWork& work = LongWork{});
