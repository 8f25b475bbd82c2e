#pragma once

#include "systems/column_masks.h"
#include "systems/system_request.h"
#include "work/long_work.h"

#include <cstdint>
#include <vector>

// A smaller system by tabu search, as the covering-design literature does it: one column taken away,
// then step by step a p-subset no column meets is picked and the best of the moves that meet it is
// made (one number of one column swapped for another, weighed by how many p-subsets go unmet after
// it), a number just taken out of a column barred from it for a few steps so that the walk does not
// turn back. Each time every p-subset is met again the system is one column smaller, and the next
// column goes. The budget is in p-subsets visited, so the same inputs give the same columns on every
// machine; the walk stops there, at `floor` columns, or when `work` is stopped. Answers the smallest
// system with the guarantee it met, `start` when it met none smaller. With `asked`, only the
// p-subsets it marks are to be met (CoverageState's rule).
std::vector<ColumnMask> TabuShrink(int n, int k, Guarantee guarantee, std::vector<ColumnMask> start,
                                   std::int64_t budget, std::int64_t floor, std::uint64_t seed,
                                   const LongWork& work = {}, const std::vector<bool>* asked = nullptr);
