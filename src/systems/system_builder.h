#pragma once

#include "systems/column_search.h"
#include "systems/conditioned_system.h"
#include "systems/lower_bound.h"
#include "systems/system_request.h"
#include "work/long_work.h"

#include <cstdint>
#include <string>
#include <vector>

// A developed system: its columns as massa numbers, how it compares with the integral development and
// the least possible, and the proof of its guarantee. Nothing unproven is ever handed out: a system
// whose check fails keeps its columns empty and says which numbers failed.
struct DevelopedSystem {
    SystemRequest request;
    std::vector<std::vector<int>> columns;  // each ascending, in the order built
    std::int64_t integralCount = 0;
    LowerBound lowerBound;
    bool verified = false;
    // No system with the guarantee has fewer columns: the bound is reached or the size is proven least.
    bool least = false;
    std::int64_t checked = 0;   // p-subsets proven, or the integral's columns
    int fruitlessSearches = 0;  // further searches that found nothing smaller; each next one walks anew
    std::vector<int> failing;   // the first p numbers the guarantee fails on
    std::string error;          // why there is no system
    // The work was stopped before its end: nothing was proven, and the answer is not to be shown.
    bool stopped = false;
    // A conditioned system: what its conditions are for, and what its columns were proven to meet of
    // the combinations asked of them (`verified` when every one). An edit that proves the columns
    // again makes it a plain system.
    ConditionUse use = ConditionUse::None;
    Conditions conditions;
    ConditionedCoverage coverage;
};

// The three below run as long as their request asks; `work` stops them and hears their progress
// ("Ricerca: 89 colonne, la migliore finora", "Verifica: 312.000 combinazioni su 658.008"). A
// stopped call answers at once with `stopped` set: DevelopSystem and ProveSystem no columns,
// ImproveSystem the current system as it was.

// Builds and proves the request's system: the integral development, or the smallest reduced system
// found from the classical designs, the splitting and a greedy start, shrunk by `budget` of search.
DevelopedSystem DevelopSystem(const SystemRequest& request, std::int64_t budget = kDefaultSearchWork,
                              const LongWork& work = {});

// A further search from the current reduced system; kept only when smaller and proven. A search that
// finds nothing counts in the answer, so that the next one from the same columns takes another walk;
// a least system is answered as it is, as there is nothing smaller to find.
DevelopedSystem ImproveSystem(const DevelopedSystem& current, std::int64_t budget = kDefaultSearchWork,
                              const LongWork& work = {});

// The proof of given columns (massa numbers) for the request; the columns are kept as given.
DevelopedSystem ProveSystem(const SystemRequest& request, std::vector<std::vector<int>> columns,
                            const LongWork& work = {});
