// "Grafico del saldo..." over the main window on the real archive, as the updater writes it, with
// ten numbers on TT from the first draw and the window's own stake: the play priced over every
// later draw and its chart of about 7,360 points laid out and painted. Against 150 ms.

#include "ui/euro_play_window.h"
#include "ui/saldo_chart_view.h"

#include "first_draw_dialog.h"
#include "window_bench.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kOpenFloorMs = 150.0;

void BM_OpenSaldoChartFromFirstDraw(benchmark::State& state) {
    FirstDrawDialog start;
    if (!start.ShowsTheFirstDraw()) {
        state.SkipWithError("the first draw is not shown");
        return;
    }
    std::size_t points = 0;
    for (auto _ : state) {
        start.Dialog().DispatchSysCommand(ids::kBalanceChartCommand);
        EuroPlayWindow* window = start.Dialog().EuroPlay();
        // The play is priced in the background: the measure ends when its chart is shown.
        window->WaitUntilIdle();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
        points = window->Chart()->Points().size();
        if (points == 0) {
            state.SkipWithError("the chart is empty");
            break;
        }
        CloseUntimed(state, *window);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_OpenSaldoChartFromFirstDraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "BM_OpenSaldoChartFromFirstDraw", "saldo_chart_ms_vs_150ms",
                               kOpenFloorMs);
}
