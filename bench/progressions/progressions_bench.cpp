// A progression on the ambo of 5 and 12 on every wheel, 10 € a cycle over 36 colpi, followed from
// the first draw of the official archive to the last: the window's replay must take at most 100 ms,
// so that the window answers as soon as its job starts.
#include "progressions/progression_replay.h"

#include "play/played_wheels.h"

#include "bench_ratio.h"
#include "real_archive.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kReplayTargetSeconds = 0.1;
constexpr int kShownBeforeTheFirstDraw = 0;
constexpr int kPlanColpi = 36;

ProgressionSettings ThirtySixColpi() {
    ProgressionSettings settings;
    settings.numbers = {5, 12};
    settings.wheels = ReadPlayedWheels("TT.RN.").wheels;
    settings.stakes[1] = 100;
    settings.colpi = kPlanColpi;
    settings.gainCents = 1'000;
    settings.capital = 1'000'000;
    return settings;
}

void BM_ReplayProgression(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    const ProgressionPlan plan = MakeProgressionPlan(ThirtySixColpi());
    if (plan.rows.size() != kPlanColpi) {
        state.SkipWithError(plan.why.c_str());
        return;
    }
    int cycles = 0;
    for (auto _ : state) {
        const ProgressionReplay replay =
            ReplayProgression(plan, archive.draws, kShownBeforeTheFirstDraw, archive.drawCount);
        cycles = static_cast<int>(replay.cycles.size());
        benchmark::DoNotOptimize(replay.ledger.balance);
    }
    state.counters["cycles"] = cycles;
}

// The plan itself, which the window's job makes before the replay.
void BM_MakePlan(benchmark::State& state) {
    const ProgressionSettings settings = ThirtySixColpi();
    for (auto _ : state) {
        const ProgressionPlan plan = MakeProgressionPlan(settings);
        benchmark::DoNotOptimize(plan.expectedNet);
    }
}

}  // namespace

BENCHMARK(BM_ReplayProgression)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_MakePlan)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    RatioReporter reporter(RatioReporter::Clock::Processor);
    if (!RunOnRealArchive(argc, argv, reporter)) return 1;
    const double seconds = reporter.Seconds("BM_ReplayProgression");
    if (seconds > 0) PrintRatio("progression_replay_ms_vs_100ms", seconds / kReplayTargetSeconds, 1.0);
    return 0;
}
