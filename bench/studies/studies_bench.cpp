// A spia on Tutte over the whole official archive with 18 colpi after it, against 100 ms, what a
// player waits for without noticing; every category on every wheel and Tutte, against the floor of
// the statistics' own pass visiting every number of every wheel's draw once.
#include "stats/categories.h"
#include "stats/spia.h"
#include "stats/wheel_draws.h"
#include "stats/wheel_statistics.h"

#include "bench_ratio.h"
#include "real_archive.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <span>

namespace {

// Times a spia, the category statistics and a bare ForEachWheelDraw pass, all on the single
// archive that RealArchive loads once and shares. RunOnRealArchive must finish before main asks
// the reporter for times. The spia is divided by a fixed limit, so its ratio depends on the
// machine; the categories are divided by a floor measured in the same run.
constexpr double kSpiaTargetMs = 100.0;
constexpr double kSpiaTarget = 1.0;
constexpr double kCategoriesTarget = 3.0;
constexpr int kSpiaColpi = 18;
constexpr int kSpiaNumber = 27;

void BM_SpiaOnTutte(benchmark::State& state) {
    // Fetched before the loop, so a first call that has to parse the archive is not timed.
    const LoadedArchive& archive = RealArchive();
    const SpiaSetting setting{kTutte, kSpiaNumber, 0, 0, kSpiaColpi, 1};
    for (auto _ : state) {
        const SpiaFigures figures = ComputeSpia(archive.draws, archive.drawCount, setting);
        benchmark::DoNotOptimize(figures.numbers.data());
    }
}

void BM_VisitEveryNumber(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    for (auto _ : state) {
        std::int64_t sum = 0;
        ForEachWheelDraw(
            archive.draws, archive.drawCount,
            [&sum](int wheel, std::int32_t ordinal, int drawIndex, std::span<const std::int32_t> numbers) {
                // Using every argument, with the sum handed to DoNotOptimize, keeps the compiler
                // from discarding the pass as unused work.
                sum += wheel + ordinal + drawIndex;
                for (const std::int32_t n : numbers) sum += n;
            });
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Categories(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    for (auto _ : state) {
        const CategoryStatistics statistics = ComputeCategoryStatistics(archive.draws, archive.drawCount);
        benchmark::DoNotOptimize(statistics.rows.data());
    }
}

}  // namespace

// The unit affects only the printed table, since the reporter converts each time to seconds.
BENCHMARK(BM_SpiaOnTutte)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_VisitEveryNumber)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_Categories)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    RatioReporter reporter(RatioReporter::Clock::Processor);
    if (!RunOnRealArchive(argc, argv, reporter)) return 1;
    // Seconds gives 0 for a benchmark that the command line left out, hence the check before the
    // ratio. A mean of 0.05 s becomes 50 ms and a ratio of 0.5.
    const double spiaMs = reporter.Seconds("BM_SpiaOnTutte") * 1e3;
    if (spiaMs > 0) PrintRatio("spia_ms_vs_100ms", spiaMs / kSpiaTargetMs, kSpiaTarget);
    PrintTimeRatio(reporter, "categories_vs_visit_floor", "BM_Categories", "BM_VisitEveryNumber",
                   kCategoriesTarget);
    // Printed without a check, so a benchmark that did not run shows 0.000 here.
    std::printf("time spia_ms %.3f categories_ms %.3f\n", spiaMs, reporter.Seconds("BM_Categories") * 1e3);
    return 0;
}
