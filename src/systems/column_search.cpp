#include "systems/column_search.h"

#include "systems/coverage_state.h"
#include "text/italian_format.h"

namespace {

// Adds the greedy columns until every p-subset is met or the work is stopped (true both), or until
// the columns reach the most a system has (false).
QUORVELA_COUNTING_INLINE bool GreedyFill(CoverageState& state, int k, int t, const LongWork& work) {
    const int n = state.n();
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
        const auto columns = static_cast<std::int64_t>(state.columns().size());
        // No system is developed past this count: the rest of the walk would be spent for nothing.
        if (columns >= kMostIntegralColumns && state.UncoveredCount() != 0) return false;
        if (work.ReportDue())
            work.Report(columns, 0, "Primo sistema: " + CountOf(columns, "colonna", "colonne"));
    }
    return true;
}

}  // namespace

std::vector<ColumnMask> GreedyColumns(int n, int k, Guarantee guarantee, const LongWork& work,
                                      const std::vector<bool>* asked) {
    CoverageState state(n, k, guarantee, asked);
    const bool whole = WithFastBitCount(
        [&]() QUORVELA_COUNTING_LAMBDA { return GreedyFill(state, k, guarantee.sort, work); });
    return whole ? state.columns() : std::vector<ColumnMask>{};
}
