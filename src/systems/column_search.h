#pragma once

#include "systems/column_masks.h"
#include "systems/system_request.h"
#include "work/long_work.h"

#include <cstdint>
#include <vector>

// The work a search may do, in p-subsets visited: the same inputs give the same columns on every
// machine, however fast it is.
inline constexpr std::int64_t kDefaultSearchWork = 20'000'000;

// A first system with the guarantee, column by column: each starts from the first p-subset still
// unmet and takes numbers of the next unmet ones while it has room. Stopped by `work`, it answers the
// columns it had, which miss the guarantee.
std::vector<ColumnMask> GreedyColumns(int n, int k, Guarantee guarantee, const LongWork& work = {});

// Simulated annealing over the columns (as Nurmela and Ostergard do for coverings): take a column
// away, then move numbers between columns to meet every p-subset again, until the work is spent or
// `floor` columns are reached. Answers the smallest system with the guarantee it met, `start` when
// none was smaller. `seed` chooses the walk; the same seed gives the same walk. Stopped by `work`, it
// answers the smallest it had met; it reports "Ricerca: 89 colonne, la migliore finora".
std::vector<ColumnMask> ShrinkColumns(int n, int k, Guarantee guarantee, std::vector<ColumnMask> start,
                                      std::int64_t budget, std::int64_t floor, std::uint64_t seed,
                                      const LongWork& work = {});
