// The euro evaluation of a ten-number play on TT with every sort staked, from the first draw of
// the official archive to the last, against CountWheelHits over the same draws with the same
// numbers: pricing every played wheel must cost at most twice the counting it rests on.
#include "play/play_run.h"

#include "play/played_wheels.h"

#include "bench_ratio.h"
#include "real_archive.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr double kPlayTarget = 2.0;
constexpr BetEntries kTenNumbers = {3, 14, 25, 36, 47, 58, 69, 72, 81, 90};
constexpr int kShownBeforeTheFirstDraw = 0;
// 1 euro on each sort, each position of the estratto determinato and the ambetto: 11.00 a colpo.
constexpr SortStakes kEverySort = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};

void BM_CountWheelHits(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    std::string wheelList;
    const BetMembership bet(kTenNumbers);
    for (auto _ : state) {
        int hits = 0;
        for (int draw = kShownBeforeTheFirstDraw + 1; draw <= archive.drawCount; ++draw) {
            wheelList.clear();
            hits += CountWheelHits(archive.draws, draw, bet, wheelList);
        }
        benchmark::DoNotOptimize(hits);
        benchmark::DoNotOptimize(wheelList);
    }
    state.counters["draws"] = archive.drawCount;
}

void BM_EvaluatePlay(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    const std::vector<std::int32_t> numbers(kTenNumbers.begin(), kTenNumbers.end());
    const PlayCheck check = MakePlay(numbers, ReadPlayedWheels("TT.").wheels, kEverySort);
    if (!check.ok()) {
        state.SkipWithError(check.FirstMessage().c_str());
        return;
    }
    std::size_t wins = 0;
    for (auto _ : state) {
        const PlayRun run =
            EvaluatePlay(check.play, archive.draws, kShownBeforeTheFirstDraw, archive.drawCount, 0);
        wins = run.wins.size();
        benchmark::DoNotOptimize(run.balance);
    }
    state.counters["winning_draws"] = static_cast<double>(wins);
}

}  // namespace

BENCHMARK(BM_CountWheelHits)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_EvaluatePlay)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    RatioReporter reporter(RatioReporter::Clock::Processor);
    if (!RunOnRealArchive(argc, argv, reporter)) return 1;
    PrintTimeRatio(reporter, "euro_play_vs_count_hits", "BM_EvaluatePlay", "BM_CountWheelHits", kPlayTarget);
    return 0;
}
