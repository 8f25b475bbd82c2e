/*
 * Cuts n numbers into groups so that covering the t-subsets inside each group serves a guarantee
 * with p > t. A dynamic program weighs group sizes by the columns they cost, and the sizes it
 * picks are then laid side by side over positions 0 to n-1. Covers come from the caller, asked for
 * only where a group has more than k numbers.
 */
#include "systems/split_system.h"

#include <algorithm>
#include <limits>

// Needs sort of at least 2, as it divides by sort - 1. For p = 4 and t = 3, 3 / 2 rounds down to
// 1: no split.
int MostSplitGroups(Guarantee guarantee) { return (guarantee.drawn - 1) / (guarantee.sort - 1); }

std::vector<int> BestSplitSizes(int n, int k, Guarantee guarantee,
                                const std::function<std::int64_t(int)>& coverSize) {
    const auto columnsOf = [&](int size) -> std::int64_t {
        if (size < guarantee.sort) return 0;
        return size <= k ? 1 : coverSize(size);
    };
    // fewest[g][m]: the least columns for m numbers in at most g groups; firstSize[g][m] the size of
    // the group that takes it there.
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    const int most = MostSplitGroups(guarantee);
    const auto width = static_cast<std::size_t>(n + 1);
    std::vector<std::vector<std::int64_t>> fewest(static_cast<std::size_t>(most + 1),
                                                  std::vector<std::int64_t>(width, kNone));
    std::vector<std::vector<int>> firstSize(fewest.size(), std::vector<int>(width, 0));
    std::vector<std::int64_t> columns(width);
    for (int size = 0; size <= n; ++size) columns[static_cast<std::size_t>(size)] = columnsOf(size);
    fewest[0][0] = 0;
    for (std::size_t g = 1; g < fewest.size(); ++g) {
        for (int m = 0; m <= n; ++m) {
            for (int size = 0; size <= m; ++size) {
                const std::int64_t rest = fewest[g - 1][static_cast<std::size_t>(m - size)];
                // kNone is the largest int64, so adding columns to it would overflow.
                if (rest == kNone) continue;
                const std::int64_t total = rest + columns[static_cast<std::size_t>(size)];
                if (total < fewest[g][static_cast<std::size_t>(m)]) {
                    fewest[g][static_cast<std::size_t>(m)] = total;
                    firstSize[g][static_cast<std::size_t>(m)] = size;
                }
            }
        }
    }
    std::vector<int> sizes;
    // Reads the choices back from the full count: two groups of 5 take m from 10 to 5 to 0. Size 0
    // marks an unused group and is dropped.
    for (std::size_t g = fewest.size() - 1, m = width - 1; g > 0 && m > 0; --g) {
        const int size = firstSize[g][m];
        if (size > 0) sizes.push_back(size);
        m -= static_cast<std::size_t>(size);
    }
    std::sort(sizes.rbegin(), sizes.rend());
    return sizes;
}

std::vector<ColumnMask> SplitColumnsBySizes(int n, int k, Guarantee guarantee, const std::vector<int>& sizes,
                                            const GroupCover& cover) {
    std::vector<ColumnMask> columns;
    int first = 0;
    for (const int size : sizes) {
        const ColumnMask group = LowestBits(size) << first;
        if (size <= k && size >= guarantee.sort) {
            ColumnMask column = group;
            // A number already in the group leaves the count unchanged: with k = 5, a group at 5,
            // 6, 7 gains 0 and 1.
            for (int number = 0; number < n && Count(column) < k; ++number) column |= ColumnMask{1} << number;
            columns.push_back(column);
        } else if (size > k) {
            for (const ColumnMask local : cover(size)) columns.push_back(local << first);
        }
        first += size;
    }
    return columns;
}

std::vector<ColumnMask> SplitColumns(int n, int k, Guarantee guarantee, int groups, const GroupCover& cover) {
    std::vector<int> sizes;
    // The first n % groups groups take one more: 11 numbers in 2 groups give 6 and 5.
    for (int g = 0; g < groups; ++g) sizes.push_back(n / groups + (g < n % groups ? 1 : 0));
    return SplitColumnsBySizes(n, k, guarantee, sizes, cover);
}
