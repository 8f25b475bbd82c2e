#pragma once

#include "archive/draw_archive.h"
#include "bets/win_evaluation.h"
#include "play/payout.h"
#include "systems/column_masks.h"
#include "systems/system_conditions.h"
#include "systems/system_request.h"
#include "work/long_work.h"

#include <cstdint>
#include <string>
#include <vector>

// Systems under conditions: the integral's columns that meet them ("sviluppo filtrato"), what given
// columns guarantee on the combinations asked of them, a reduced system cut down to the
// combinations that meet the conditions ("garanzia condizionata"), and how often a condition held.

// What a system's conditions are for: none, keeping the integral's columns that meet them ("Sviluppo
// filtrato"), or asking the guarantee only of the combinations that meet them ("Garanzia condizionata").
enum class ConditionUse { None, Filter, Guarantee };

// The integral of a massa in columns of k is walked this far at most, so that a filter answers in
// the time a player waits.
inline constexpr std::int64_t kMostFilteredWalk = 5'000'000;

struct FilteredColumns {
    std::vector<std::vector<int>> columns;  // massa numbers, ascending, in the integral's order
    std::int64_t walked = 0;                // columns of the integral looked at
    bool stopped = false;
    std::string error;  // why there is no filtered development
};

// The columns of the integral development of `request` (massa and k) that meet every condition.
FilteredColumns FilterIntegral(const SystemRequest& request, const Conditions& conditions,
                               const LongWork& work = {});

// What columns guarantee: of the p-sets of the massa that the guarantee is asked of (every one, or
// those whose numbers meet `drawnConditions` when it is not null), how many some column meets in t
// numbers, and the first ones none does.
struct ConditionedCoverage {
    std::int64_t combinations = 0;
    std::int64_t covered = 0;
    std::vector<std::vector<int>> missed;  // massa numbers, at most the `keepMissed` first
    bool stopped = false;
};
ConditionedCoverage CountCoverage(const std::vector<int>& massa, const std::vector<std::vector<int>>& columns,
                                  Guarantee guarantee, const Conditions* drawnConditions,
                                  std::size_t keepMissed, const LongWork& work = {});

// A system that guarantees every p-set becomes one that guarantees those meeting the conditions:
// columns no such p-set needs are dropped, the last built first, while each of them keeps a column
// that meets it in t numbers. The columns left keep their order.
std::vector<std::vector<int>> KeepForConditions(const std::vector<int>& massa,
                                                const std::vector<std::vector<int>>& columns,
                                                Guarantee guarantee, const Conditions& conditions,
                                                const LongWork& work = {});

// "Garanzia condizionata": the smallest system found whose columns meet in t numbers every p-set of
// the massa that meets the conditions (on drawn numbers: "numeri fissi" binds columns only), by the
// reduced system's own greedy start and tabu search on those p-sets alone, within `budget`; then
// proven on every one of them.
struct ConditionalSystem {
    std::vector<std::vector<int>> columns;  // massa numbers, ascending; empty when stopped
    ConditionedCoverage coverage;           // the proof: every asked p-set met when complete
    bool stopped = false;
};
ConditionalSystem DevelopConditional(const SystemRequest& request, const Conditions& conditions,
                                     std::int64_t budget, const LongWork& work = {});

// Over the played draws (`indices`) on the played wheels: how many times `drawn` or more numbers of
// the massa came out, and how many of those times some `drawn` of them met the conditions.
struct ConditionEvents {
    int events = 0;
    int met = 0;
};
ConditionEvents CountConditionEvents(const std::vector<int>& massa, int drawn, const Conditions& conditions,
                                     WheelSet wheels, const DrawArchive& archive,
                                     const std::vector<std::int32_t>& indices);

// "ambo se escono 3 garantito per 1.843 delle 2.300 combinazioni (80,1 %)", or, when every
// combination is met, "ambo se escono 3 garantito per tutte le 2.300 combinazioni".
std::string CoverageText(Guarantee guarantee, const ConditionedCoverage& coverage, bool conditioned);
