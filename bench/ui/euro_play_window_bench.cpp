// Opening "Giocata in euro" over the main window on the real archive, as the updater writes it,
// with ten numbers on TT from the first draw and 1 euro on each of the five sorts: the window
// opened, the stakes typed, the play priced over every later draw, the summary and the table of
// winning draws filled, and the window's frame painted. Against 100 ms.

#include "play/payout.h"
#include "ui/euro_play_window.h"
#include "ui/program_folders.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/stake_form.h"
#include "updater/core/history_text.h"

#include "first_draw_dialog.h"
#include "window_bench.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

constexpr double kOpenFloorMs = 100.0;

void BM_OpenEuroPlayWindow(benchmark::State& state) {
    FirstDrawDialog start;
    CQuorvelaDlg& dialog = start.Dialog();
    if (!start.ShowsTheFirstDraw()) {
        state.SkipWithError("the first draw is not shown");
        return;
    }
    std::size_t wins = 0;
    for (auto _ : state) {
        dialog.DispatchSysCommand(ids::kEuroPlayCommand);
        EuroPlayWindow* window = dialog.EuroPlay();
        for (int sort = 1; sort <= kSortCount; ++sort)
            window->Stakes().Field(sort)->setText(QStringLiteral("1"));
        // The play is priced in the background: the measure ends when it is shown.
        window->WaitUntilIdle();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
        if (!window->HasResult()) {
            state.SkipWithError("the play was not priced");
            break;
        }
        wins = window->Run().wins.size();

        CloseUntimed(state, *window);
    }
    state.counters["winning_draws"] = static_cast<double>(wins);
}
BENCHMARK(BM_OpenEuroPlayWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "BM_OpenEuroPlayWindow", "euro_play_window_ms_vs_100ms",
                               kOpenFloorMs);
}
