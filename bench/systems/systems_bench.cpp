// The proof of a 40-number system with p = 5 against a second, the same proof asked only of the
// fives that meet three conditions against a second, the anchors' generation one after
// another against five seconds, and a 35-column system over the whole archive per column against one
// play of the same column. The Verifica storica of 11,497 columns of 40 numbers in decine on two
// wheels against one popcount per column, played wheel and draw, and the integral of 92,378 columns
// counted in closed form against it; the memory a system of that size adds with its table and its
// history, against 50 MB.
#include "systems/bit_count.h"
#include "systems/conditioned_system.h"
#include "systems/guarantee_check.h"
#include "systems/guarantee_table.h"
#include "systems/system_builder.h"
#include "systems/system_history.h"
#include "systems/system_plays.h"

#include "play/played_wheels.h"

#include "bench_ratio.h"
#include "real_archive.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kCheckTargetSeconds = 1.0;
constexpr double kGenerateTargetSeconds = 5.0;
constexpr double kConditionedProofTargetSeconds = 1.0;
constexpr double kHistoryTarget = 1.5;
constexpr int kShownBeforeTheFirstDraw = 0;
constexpr SortStakes kOneEuroOnAmbo = {0, 100, 0, 0, 0};
constexpr double kHistoryFloorTarget = 2.0;
constexpr double kIntegralHistoryTarget = 0.1;
constexpr double kMemoryTargetMb = 50.0;
constexpr const char* kTwoWheels = "BA.NA";
// As many columns as 40 numbers in decine, "cinquina se escono 5", has.
constexpr std::size_t kReducedColumns = 11'497;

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

// The same system's guarantee proven on the fives of the massa with one to four even numbers, a sum
// from 60 to 160 and at most two of a decina, as "Garanzia condizionata" proves it.
void BM_ConditionedProof(benchmark::State& state) {
    const SystemRequest request = Reduced(40, 6, 3, 5);
    const DevelopedSystem system = DevelopSystem(request);
    const ConditionsReading conditions = ReadConditions("pari:1-4,somma:60-160,decina:2");
    if (!system.verified || !conditions.error.empty()) {
        state.SkipWithError("no system or no conditions");
        return;
    }
    std::int64_t asked = 0;
    for (auto _ : state) {
        const ConditionedCoverage coverage =
            CountCoverage(request.massa, system.columns, request.guarantee, &conditions.conditions, 10);
        asked = coverage.combinations;
        benchmark::DoNotOptimize(coverage.covered);
    }
    state.counters["asked"] = static_cast<double>(asked);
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

// 11,497 different decine of 1..40, drawn by a fixed walk: the Verifica storica reads only the
// columns, not how they were found.
const PricedSystem& FortyInDecine() {
    static const PricedSystem priced = [] {
        DevelopedSystem system;
        system.request = Reduced(40, 10, 5, 5);
        std::set<ColumnMask> seen;
        std::uint64_t state = 0x5157'4F52'5645'4C41ULL;
        while (seen.size() < kReducedColumns) {
            ColumnMask column = 0;
            while (Count(column) < 10) {
                state = state * 6364136223846793005ULL + 1442695040888963407ULL;
                column |= ColumnMask{1} << ((state >> 33) % 40);
            }
            seen.insert(column);
        }
        for (const ColumnMask column : seen) {
            std::vector<int> numbers;
            for (const int position : BitPositions(column)) numbers.push_back(position + 1);
            system.columns.push_back(std::move(numbers));
        }
        SystemPlays plays =
            MakeSystemPlays(system.columns, ReadPlayedWheels(kTwoWheels).wheels, kOneEuroOnAmbo);
        return PricedSystem{std::move(system), std::move(plays)};
    }();
    return priced;
}

// Nineteen numbers in columns of nine: 92,378 columns, the largest integral of that massa.
PricedSystem NineteenInNove() {
    DevelopedSystem system = DevelopSystem({MassaOneTo(19), 9, SystemKind::Integral, {}});
    SystemPlays plays = MakeSystemPlays(system.columns, ReadPlayedWheels(kTwoWheels).wheels, kOneEuroOnAmbo);
    return PricedSystem{std::move(system), std::move(plays)};
}

void PlayHistoryOf(benchmark::State& state, const PricedSystem& priced) {
    const LoadedArchive& archive = RealArchive();
    if (priced.plays.empty()) {
        state.SkipWithError("the system has no plays");
        return;
    }
    for (auto _ : state) {
        const SystemHistory history = EvaluateSystem(priced.system, priced.plays, archive.draws,
                                                     kShownBeforeTheFirstDraw, archive.drawCount, 0);
        benchmark::DoNotOptimize(history.balance);
    }
    state.counters["columns"] = static_cast<double>(priced.plays.columns);
}

void BM_ReducedHistory(benchmark::State& state) { PlayHistoryOf(state, FortyInDecine()); }

void BM_IntegralHistory(benchmark::State& state) {
    static const PricedSystem priced = NineteenInNove();
    PlayHistoryOf(state, priced);
}

// One popcount of each column with the massa numbers drawn on each played wheel, for every draw.
void BM_PopcountFloor(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    const PricedSystem& priced = FortyInDecine();
    std::vector<ColumnMask> masks;
    for (const auto& column : priced.system.columns) {
        ColumnMask mask = 0;
        for (const int number : column) mask |= ColumnMask{1} << (number - 1);
        masks.push_back(mask);
    }
    const std::vector<std::size_t> wheels = {0, 5};  // BA and NA
    for (auto _ : state) {
        std::int64_t sum = WithFastBitCount([&]() QUORVELA_COUNTING_LAMBDA {
            std::int64_t counted = 0;
            for (int draw = 1; draw <= archive.drawCount; ++draw) {
                for (const std::size_t wheel : wheels) {
                    ColumnMask drawn = 0;
                    for (const std::int32_t number : archive.draws[draw].numbers[wheel])
                        if (number >= 1 && number <= 40) drawn |= ColumnMask{1} << (number - 1);
                    for (const ColumnMask mask : masks) counted += std::popcount(mask & drawn);
                }
            }
            return counted;
        });
        benchmark::DoNotOptimize(sum);
    }
}

// The resident memory of this process, from the kernel's account: now, or the most since it was last
// reset.
std::optional<double> ResidentMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    }
    return std::nullopt;
}

// What a system of 92,378 columns adds at its peak: its columns, their plays, the guarantee table
// and the Verifica storica over the whole archive, measured from the archive loaded.
std::optional<double> SystemPeakMb() {
    (void)RealArchive();
    // Writing 5 resets the peak to what is resident now.
    {
        std::ofstream reset("/proc/self/clear_refs");
        if (!(reset << "5")) return std::nullopt;
    }
    const std::optional<double> before = ResidentMb("VmRSS:");
    {
        const PricedSystem priced = NineteenInNove();
        const std::vector<GuaranteeRow> rows = BuildGuaranteeTable(priced.system, priced.plays);
        const LoadedArchive& archive = RealArchive();
        const SystemHistory history = EvaluateSystem(priced.system, priced.plays, archive.draws,
                                                     kShownBeforeTheFirstDraw, archive.drawCount, 0);
        benchmark::DoNotOptimize(rows.size() + history.wins.size());
    }
    const std::optional<double> peak = ResidentMb("VmHWM:");
    if (!before || !peak) return std::nullopt;
    return *peak - *before;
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
BENCHMARK(BM_ConditionedProof)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GenerateAnchors)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SystemHistory)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OneColumnPlay)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_ReducedHistory)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_IntegralHistory)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PopcountFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    // Measured before anything else runs, so that the peak is the system's.
    const std::optional<double> systemMb = SystemPeakMb();
    RatioReporter reporter(RatioReporter::Clock::Processor);
    if (!RunOnRealArchive(argc, argv, reporter)) return 1;
    const auto seconds = [&](const char* name) { return reporter.Seconds(name); };
    if (seconds("BM_CheckFortyNumbers") > 0)
        PrintRatio("system_check_ms_vs_1000ms", seconds("BM_CheckFortyNumbers") / kCheckTargetSeconds, 1.0);
    if (seconds("BM_ConditionedProof") > 0)
        PrintRatio("conditioned_proof_ms_vs_1000ms",
                   seconds("BM_ConditionedProof") / kConditionedProofTargetSeconds, 1.0);
    if (seconds("BM_GenerateAnchors") > 0)
        PrintRatio("system_generate_ms_vs_5000ms", seconds("BM_GenerateAnchors") / kGenerateTargetSeconds,
                   1.0);
    const double columns = static_cast<double>(FifteenInTerzine().plays.columns);
    if (seconds("BM_OneColumnPlay") > 0)
        PrintRatio("system_history_vs_euro_play",
                   seconds("BM_SystemHistory") / columns / seconds("BM_OneColumnPlay"), kHistoryTarget);
    PrintTimeRatio(reporter, "system_history_vs_popcount_floor", "BM_ReducedHistory", "BM_PopcountFloor",
                   kHistoryFloorTarget);
    PrintTimeRatio(reporter, "system_integral_history_vs_reduced", "BM_IntegralHistory", "BM_ReducedHistory",
                   kIntegralHistoryTarget);
    if (systemMb) PrintRatio("system_memory_mb_vs_50mb", *systemMb / kMemoryTargetMb, 1.0);
    return 0;
}
