// Opening "Grafico del saldo" for a ten-number bet from the first draw of the real archive (about
// 7,360 points), until its first frame is painted, against 150 ms.

#include "archive/history_reader.h"
#include "ui/balance_chart_window.h"

#include "bench_ratio.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::filesystem::path kEdition =
    std::filesystem::path(QUORVELA_SHARED_DATA_DIR) / "storico-ufficiale-2026-08-21.txt";
constexpr double kOpenFloorMs = 150.0;
constexpr int kFirstDraw = 1;

struct LoadedArchive {
    DrawArchive draws;
    int drawCount = 0;
};

const LoadedArchive& Archive() {
    static const LoadedArchive loaded = [] {
        LoadedArchive result;
        std::ifstream in(kEdition, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        result.drawCount = ParseHistory(result.draws, bytes);
        return result;
    }();
    return loaded;
}

void BM_OpenBalanceChartFromFirstDraw(benchmark::State& state) {
    const LoadedArchive& archive = Archive();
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
    if (!std::filesystem::exists(kEdition)) {
        std::fprintf(stderr, "missing %s\n", kEdition.string().c_str());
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
