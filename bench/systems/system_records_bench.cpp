// Ten systems players ask for, each developed whole (the designs, the splits, the search and the
// proof) as "Sviluppa" does, against the two seconds a player waits: the median request is the ratio.
#include "systems/system_builder.h"

#include "bench_ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr double kTargetSeconds = 2.0;

struct RecordRequest {
    const char* name;
    int n;
    int k;
    Guarantee guarantee;
};

// Massas of 12 to 40 in columns of 3 to 6, ambo to terno, with as many numbers out as the sort and more.
constexpr std::array<RecordRequest, 10> kRequests = {{
    {"BM_Record40InCinquineAmbo2", 40, 5, {2, 2}},
    {"BM_Record20InTerzineAmbo3", 20, 3, {2, 3}},
    {"BM_Record20InCinquineAmbo4", 20, 5, {2, 4}},
    {"BM_Record30InSestineAmbo2", 30, 6, {2, 2}},
    {"BM_Record36InQuartineAmbo2", 36, 4, {2, 2}},
    {"BM_Record12InSestineTerno3", 12, 6, {3, 3}},
    {"BM_Record25InCinquineTerno3", 25, 5, {3, 3}},
    {"BM_Record16InCinquineTerno4", 16, 5, {3, 4}},
    {"BM_Record30InSestineTerno4", 30, 6, {3, 4}},
    {"BM_Record40InSestineTerno5", 40, 6, {3, 5}},
}};

SystemRequest RequestOf(const RecordRequest& record) {
    std::vector<int> massa(static_cast<std::size_t>(record.n));
    std::iota(massa.begin(), massa.end(), 1);
    return {std::move(massa), record.k, SystemKind::Reduced, record.guarantee};
}

void BM_Record(benchmark::State& state, const RecordRequest& record) {
    const SystemRequest request = RequestOf(record);
    for (auto _ : state) {
        const DevelopedSystem system = DevelopSystem(request);
        if (!system.verified) {
            state.SkipWithError("the system did not hold");
            return;
        }
        state.counters["columns"] = static_cast<double>(system.columns.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const RecordRequest& record : kRequests)
        benchmark::RegisterBenchmark(record.name, BM_Record, record)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<double> seconds;
    for (const RecordRequest& record : kRequests)
        if (const double measured = reporter.Seconds(record.name); measured > 0) seconds.push_back(measured);
    if (seconds.size() != kRequests.size()) return 0;
    std::sort(seconds.begin(), seconds.end());
    const double median = (seconds[seconds.size() / 2 - 1] + seconds[seconds.size() / 2]) / 2;
    PrintRatio("system_generate_records_ms_vs_2000ms", median / kTargetSeconds, 1.0);
    return 0;
}
