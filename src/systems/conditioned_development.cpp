/*
 * Turns a request with conditions into a finished system or a count, in one of two ways: filtering
 * the integral's columns, or asking the guarantee only of the combinations that meet the
 * conditions. Developing starts from a result holding the request and conditions, refuses bad
 * requests with an error text, obtains columns, measures what they cover, and packs columns and
 * proof together in one place. Proving given columns skips the search and shares the same last
 * step. Counting follows the same two ways but keeps only totals. A stop ends development or proof
 * with a flag and no columns.
 */
#include "systems/conditioned_development.h"

#include "play/payout.h"

#include <utility>

namespace {

// Takes the request by value, so the caller's copy keeps its kind. Validation then applies the
// reduced system's rules whatever kind came in.
SystemRequest AsReduced(SystemRequest request) {
    request.kind = SystemKind::Reduced;
    return request;
}

// Fills what is known before any column exists, so a result that ends early with an error or a
// stop still carries its request, use and conditions.
DevelopedSystem Started(const SystemRequest& request, const Conditions& conditions, ConditionUse use) {
    DevelopedSystem system;
    system.request = AsReduced(request);
    system.integralCount = Combinations(static_cast<int>(request.massa.size()), request.k);
    system.use = use;
    system.conditions = conditions;
    return system;
}

// The common last step of every development and proof. Columns go into the result only with a
// finished count: a stopped count covers just the start of the walk and would prove nothing.
DevelopedSystem Proven(DevelopedSystem system, std::vector<std::vector<int>> columns,
                       ConditionedCoverage coverage) {
    if (coverage.stopped) {
        system.stopped = true;
        return system;
    }
    system.columns = std::move(columns);
    // The count takes in only the combinations asked, so equality means none of them is left
    // unmet. With 1,843 covered out of 2,300 the system keeps its columns but is not verified.
    system.verified = coverage.covered == coverage.combinations;
    system.checked = coverage.combinations;
    // Read before the coverage is moved away below. The list follows the walk's order, so this is
    // the first combination no column meets.
    if (!coverage.missed.empty()) system.failing = coverage.missed.front();
    system.coverage = std::move(coverage);
    return system;
}

}  // namespace

DevelopedSystem DevelopConditioned(const SystemRequest& request, const Conditions& conditions,
                                   ConditionUse use, std::int64_t budget, const LongWork& work) {
    DevelopedSystem system = Started(request, conditions, use);
    if (work.StopRequested()) {
        system.stopped = true;
        return system;
    }
    if (std::string problem = SystemRequestProblem(system.request); !problem.empty()) {
        system.error = std::move(problem);
        return system;
    }
    const Guarantee guarantee = request.guarantee;
    if (use == ConditionUse::Filter) {
        FilteredColumns filtered = FilterIntegral(request, conditions, work);
        // A stop and an error are both copied before leaving, as the filter reports either one
        // with an empty column list.
        if (filtered.stopped) system.stopped = true;
        if (!filtered.error.empty()) system.error = std::move(filtered.error);
        if (system.stopped || !system.error.empty()) return system;
        if (filtered.columns.empty()) {
            system.error = "Nessuna colonna dell'integrale rispetta le condizioni.";
            return system;
        }
        // The null conditions make the count run over every p-set of the massa: here the
        // conditions choose columns, not the combinations to be guaranteed. The result may
        // therefore be unverified and still be a valid filtered system.
        ConditionedCoverage coverage =
            CountCoverage(request.massa, filtered.columns, guarantee, nullptr, kKeptMissed, work);
        return Proven(std::move(system), std::move(filtered.columns), std::move(coverage));
    }
    ConditionalSystem found = DevelopConditional(system.request, conditions, budget, work);
    if (found.stopped) {
        system.stopped = true;
        return system;
    }
    // With nothing asked, covered and combinations would both be zero and would compare as a
    // complete proof, so this case becomes an error first.
    if (found.coverage.combinations == 0) {
        system.error = "Nessuna combinazione di " + std::to_string(guarantee.drawn) +
                       " numeri della massa rispetta le condizioni: non c'\xC3\xA8 nulla da garantire.";
        return system;
    }
    return Proven(std::move(system), std::move(found.columns), std::move(found.coverage));
}

DevelopedSystem ProveConditioned(const SystemRequest& request, const Conditions& conditions, ConditionUse use,
                                 std::vector<std::vector<int>> columns, const LongWork& work) {
    DevelopedSystem system = Started(request, conditions, use);
    if (std::string problem = SystemRequestProblem(system.request); !problem.empty()) {
        system.error = std::move(problem);
        return system;
    }
    // Only the guarantee use narrows the combinations. The columns are read here and moved into
    // the result afterwards, so the count has to come first.
    ConditionedCoverage coverage =
        CountCoverage(request.massa, columns, request.guarantee,
                      use == ConditionUse::Guarantee ? &conditions : nullptr, kKeptMissed, work);
    return Proven(std::move(system), std::move(columns), std::move(coverage));
}

ConditionedCount CountConditioned(const SystemRequest& request, const Conditions& conditions,
                                  ConditionUse use, const LongWork& work) {
    ConditionedCount counted;
    const SystemRequest reduced = AsReduced(request);
    counted.error = SystemRequestProblem(reduced);
    if (!counted.error.empty()) return counted;
    const int n = static_cast<int>(request.massa.size());
    if (use == ConditionUse::Filter) {
        // Runs the whole filter and takes the size of its list. On an error or a stop that list is
        // empty, so the count is zero.
        const FilteredColumns filtered = FilterIntegral(request, conditions, work);
        counted.count = static_cast<std::int64_t>(filtered.columns.size());
        counted.of = Combinations(n, request.k);
        counted.error = filtered.error;
        counted.stopped = filtered.stopped;
        return counted;
    }
    // No columns are passed because only the number of combinations asked matters; nothing is
    // covered and no missed one is kept. With 10 numbers and 3 drawn, the total beside it is 120.
    // When stopped, the count holds those found so far.
    const ConditionedCoverage asked =
        CountCoverage(request.massa, {}, request.guarantee, &conditions, 0, work);
    counted.count = asked.combinations;
    counted.of = Combinations(n, request.guarantee.drawn);
    counted.stopped = asked.stopped;
    return counted;
}
