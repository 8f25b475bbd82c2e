// CountWheelHits over every draw of the official archive for a ten-number bet, against the floor of
// reading each of the archive's numbers once; and the whole evaluation of "Vincite" from the first
// draw with the same bet.
#include "bets/win_evaluation.h"

#include "bench_ratio.h"
#include "real_archive.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr double kCountTarget = 2.5;
constexpr BetEntries kTenNumbers = {3, 14, 25, 36, 47, 58, 69, 72, 81, 90};
constexpr int kFirstDraw = 1;

// The floor: every number of every draw read once.
void BM_ReadEveryNumber(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    for (auto _ : state) benchmark::DoNotOptimize(SumEveryNumber(archive));
    state.counters["draws"] = archive.drawCount;
}

void BM_CountWheelHits(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    std::string wheelList;
    const BetMembership bet(kTenNumbers);
    for (auto _ : state) {
        int hits = 0;
        for (int draw = 1; draw <= archive.drawCount; ++draw) {
            wheelList.clear();
            hits += CountWheelHits(archive.draws, draw, bet, wheelList);
        }
        benchmark::DoNotOptimize(hits);
        benchmark::DoNotOptimize(wheelList);
    }
}

void BM_EvaluateBet(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    std::size_t reportSize = 0;
    for (auto _ : state) {
        const std::string report = EvaluateBet(archive.draws, kFirstDraw, archive.drawCount, kTenNumbers);
        reportSize = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["report_bytes"] = static_cast<double>(reportSize);
}

}  // namespace

BENCHMARK(BM_ReadEveryNumber)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CountWheelHits)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_EvaluateBet)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    RatioReporter reporter(RatioReporter::Clock::Processor);
    if (!RunOnRealArchive(argc, argv, reporter)) return 1;
    PrintTimeRatio(reporter, "count_wheel_hits_vs_read_floor", "BM_CountWheelHits", "BM_ReadEveryNumber",
                   kCountTarget);
    // The evaluation's time from the first draw, in milliseconds (a "Vincite" click must stay well
    // under 100 ms, most of which is left to showing the report).
    std::printf("time evaluate_bet_from_first_draw_ms %.3f\n", reporter.Seconds("BM_EvaluateBet") * 1e3);
    return 0;
}
