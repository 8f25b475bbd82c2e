#include "systems/column_search.h"

#include "systems/coverage_state.h"
#include "text/italian_format.h"

std::vector<ColumnMask> GreedyColumns(int n, int k, Guarantee guarantee, const LongWork& work,
                                      const std::vector<bool>* asked) {
    CoverageState state(n, k, guarantee, asked);
    const int t = guarantee.sort;
    while (state.UncoveredCount() != 0 && !work.StopRequested()) {
        ColumnMask column = 0;
        for (std::size_t i = 0; i < state.UncoveredCount() && Count(column) < k; ++i) {
            const ColumnMask unmet = state.Uncovered(i);
            int needed = t - Count(unmet & column);
            if (needed <= 0 || needed > k - Count(column)) continue;
            for (ColumnMask rest = unmet & ~column; needed > 0; rest &= rest - 1, --needed)
                column |= rest & (~rest + 1);
        }
        for (int number = 0; number < n && Count(column) < k; ++number) column |= ColumnMask{1} << number;
        state.AddColumn(column);
        if (work.ReportDue())
            work.Report(static_cast<std::int64_t>(state.columns().size()), 0,
                        "Primo sistema: " +
                            CountOf(static_cast<std::int64_t>(state.columns().size()), "colonna", "colonne"));
    }
    return state.columns();
}
