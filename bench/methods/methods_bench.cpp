// Ritardatari, two numbers on Bari for 18 colpi with ambo staked, from the first draw of the real
// archive to the last: every case, priced, with the chance figures beside it, as the window
// recomputes it at each change of a field.
#include "methods/method_run.h"

#include "bench_ratio.h"
#include "real_archive.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFloorMs = 100.0;
constexpr double kTarget = 1.0;

void BM_RitardatariBacktest(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    MethodSettings settings;
    settings.kind = MethodKind::Ritardatari;
    settings.wheel = Wheel::BARI;
    settings.pickCount = 2;
    settings.colpi = 18;
    settings.stakes = {0, 100, 0, 0, 0};
    for (auto _ : state) {
        const MethodResult result = RunMethod(archive.draws, 0, archive.drawCount, settings);
        benchmark::DoNotOptimize(result.money.balance);
    }
    state.counters["draws"] = archive.drawCount;
}

}  // namespace

BENCHMARK(BM_RitardatariBacktest)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    RatioReporter reporter(RatioReporter::Clock::Processor);
    if (!RunOnRealArchive(argc, argv, reporter)) return 1;
    const double ms = reporter.Seconds("BM_RitardatariBacktest") * 1e3;
    if (ms > 0) PrintRatio("method_backtest_ms_vs_100ms", ms / kFloorMs, kTarget);
    return 0;
}
