#pragma once

#include "systems/column_masks.h"
#include "systems/system_request.h"
#include "work/long_work.h"

#include <cstdint>
#include <vector>

// The work a search may do, in p-subsets visited: the same inputs give the same columns on every
// machine, however fast it is.
inline constexpr std::int64_t kDefaultSearchWork = 14'000'000;

// A first system with the guarantee, column by column: each starts from the first p-subset still
// unmet and takes numbers of the next unmet ones while it has room. Stopped by `work`, it answers the
// columns it had, which miss the guarantee; past kMostIntegralColumns columns, none.
// With `asked`, only the p-subsets it marks are to be met (CoverageState's rule).
std::vector<ColumnMask> GreedyColumns(int n, int k, Guarantee guarantee, const LongWork& work = {},
                                      const std::vector<bool>* asked = nullptr);
