#pragma once

#include "systems/conditioned_system.h"
#include "systems/system_builder.h"
#include "systems/system_conditions.h"
#include "systems/system_request.h"
#include "work/long_work.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A conditioned system as "Sviluppa" builds it, and the count the window shows as the conditions
// are typed.

// The combinations none of the columns meets that the proof keeps, for the player to read.
inline constexpr std::size_t kKeptMissed = 1000;

// The request names the massa, k and the guarantee asked (its kind is not read). Filter: the
// integral's columns that meet every condition, with the guarantee proven on every p-set of the
// massa, whatever it covers. Guarantee: the reduced system found for the p-sets that meet the
// conditions, proven on each of them. Either way `verified` says every combination asked is met;
// a stopped call has no columns.
DevelopedSystem DevelopConditioned(const SystemRequest& request, const Conditions& conditions,
                                   ConditionUse use, std::int64_t budget = kDefaultSearchWork,
                                   const LongWork& work = {});

// Given columns of a conditioned system, as a player's edit leaves them, proven for the same use:
// Filter on every p-set of the massa, Guarantee on those that meet the conditions. The columns are
// kept as given, whether or not they meet the conditions themselves.
DevelopedSystem ProveConditioned(const SystemRequest& request, const Conditions& conditions, ConditionUse use,
                                 std::vector<std::vector<int>> columns, const LongWork& work = {});

// What the conditions leave, before any development: the filtered development's columns out of the
// integral's, or the p-sets the guarantee is asked of out of all of them.
struct ConditionedCount {
    std::int64_t count = 0;
    std::int64_t of = 0;
    std::string error;  // why the request cannot be developed
    bool stopped = false;
};
ConditionedCount CountConditioned(const SystemRequest& request, const Conditions& conditions,
                                  ConditionUse use, const LongWork& work = {});
