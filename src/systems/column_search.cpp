#include "systems/column_search.h"

#include "systems/coverage_state.h"
#include "text/italian_format.h"

#include <bit>

namespace {

// SplitMix64: a small generator whose sequence is fixed by its definition, unlike the standard
// library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }
    std::uint32_t Word() { return static_cast<std::uint32_t>(Next() >> 32); }
    int BitOf(ColumnMask mask) {
        const auto skip = Below(static_cast<std::size_t>(Count(mask)));
        for (std::size_t i = 0; i < skip; ++i) mask &= mask - 1;
        return std::countr_zero(mask);
    }

private:
    std::uint64_t state_;
};

// The chance of taking a move that leaves one more subset unmet, out of 2^32; it cools step by step
// and warms again once it is too cold to leave a dead end. Integers only, so every machine walks alike.
constexpr std::uint64_t kWarmChance = std::uint64_t{1} << 30;
constexpr std::uint64_t kColdChance = std::uint64_t{1} << 18;
constexpr int kCoolingShift = 13;

bool Accept(std::int64_t delta, std::uint64_t chance, Random& random) {
    if (delta <= 0) return true;
    std::uint64_t threshold = chance;
    for (std::int64_t i = 1; i < delta && threshold != 0; ++i) threshold = (threshold * chance) >> 32;
    return random.Word() < threshold;
}

// Moves numbers until every p-subset is met, the work runs out or the search is stopped.
bool Repair(CoverageState& state, std::int64_t workEnd, Random& random, const LongWork& work) {
    std::uint64_t chance = kWarmChance;
    while (state.UncoveredCount() != 0) {
        if (state.work() >= workEnd || work.StopRequested()) return false;
        const ColumnMask unmet = state.Uncovered(random.Below(state.UncoveredCount()));
        const std::size_t index = random.Below(state.columns().size());
        const ColumnMask column = state.columns()[index];
        // Bring the column nearer the unmet subset: one of its numbers in, one number it lacks out.
        const int in = random.BitOf(unmet & ~column);
        const int out = random.BitOf(column & ~unmet);
        if (Accept(state.SwapDelta(index, out, in), chance, random)) state.Swap(index, out, in);
        chance -= chance >> kCoolingShift;
        if (chance < kColdChance) chance = kWarmChance;
    }
    return true;
}

// "Ricerca: 89 colonne, la migliore finora".
std::string SearchProgress(std::size_t best) {
    return "Ricerca: " + CountOf(static_cast<std::int64_t>(best), "colonna", "colonne") +
           ", la migliore finora";
}

}  // namespace

std::vector<ColumnMask> GreedyColumns(int n, int k, Guarantee guarantee, const LongWork& work) {
    CoverageState state(n, k, guarantee);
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

std::vector<ColumnMask> ShrinkColumns(int n, int k, Guarantee guarantee, std::vector<ColumnMask> start,
                                      std::int64_t budget, std::int64_t floor, std::uint64_t seed,
                                      const LongWork& work) {
    std::vector<ColumnMask> best = std::move(start);
    if (static_cast<std::int64_t>(best.size()) <= std::max<std::int64_t>(floor, 1)) return best;
    CoverageState state(n, k, guarantee);
    for (const ColumnMask column : best) {
        if (work.StopRequested()) return best;
        state.AddColumn(column);
    }
    Random random(seed);
    while (static_cast<std::int64_t>(best.size()) > std::max<std::int64_t>(floor, 1) &&
           state.work() < budget) {
        if (work.ReportDue()) work.Report(state.work(), budget, SearchProgress(best.size()));
        state.RemoveColumn(random.Below(state.columns().size()));
        if (!Repair(state, budget, random, work)) break;
        best = state.columns();
    }
    return best;
}
