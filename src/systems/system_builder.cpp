/*
 * Builds number systems, proves them and searches for smaller ones. Construction works on bit
 * masks over positions in the sorted massa, and the results are turned back into massa numbers
 * before the proof. Both building and improving end in the same proving step, which works from the
 * finished columns alone and not from how they were made. Seeds are derived from the request and
 * the columns, with no clock or global state. A stop request can cut any long stage short, so it
 * is tested before a partial or empty result is read as a failure.
 */
#include "systems/system_builder.h"

#include "play/payout.h"
#include "systems/design_starts.h"
#include "systems/guarantee_check.h"
#include "systems/split_system.h"
#include "systems/tabu_search.h"
#include "text/italian_format.h"
#include "text/progress_text.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr std::uint64_t kSearchSeed = 0x5157'4F52'5645'4C41ULL;

// Packs n, k, t and p into separate bit fields above the starting size, so that different requests
// start different walks while the same request repeats its own.
std::uint64_t SeedOf(int n, int k, Guarantee guarantee, std::size_t size) {
    return kSearchSeed ^ (static_cast<std::uint64_t>(n) << 40) ^ (static_cast<std::uint64_t>(k) << 32) ^
           (static_cast<std::uint64_t>(guarantee.sort) << 24) ^
           (static_cast<std::uint64_t>(guarantee.drawn) << 16) ^ size;
}

// With no known bound the floor is 1, since a system needs at least one column.
std::int64_t Floor(int n, int k, Guarantee guarantee) {
    return ReducedLowerBound(n, k, guarantee).columns.value_or(1);
}

// An empty candidate means nothing was built, so it never wins; on equal sizes the earlier one
// stays.
void KeepSmaller(std::vector<ColumnMask>& best, std::vector<ColumnMask> candidate) {
    if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) best = std::move(candidate);
}

// Every t-subset of m numbers in columns of k: the smallest of a greedy cover and the designs cut down
// to m points, shrunk by the search.
std::vector<ColumnMask> CoverColumns(int m, int k, int t, std::int64_t budget, const LongWork& work) {
    // With p equal to t the guarantee asks that every t-subset lie inside some column, which is a
    // plain covering.
    const Guarantee guarantee{t, t};
    std::vector<ColumnMask> best = GreedyColumns(m, k, guarantee, work);
    for (DesignStart& start : DesignStarts(m, k, t)) KeepSmaller(best, std::move(start.columns));
    // Taken before the call below moves `best` away, since the size goes into the seed.
    const std::uint64_t seed = SeedOf(m, k, guarantee, best.size());
    return TabuShrink(m, k, guarantee, std::move(best), budget, Floor(m, k, guarantee), seed, work);
}

// With p = t this is a single covering problem. Otherwise a split system and a greedy one for the
// whole massa compete, and the smaller is the start of the last search. An empty result means that
// no start could be built.
std::vector<ColumnMask> ReducedColumns(int n, int k, Guarantee guarantee, std::int64_t budget,
                                       const LongWork& work) {
    if (guarantee.sort == guarantee.drawn) return CoverColumns(n, k, guarantee.sort, budget, work);
    // The massa split into groups: every group size covered with a small share of the work to choose
    // the sizes, the sizes chosen searched with a quarter of it each, and the whole system with the
    // rest. Where the guarantee allows no split (one group) the whole system takes it all.
    std::map<int, std::vector<ColumnMask>> covers;
    const int t = guarantee.sort;
    // Keeps one cover per group size, so that choosing the sizes and building the split share the
    // work.
    const GroupCover cover = [&](int m) {
        auto [found, added] = covers.try_emplace(m);
        // At most n - k sizes exceed k, so together they take up to an eighth of the budget: with
        // n = 20 and k = 3, 17 sizes get 1/136 each. Covers are asked only for k < m <= n, which
        // keeps the divisor above zero.
        if (added) found->second = CoverColumns(m, k, t, budget / (8 * (n - k)), work);
        return found->second;
    };
    // An empty cover counts as 0 columns and would look like the cheapest group; the test after
    // the split discards the result in that case.
    const auto coverSize = [&](int m) { return static_cast<std::int64_t>(cover(m).size()); };
    const std::vector<int> sizes = BestSplitSizes(n, k, guarantee, coverSize);
    const bool split = sizes.size() > 1;
    // The set drops repeated sizes, so a cut into 5 and 5 has its size handled once.
    for (const int m : std::set<int>(sizes.begin(), sizes.end())) {
        if (m <= k || !split) continue;
        // A reference into the cache: the shrunk cover replaces the first one there, and `cover`
        // then hands it to the split below.
        std::vector<ColumnMask>& chosen = covers[m];
        const std::uint64_t seed = SeedOf(m, k, {t, t}, chosen.size());
        chosen = TabuShrink(m, k, {t, t}, std::move(chosen), budget / 4, Floor(m, k, {t, t}), seed, work);
    }
    std::vector<ColumnMask> best = SplitColumnsBySizes(n, k, guarantee, sizes, cover);
    // A group too large to cover leaves the split without the guarantee.
    if (std::any_of(covers.begin(), covers.end(), [](const auto& group) { return group.second.empty(); }))
        best.clear();
    // This is also the fallback when the split was cleared just above.
    KeepSmaller(best, GreedyColumns(n, k, guarantee, work));
    // The seed is taken before `best` is handed over: an argument beside a moved-from one may be
    // read after the move, and compilers order them differently.
    const std::uint64_t seed = SeedOf(n, k, guarantee, best.size());
    const std::int64_t rest = split ? budget / 2 : budget;
    return TabuShrink(n, k, guarantee, std::move(best), rest, Floor(n, k, guarantee), seed, work);
}

// Lists the k-subsets of positions in lexicographic order, from 0..k-1 to n-k..n-1. On a stop it
// returns the columns so far, and ProveSystem, seeing the same stop, discards them.
std::vector<std::vector<int>> IntegralColumns(const std::vector<int>& massa, int k, const LongWork& work) {
    std::vector<std::vector<int>> columns;
    std::vector<int> picks(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) picks[static_cast<std::size_t>(i)] = i;
    const int n = static_cast<int>(massa.size());
    const std::int64_t total = Combinations(n, k);
    while (true) {
        std::vector<int> column;
        for (const int pick : picks) column.push_back(massa[static_cast<std::size_t>(pick)]);
        columns.push_back(std::move(column));
        if (work.StopRequested()) return columns;
        const auto done = static_cast<std::int64_t>(columns.size());
        if (work.ReportDue()) work.Report(done, total, ProgressText("Sviluppo", done, total, "colonne"));
        // Finds the last pick that can still grow, then sets those after it as low as they go:
        // with n = 5 and k = 3, 0 1 4 is followed by 0 2 3.
        int i = k - 1;
        while (i >= 0 && picks[static_cast<std::size_t>(i)] == n - k + i) --i;
        if (i < 0) return columns;
        ++picks[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            picks[static_cast<std::size_t>(j)] = picks[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// Bit i stands for massa[i]: with massa 4, 9, 17, bits 0 and 2 give 4 and 17.
std::vector<int> NumbersOf(ColumnMask mask, const std::vector<int>& massa) {
    std::vector<int> numbers;
    for (const int position : BitPositions(mask))
        numbers.push_back(massa[static_cast<std::size_t>(position)]);
    return numbers;
}

// Each column as bits of the massa; false when a column has a number outside it, a repeat, or a size
// other than k.
bool MasksOf(const SystemRequest& request, const std::vector<std::vector<int>>& columns,
             std::vector<ColumnMask>& masks) {
    for (const auto& column : columns) {
        ColumnMask mask = 0;
        for (const int number : column) {
            // The binary search relies on the massa being in ascending order.
            const auto found = std::lower_bound(request.massa.begin(), request.massa.end(), number);
            if (found == request.massa.end() || *found != number) return false;
            mask |= ColumnMask{1} << (found - request.massa.begin());
        }
        // Both tests are needed: 7, 7, 9 has three entries but sets two bits, while 7, 7, 9, 12
        // sets three bits but has four entries.
        if (Count(mask) != request.k || column.size() != static_cast<std::size_t>(request.k)) return false;
        masks.push_back(mask);
    }
    return true;
}

// Proves completeness by counting: if the distinct columns are all k-subsets of the massa and
// number C(n, k), none is missing. For n = 5 and k = 3 that takes 10. False can also mean stopped,
// so the caller asks again.
bool IsWholeIntegral(const SystemRequest& request, const std::vector<std::vector<int>>& columns,
                     const LongWork& work) {
    std::set<std::vector<int>> distinct;
    const auto total = static_cast<std::int64_t>(columns.size());
    // Sorted as a copy, so the given columns keep their order; sorting brings repeated numbers
    // together and makes equal columns compare equal.
    for (auto column : columns) {
        if (work.StopRequested()) return false;
        const auto done = static_cast<std::int64_t>(distinct.size());
        if (work.ReportDue()) work.Report(done, total, ProgressText("Verifica", done, total, "colonne"));
        std::sort(column.begin(), column.end());
        const bool inMassa = std::all_of(column.begin(), column.end(), [&](int number) {
            return std::binary_search(request.massa.begin(), request.massa.end(), number);
        });
        const bool plain = std::adjacent_find(column.begin(), column.end()) == column.end();
        if (!inMassa || !plain || column.size() != static_cast<std::size_t>(request.k)) return false;
        distinct.insert(std::move(column));
    }
    return static_cast<std::int64_t>(distinct.size()) ==
           Combinations(static_cast<int>(request.massa.size()), request.k);
}

DevelopedSystem Refused(const SystemRequest& request, std::string error) {
    DevelopedSystem system;
    system.request = request;
    system.error = std::move(error);
    return system;
}

// Keeps the columns and proof it is given, so that an interrupted improvement still answers with
// the current system.
DevelopedSystem MarkedStopped(DevelopedSystem system) {
    system.stopped = true;
    return system;
}

DevelopedSystem Stopped(const SystemRequest& request) {
    DevelopedSystem system;
    system.request = request;
    return MarkedStopped(std::move(system));
}

// A stopped system passes through without the error, since its proof was cut short and not failed.
// A failed one loses its columns but keeps `failing`.
DevelopedSystem ProvenOrNothing(DevelopedSystem system) {
    if (system.verified || system.stopped) return system;
    system.columns.clear();
    system.error = "Il sistema costruito non ha superato la verifica: non viene mostrato.";
    return system;
}

}  // namespace

// Fills in the comparison figures as well as the proof. Columns that are not proper k-subsets of
// the massa come back unverified with `failing` empty, as no combination was tested.
DevelopedSystem ProveSystem(const SystemRequest& request, std::vector<std::vector<int>> columns,
                            const LongWork& work) {
    // Also catches a stop during the building, before partial columns are judged.
    if (work.StopRequested()) return Stopped(request);
    DevelopedSystem system;
    system.request = request;
    const int n = static_cast<int>(request.massa.size());
    system.integralCount = Combinations(n, request.k);
    system.columns = std::move(columns);
    if (request.kind == SystemKind::Integral) {
        // Every k-subset once: the integral's count of distinct proper columns proves it.
        system.verified = IsWholeIntegral(request, system.columns, work);
        // Tells an interrupted check from one that found the integral incomplete.
        if (work.StopRequested()) return Stopped(request);
        system.checked = static_cast<std::int64_t>(system.columns.size());
        return system;
    }
    system.lowerBound = ReducedLowerBound(n, request.k, request.guarantee);
    std::vector<ColumnMask> masks;
    if (!MasksOf(request, system.columns, masks)) return system;
    const GuaranteeCheck check = CheckGuarantee(n, masks, request.guarantee, work);
    if (check.stopped) return Stopped(request);
    system.verified = check.verified;
    system.checked = check.checked;
    const auto size = static_cast<std::int64_t>(system.columns.size());
    // Least needs the proof as well as the size: a small set of columns without the guarantee
    // shows nothing. A missing bound or proven size compares unequal to any size.
    system.least = system.verified && (system.lowerBound.columns == size ||
                                       ProvenLeastColumns(n, request.k, request.guarantee) == size);
    system.failing = NumbersOf(check.failing, request.massa);
    return system;
}

DevelopedSystem DevelopSystem(const SystemRequest& request, std::int64_t budget, const LongWork& work) {
    if (std::string problem = SystemRequestProblem(request); !problem.empty())
        return Refused(request, std::move(problem));
    if (request.kind == SystemKind::Integral)
        return ProvenOrNothing(ProveSystem(request, IntegralColumns(request.massa, request.k, work), work));
    const int n = static_cast<int>(request.massa.size());
    std::vector<std::vector<int>> columns;
    for (const ColumnMask mask : ReducedColumns(n, request.k, request.guarantee, budget, work))
        columns.push_back(NumbersOf(mask, request.massa));
    // Must come before the empty test, or a search stopped early could be reported as a request
    // too large to build.
    if (work.StopRequested()) return Stopped(request);
    if (columns.empty()) return Refused(request, TooManyReducedColumns(request));
    return ProvenOrNothing(ProveSystem(request, std::move(columns), work));
}

// Works on a copy of the masks and replaces the current system only with a smaller one that
// ProveSystem has verified. Integral, unverified and least systems come back unchanged, without
// counting a search.
DevelopedSystem ImproveSystem(const DevelopedSystem& current, std::int64_t budget, const LongWork& work) {
    const SystemRequest& request = current.request;
    if (!current.verified || request.kind != SystemKind::Reduced || current.least) return current;
    const int n = static_cast<int>(request.massa.size());
    std::vector<ColumnMask> masks;
    if (!MasksOf(request, current.columns, masks)) return current;
    std::uint64_t seed = SeedOf(n, request.k, request.guarantee, masks.size());
    // Mixing in the columns and the count of fruitless searches gives a new walk both after an
    // improvement and after a failure on the same columns.
    for (const ColumnMask mask : masks) seed = seed * 31 + mask;
    seed ^= kSearchSeed * static_cast<std::uint64_t>(current.fruitlessSearches + 1);
    std::vector<ColumnMask> shrunk = TabuShrink(n, request.k, request.guarantee, masks, budget,
                                                Floor(n, request.k, request.guarantee), seed, work);
    if (work.StopRequested()) return MarkedStopped(current);
    // The answer for a search without gain: the same system with its count one higher, which
    // changes the next seed.
    DevelopedSystem fruitless = current;
    ++fruitless.fruitlessSearches;
    if (shrunk.size() >= masks.size()) return fruitless;
    std::vector<std::vector<int>> columns;
    for (const ColumnMask mask : shrunk) columns.push_back(NumbersOf(mask, request.massa));
    DevelopedSystem improved = ProveSystem(request, std::move(columns), work);
    if (improved.stopped) return MarkedStopped(current);
    // An improved system starts again with a count of 0; a smaller one that fails its proof counts
    // as fruitless.
    return improved.verified ? improved : fruitless;
}
