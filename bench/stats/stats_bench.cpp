// The figures of all eleven wheels and Tutte, numbers, pairs and positions, over the whole official
// archive, against the floor of visiting every number and every pair of every wheel of every draw
// once: the same loops, summing the values, with no tables. The figures of a group of ten numbers on
// every wheel and Tutte, against the plain read of every number of the archive once.
#include "stats/group_statistics.h"
#include "stats/wheel_draws.h"
#include "stats/wheel_statistics.h"

#include "bench_ratio.h"
#include "real_archive.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

namespace {

constexpr double kStatisticsTarget = 3.0;
constexpr double kGroupTarget = 3.0;
constexpr std::array<int, 10> kTenNumbers = {3, 14, 25, 36, 47, 58, 69, 72, 81, 90};

// The floor runs the statistics' own pass over the draws and the same loops over the numbers and
// pairs of each wheel's draw, summing the values instead of keeping tables.
void BM_VisitEveryNumberAndPair(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    for (auto _ : state) {
        std::int64_t sum = 0;
        ForEachWheelDraw(
            archive.draws, archive.drawCount,
            [&sum](int wheel, std::int32_t ordinal, int drawIndex, std::span<const std::int32_t> numbers) {
                sum += wheel + ordinal + drawIndex;
                for (std::size_t i = 0; i < numbers.size(); ++i) {
                    sum += numbers[i];
                    for (std::size_t j = i + 1; j < numbers.size(); ++j)
                        sum += PairIndex(numbers[i], numbers[j]);
                }
            });
        benchmark::DoNotOptimize(sum);
    }
    state.counters["draws"] = archive.drawCount;
}

// The plain reading of every number of the archive once, for scale.
void BM_ReadEveryNumber(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    for (auto _ : state) benchmark::DoNotOptimize(SumEveryNumber(archive));
}

void BM_WheelStatistics(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    for (auto _ : state) {
        const AllWheelStatistics all = ComputeWheelStatistics(archive.draws, archive.drawCount);
        benchmark::DoNotOptimize(all[0].pairs.data());
    }
}

void BM_GroupStatistics(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    for (auto _ : state) {
        const GroupStatistics group = ComputeGroupStatistics(archive.draws, archive.drawCount, kTenNumbers);
        benchmark::DoNotOptimize(group.rows.data());
    }
}

}  // namespace

BENCHMARK(BM_VisitEveryNumberAndPair)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_ReadEveryNumber)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_WheelStatistics)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_GroupStatistics)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    RatioReporter reporter(RatioReporter::Clock::Processor);
    if (!RunOnRealArchive(argc, argv, reporter)) return 1;
    PrintTimeRatio(reporter, "wheel_statistics_vs_visit_floor", "BM_WheelStatistics",
                   "BM_VisitEveryNumberAndPair", kStatisticsTarget);
    PrintTimeRatio(reporter, "group_stats_vs_visit_floor", "BM_GroupStatistics", "BM_ReadEveryNumber",
                   kGroupTarget);
    std::printf("time wheel_statistics_ms %.3f read_every_number_ms %.3f\n",
                reporter.Seconds("BM_WheelStatistics") * 1e3, reporter.Seconds("BM_ReadEveryNumber") * 1e3);
    return 0;
}
