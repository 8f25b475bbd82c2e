#pragma once

#include "systems/column_masks.h"
#include "systems/system_request.h"

#include <functional>
#include <vector>

// For p > t: the massa cut into g groups so that any p drawn numbers put t into one group
// (p > g (t - 1), by pigeonhole), each group covered for "t se escono t". 10 numbers in 2 groups of
// 5 give 2 cinquine with "ambo se escono 3".

// The most groups the guarantee allows: the largest g with g (t - 1) < p.
int MostSplitGroups(Guarantee guarantee);

// A covering of every t-subset of m numbers 0..m-1 by columns of k (m > k).
using GroupCover = std::function<std::vector<ColumnMask>(int m)>;

// The group sizes, largest first, that take the fewest columns over every cut of n numbers into at
// most MostSplitGroups groups, unequal ones too: 20 numbers in terzine, "ambo se escono 3", as 11 and
// 9 numbers take 19 + 12 = 31. A group of m > k numbers takes `coverSize(m)` columns.
std::vector<int> BestSplitSizes(int n, int k, Guarantee guarantee,
                                const std::function<std::int64_t(int)>& coverSize);

// The massa's numbers in order, cut into groups of the given sizes, each covered as below.
std::vector<ColumnMask> SplitColumnsBySizes(int n, int k, Guarantee guarantee, const std::vector<int>& sizes,
                                            const GroupCover& cover);

// The massa's numbers in order, cut into `groups` groups as even as can be. A group of k or fewer
// numbers is one column, filled up with the first numbers outside it; a group of fewer than t
// numbers never holds t drawn ones and needs none.
std::vector<ColumnMask> SplitColumns(int n, int k, Guarantee guarantee, int groups, const GroupCover& cover);
