// The proof of a 40-number system with p = 5 against a second, the anchors' generation one after
// another against five seconds, and a 35-column system over the whole archive per column against one
// play of the same column.
#include "systems/guarantee_check.h"
#include "systems/system_builder.h"
#include "systems/system_history.h"
#include "systems/system_plays.h"

#include "play/played_wheels.h"

#include "bench_ratio.h"
#include "real_archive.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace {

constexpr double kCheckTargetSeconds = 1.0;
constexpr double kGenerateTargetSeconds = 5.0;
constexpr double kHistoryTarget = 1.5;
constexpr int kShownBeforeTheFirstDraw = 0;
constexpr SortStakes kOneEuroOnAmbo = {0, 100, 0, 0, 0};

std::vector<int> MassaOneTo(int n) {
    std::vector<int> massa(static_cast<std::size_t>(n));
    std::iota(massa.begin(), massa.end(), 1);
    return massa;
}

SystemRequest Reduced(int n, int k, int sort, int drawn) {
    return {MassaOneTo(n), k, SystemKind::Reduced, {sort, drawn}};
}

// 40 numbers in sestine, terno if 5 come out: about two hundred columns, every 5-subset proven.
void BM_CheckFortyNumbers(benchmark::State& state) {
    const SystemRequest request = Reduced(40, 6, 3, 5);
    const DevelopedSystem system = DevelopSystem(request);
    if (!system.verified) {
        state.SkipWithError("the system did not hold");
        return;
    }
    std::vector<ColumnMask> masks;
    for (const auto& column : system.columns) {
        ColumnMask mask = 0;
        for (const int number : column) mask |= ColumnMask{1} << (number - 1);
        masks.push_back(mask);
    }
    for (auto _ : state) benchmark::DoNotOptimize(CheckGuarantee(40, masks, request.guarantee).checked);
    state.counters["columns"] = static_cast<double>(masks.size());
}

void BM_GenerateAnchors(benchmark::State& state) {
    const std::vector<SystemRequest> anchors = {Reduced(7, 3, 2, 2),  Reduced(13, 4, 2, 2),
                                                Reduced(15, 3, 2, 2), Reduced(21, 5, 2, 2),
                                                Reduced(12, 6, 3, 3), Reduced(10, 5, 2, 3)};
    for (auto _ : state)
        for (const SystemRequest& anchor : anchors)
            benchmark::DoNotOptimize(DevelopSystem(anchor).columns.size());
}

struct PricedSystem {
    DevelopedSystem system;
    SystemPlays plays;
};

// Fifteen numbers in the 35 terzine of "ambo se escono 2", 1 euro on ambo on every city wheel.
const PricedSystem& FifteenInTerzine() {
    static const PricedSystem priced = [] {
        DevelopedSystem system = DevelopSystem(Reduced(15, 3, 2, 2));
        SystemPlays plays = MakeSystemPlays(system.columns, ReadPlayedWheels("TT.").wheels, kOneEuroOnAmbo);
        return PricedSystem{std::move(system), std::move(plays)};
    }();
    return priced;
}

void BM_SystemHistory(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    const PricedSystem& priced = FifteenInTerzine();
    for (auto _ : state) {
        const SystemHistory history = EvaluateSystem(priced.system, priced.plays, archive.draws,
                                                     kShownBeforeTheFirstDraw, archive.drawCount, 0);
        benchmark::DoNotOptimize(history.balance);
    }
    state.counters["columns"] = static_cast<double>(priced.plays.columns);
}

void BM_OneColumnPlay(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    const Play& play = FifteenInTerzine().plays.play;
    for (auto _ : state) {
        const PlayRun run = EvaluatePlay(play, archive.draws, kShownBeforeTheFirstDraw, archive.drawCount, 0);
        benchmark::DoNotOptimize(run.balance);
    }
}

}  // namespace

BENCHMARK(BM_CheckFortyNumbers)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GenerateAnchors)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SystemHistory)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OneColumnPlay)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    RatioReporter reporter(RatioReporter::Clock::Processor);
    if (!RunOnRealArchive(argc, argv, reporter)) return 1;
    const auto seconds = [&](const char* name) { return reporter.Seconds(name); };
    if (seconds("BM_CheckFortyNumbers") > 0)
        PrintRatio("system_check_ms_vs_1000ms", seconds("BM_CheckFortyNumbers") / kCheckTargetSeconds, 1.0);
    if (seconds("BM_GenerateAnchors") > 0)
        PrintRatio("system_generate_ms_vs_5000ms", seconds("BM_GenerateAnchors") / kGenerateTargetSeconds,
                   1.0);
    const double columns = static_cast<double>(FifteenInTerzine().plays.columns);
    if (seconds("BM_OneColumnPlay") > 0)
        PrintRatio("system_history_vs_euro_play",
                   seconds("BM_SystemHistory") / columns / seconds("BM_OneColumnPlay"), kHistoryTarget);
    return 0;
}
