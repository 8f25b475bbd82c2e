// Opening "Grafico del saldo" for a ten-number bet from the first draw of the real archive (about
// 7,360 points), until its first frame is painted, against 150 ms.

#include "ui/balance_chart_window.h"

#include "bench_ratio.h"
#include "real_archive.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr double kOpenFloorMs = 150.0;
constexpr int kFirstDraw = 1;

void BM_OpenBalanceChartFromFirstDraw(benchmark::State& state) {
    const LoadedArchive& archive = RealArchive();
    const QString bet = QStringLiteral("3.11.19.27.35.43.51.62.74.88.");
    std::size_t points = 0;
    for (auto _ : state) {
        BalanceChartWindow window(archive.draws, kFirstDraw, archive.drawCount, bet, QString());
        window.show();
        benchmark::DoNotOptimize(window.grab());
        points = window.Figures().points.size();
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_OpenBalanceChartFromFirstDraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!std::filesystem::exists(kRealEdition)) {
        std::fprintf(stderr, "missing %s\n", kRealEdition.string().c_str());
        return 1;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const double open = reporter.Seconds("BM_OpenBalanceChartFromFirstDraw"); open > 0) {
        PrintRatio("balance_chart_ms_vs_150ms", open * 1e3 / kOpenFloorMs, 1);
    }
    return 0;
}
