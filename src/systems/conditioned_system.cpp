/*
 * Filters, measures and trims systems under conditions by walking subsets of the massa as bit
 * masks, where bit i is its i-th number in ascending order. Masks turn back into numbers only when
 * conditions are tested or a result is stored. A conditional system is built by marking the p-sets
 * asked, searching for columns that meet them, dropping the redundant ones and counting coverage
 * afresh on what remains. Colex order ties these steps together, since a subset's place in the
 * walk is also its index in the tables of flags. The long walks poll for a stop, and partial
 * columns from a filter or a conditional development are discarded.
 */
#include "systems/conditioned_system.h"

#include "systems/column_search.h"
#include "systems/tabu_search.h"
#include "text/italian_format.h"

#include <algorithm>
#include <array>

namespace {

// Steps between two looks at the stop request in the walks that go through Due.
constexpr std::int64_t kStopPace = 1024;

// The massa's numbers of a mask, ascending.
void NumbersOf(ColumnMask mask, const std::vector<int>& massa, std::vector<int>& numbers) {
    // The caller's buffer is emptied and refilled, so one vector serves a whole walk without a new
    // allocation at each subset.
    numbers.clear();
    for (; mask != 0; mask &= mask - 1)
        numbers.push_back(massa[static_cast<std::size_t>(std::countr_zero(mask))]);
}

// Needs the massa in ascending order for the binary search. A number outside the massa sets no
// bit: with massa 5, 12, 30 the column 5, 12, 90 becomes bits 0 and 1, value 3, and can meet
// combinations only through those two.
ColumnMask MaskOf(const std::vector<int>& column, const std::vector<int>& massa) {
    ColumnMask mask = 0;
    for (const int number : column) {
        const auto at = std::lower_bound(massa.begin(), massa.end(), number);
        if (at != massa.end() && *at == number) mask |= ColumnMask{1} << (at - massa.begin());
    }
    return mask;
}

std::vector<ColumnMask> MasksOf(const std::vector<std::vector<int>>& columns, const std::vector<int>& massa) {
    std::vector<ColumnMask> masks;
    masks.reserve(columns.size());
    for (const std::vector<int>& column : columns) masks.push_back(MaskOf(column, massa));
    return masks;
}

// The place of a subset among those of its size, in colex order: the sum of C(bit, i + 1).
class SubsetRank {
public:
    // Entries with k greater than n stay zero, which is the right binomial value and lets the sum
    // below run without a special case.
    SubsetRank() {
        for (int n = 0; n < 65; ++n)
            for (int k = 0; k <= kMostDrawnOnWheel && k <= n; ++k) choose_[n][k] = Combinations(n, k);
    }
    std::int64_t operator()(ColumnMask mask) const {
        std::int64_t rank = 0;
        int i = 1;
        // Bits come lowest first, so the i-th one adds C(bit, i). Bits 1 and 3 give C(1, 1) + C(3,
        // 2) = 1 + 3 = 4, after {0,1}, {0,2}, {1,2} and {0,3}. A mask may hold at most
        // kMostDrawnOnWheel bits, the width of the table.
        for (; mask != 0; mask &= mask - 1) rank += choose_[std::countr_zero(mask)][i++];
        return rank;
    }

private:
    std::array<std::array<std::int64_t, kMostDrawnOnWheel + 1>, 65> choose_{};
};

// Answers whether the walk may go on, and sets `stopped` when it may not. Callers pass a count
// starting at 1, so the first look at the stop request comes at step 1024.
bool Due(std::int64_t step, const LongWork& work, bool& stopped) {
    if (step % kStopPace != 0) return true;
    if (work.StopRequested()) {
        stopped = true;
        return false;
    }
    return true;
}

}  // namespace

FilteredColumns FilterIntegral(const SystemRequest& request, const Conditions& conditions,
                               const LongWork& work) {
    FilteredColumns filtered;
    const int n = static_cast<int>(request.massa.size());
    const std::int64_t total = Combinations(n, request.k);
    if (request.k < 1 || request.k > n) {
        filtered.error = "Le colonne non possono avere pi\xC3\xB9 numeri della massa";
        return filtered;
    }
    // The limit is on columns walked, not on those kept, because each is tested even if few pass.
    // A massa of 40 in columns of 5 gives 658,008 and is accepted; 60 numbers give 5,461,512 and
    // are refused.
    if (total > kMostFilteredWalk) {
        filtered.error = "Lo sviluppo integrale ha " + GroupedCount(total) +
                         " colonne: se ne filtrano al pi\xC3\xB9 " + GroupedCount(kMostFilteredWalk);
        return filtered;
    }
    std::vector<int> numbers;
    ForEachSubsetOf(n, request.k, [&](ColumnMask mask) {
        if (!Due(++filtered.walked, work, filtered.stopped)) return false;
        if (work.ReportDue())
            work.Report(filtered.walked, total,
                        "Filtro: " + GroupedCount(filtered.walked) + " colonne su " + GroupedCount(total));
        NumbersOf(mask, request.massa, numbers);
        if (!MeetsConditions(conditions, numbers, ConditionOn::Column)) return true;
        // Tested before adding, so exactly kMostIntegralColumns columns are accepted and the next
        // one that qualifies ends the walk with an error.
        if (static_cast<std::int64_t>(filtered.columns.size()) == kMostIntegralColumns) {
            filtered.error = "Le colonne che rispettano le condizioni sono pi\xC3\xB9 di " +
                             GroupedCount(kMostIntegralColumns);
            return false;
        }
        filtered.columns.push_back(numbers);
        return true;
    });
    // A partial list could be mistaken for the full filtered development, so it is emptied.
    if (filtered.stopped || !filtered.error.empty()) filtered.columns.clear();
    return filtered;
}

// Works in two passes: first it flags each t-subset held by some column, then it looks up the
// t-subsets of every p-set asked. The cost of testing a p-set so depends on p and t, not on the
// number of columns.
ConditionedCoverage CountCoverage(const std::vector<int>& massa, const std::vector<std::vector<int>>& columns,
                                  Guarantee guarantee, const Conditions* drawnConditions,
                                  std::size_t keepMissed, const LongWork& work) {
    ConditionedCoverage coverage;
    const int n = static_cast<int>(massa.size());
    const int t = guarantee.sort;
    const int p = guarantee.drawn;
    // Beyond 64 numbers a mask has no room, and the other cases leave no valid guarantee to count.
    // The answer is then all zeros and not stopped.
    if (n > 64 || t < 1 || t > p || p > n) return coverage;
    // A p-set is met in t numbers by a column exactly when one of its t-subsets lies in the column.
    const SubsetRank rank;
    std::vector<bool> inSomeColumn(static_cast<std::size_t>(Combinations(n, t)), false);
    // With t = 2, a column of four numbers flags its six pairs. A pair shared by several columns
    // is just flagged again.
    for (const ColumnMask column : MasksOf(columns, massa))
        ForEachSubsetWithin(column, t, [&](ColumnMask subset) {
            inSomeColumn[static_cast<std::size_t>(rank(subset))] = true;
        });
    const std::int64_t total = Combinations(n, p);
    std::int64_t walked = 0;
    std::vector<int> numbers;
    ForEachSubsetOf(n, p, [&](ColumnMask drawn) {
        if (!Due(++walked, work, coverage.stopped)) return false;
        if (work.ReportDue())
            work.Report(walked, total,
                        "Verifica: " + GroupedCount(walked) + " combinazioni su " + GroupedCount(total));
        if (drawnConditions != nullptr) {
            NumbersOf(drawn, massa, numbers);
            if (!MeetsConditions(*drawnConditions, numbers, ConditionOn::Drawn)) return true;
        }
        // Counted after the conditions, so this total is the number of p-sets asked, not of all
        // those walked.
        ++coverage.combinations;
        bool met = false;
        ForEachSubsetWithin(drawn, t, [&](ColumnMask subset) {
            // The subset walk cannot be ended early, so once one is found the short circuit spares
            // the remaining lookups.
            met = met || inSomeColumn[static_cast<std::size_t>(rank(subset))];
        });
        if (met) {
            ++coverage.covered;
        } else if (coverage.missed.size() < keepMissed) {
            NumbersOf(drawn, massa, numbers);
            coverage.missed.push_back(numbers);
        }
        return true;
    });
    return coverage;
}

// Greedy removal, one column at a time, with a running count for each asked p-set of the columns
// that meet it. A p-set met at the start stays met; one that no column met stays unmet and holds
// no column back. If no p-set meets the conditions, every column goes.
std::vector<std::vector<int>> KeepForConditions(const std::vector<int>& massa,
                                                const std::vector<std::vector<int>>& columns,
                                                Guarantee guarantee, const Conditions& conditions,
                                                const LongWork& work) {
    const int n = static_cast<int>(massa.size());
    const int t = guarantee.sort;
    if (n > 64 || t > guarantee.drawn || guarantee.drawn > n) return columns;
    std::vector<ColumnMask> asked;
    std::vector<int> numbers;
    ForEachSubsetOf(n, guarantee.drawn, [&](ColumnMask drawn) {
        NumbersOf(drawn, massa, numbers);
        if (MeetsConditions(conditions, numbers, ConditionOn::Drawn)) asked.push_back(drawn);
        // A stop here leaves the list of asked p-sets incomplete. The removal loop looks again
        // before its first decision and returns the columns untouched, so none is dropped on
        // partial knowledge.
        return !work.StopRequested();
    });
    const std::vector<ColumnMask> masks = MasksOf(columns, massa);
    // How many columns meet each asked p-set; a column can go when every p-set it meets has another.
    std::vector<int> meeting(asked.size(), 0);
    for (const ColumnMask column : masks)
        for (std::size_t i = 0; i < asked.size(); ++i) meeting[i] += Count(column & asked[i]) >= t ? 1 : 0;
    std::vector<bool> kept(masks.size(), true);
    // Goes from the last column to the first, testing before the decrement because the index is
    // unsigned and cannot go below zero.
    for (std::size_t c = masks.size(); c-- > 0;) {
        if (work.StopRequested()) return columns;
        if (work.ReportDue())
            work.Report(static_cast<std::int64_t>(masks.size() - c), static_cast<std::int64_t>(masks.size()),
                        "Condizioni: " + GroupedCount(static_cast<std::int64_t>(masks.size() - c)) +
                            " colonne su " + GroupedCount(static_cast<std::int64_t>(masks.size())));
        bool needed = false;
        // The column must stay if it is the only one left meeting some asked p-set in at least t
        // numbers.
        for (std::size_t i = 0; i < asked.size() && !needed; ++i)
            needed = meeting[i] == 1 && Count(masks[c] & asked[i]) >= t;
        if (needed) continue;
        kept[c] = false;
        // Later decisions must see this removal. If two columns meet the same p-set its count is
        // 2; dropping the later one makes it 1, and the earlier one is then needed.
        for (std::size_t i = 0; i < asked.size(); ++i) meeting[i] -= Count(masks[c] & asked[i]) >= t ? 1 : 0;
    }
    std::vector<std::vector<int>> left;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (kept[c]) left.push_back(columns[c]);
    return left;
}

// Each played wheel of a draw is judged alone and gives at most one event, however many subsets it
// contains. The massa must be ascending for the binary search.
ConditionEvents CountConditionEvents(const std::vector<int>& massa, int drawn, const Conditions& conditions,
                                     WheelSet wheels, const DrawArchive& archive,
                                     const std::vector<std::int32_t>& indices) {
    ConditionEvents events;
    std::vector<int> out;
    std::vector<int> numbers;
    for (const std::int32_t index : indices) {
        if (!archive.HasSlot(index)) continue;
        const DrawRecord& draw = archive[index];
        for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
            if (((wheels >> wheel) & 1U) == 0) continue;
            out.clear();
            for (const std::int32_t number : draw.numbers[wheel])
                if (std::binary_search(massa.begin(), massa.end(), number)) out.push_back(number);
            // Sorted and without repeats, the numbers can stand in for the massa below: bit i of a
            // subset then picks the i-th number that came out, and conditions get them in
            // ascending order.
            std::sort(out.begin(), out.end());
            out.erase(std::unique(out.begin(), out.end()), out.end());
            if (static_cast<int>(out.size()) < drawn) continue;
            ++events.events;
            bool met = false;
            // With `drawn` = 2 and three massa numbers out, up to three pairs are tried, and the
            // walk ends at the first that meets the conditions.
            ForEachSubsetOf(static_cast<int>(out.size()), drawn, [&](ColumnMask subset) {
                NumbersOf(subset, out, numbers);
                met = MeetsConditions(conditions, numbers, ConditionOn::Drawn);
                return !met;
            });
            events.met += met ? 1 : 0;
        }
    }
    return events;
}

std::string CoverageText(Guarantee guarantee, const ConditionedCoverage& coverage, bool conditioned) {
    const std::string named =
        SortName(guarantee.sort) + " se escono " + std::to_string(guarantee.drawn) + " garantito per ";
    const std::string which = conditioned ? " combinazioni che rispettano le condizioni" : " combinazioni";
    // The singular wording needs the one combination to be met; if it is not, the last form below
    // reports 0 of 1.
    if (coverage.combinations == 1 && coverage.covered == 1)
        return named + "l'unica combinazione" + (conditioned ? " che rispetta le condizioni" : "");
    if (coverage.covered == coverage.combinations)
        return named + "tutte le " + GroupedCount(coverage.combinations) + which;
    return named + GroupedCount(coverage.covered) + " delle " + GroupedCount(coverage.combinations) + which +
           " (" + ItalianPercent(PartsPerMillionOf(coverage.covered, coverage.combinations), 1) + ")";
}

ConditionalSystem DevelopConditional(const SystemRequest& request, const Conditions& conditions,
                                     std::int64_t budget, const LongWork& work) {
    ConditionalSystem found;
    const std::vector<int>& massa = request.massa;
    const int n = static_cast<int>(massa.size());
    const Guarantee guarantee = request.guarantee;
    if (n > kMostReducedMassa || request.k < guarantee.sort || guarantee.drawn > n) return found;
    // The p-sets asked, by colex rank: ForEachSubsetOf walks them in that order.
    std::vector<bool> asked;
    asked.reserve(static_cast<std::size_t>(Combinations(n, guarantee.drawn)));
    std::vector<int> numbers;
    ForEachSubsetOf(n, guarantee.drawn, [&](ColumnMask drawn) {
        NumbersOf(drawn, massa, numbers);
        // Every p-set gets an entry, met or not, because the search finds it by its rank. Skipping
        // one would shift all the flags after it.
        asked.push_back(MeetsConditions(conditions, numbers, ConditionOn::Drawn));
        return true;
    });
    std::vector<ColumnMask> masks = GreedyColumns(n, request.k, guarantee, work, &asked);
    // A stopped greedy start may miss the guarantee, so it is not handed on to be shrunk.
    if (!work.StopRequested())
        masks = TabuShrink(n, request.k, guarantee, std::move(masks), budget, 1, 1, work, &asked);
    if (work.StopRequested()) {
        found.stopped = true;
        return found;
    }
    for (const ColumnMask mask : masks) {
        NumbersOf(mask, massa, numbers);
        found.columns.push_back(numbers);
    }
    // Takes out columns that have become redundant for the asked p-sets; the proof has to follow
    // it, so that it speaks of the columns actually returned.
    found.columns = KeepForConditions(massa, found.columns, guarantee, conditions, work);
    found.coverage = CountCoverage(massa, found.columns, guarantee, &conditions, 10, work);
    // The stop is asked for again because one arriving during the trimming or late in the count
    // may not show in the coverage.
    found.stopped = found.coverage.stopped || work.StopRequested();
    if (found.stopped) found.columns.clear();
    return found;
}
