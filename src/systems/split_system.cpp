#include "systems/split_system.h"

int MostSplitGroups(Guarantee guarantee) { return (guarantee.drawn - 1) / (guarantee.sort - 1); }

std::vector<ColumnMask> SplitColumns(int n, int k, Guarantee guarantee, int groups, const GroupCover& cover) {
    std::vector<ColumnMask> columns;
    int first = 0;
    for (int g = 0; g < groups; ++g) {
        const int size = n / groups + (g < n % groups ? 1 : 0);
        const ColumnMask group = LowestBits(size) << first;
        if (size <= k && size >= guarantee.sort) {
            ColumnMask column = group;
            for (int number = 0; number < n && Count(column) < k; ++number) column |= ColumnMask{1} << number;
            columns.push_back(column);
        } else if (size > k) {
            for (const ColumnMask local : cover(size)) columns.push_back(local << first);
        }
        first += size;
    }
    return columns;
}
