// Opening "Giocata in euro" over the main window on the real archive, as the updater writes it,
// with ten numbers on TT from the first draw and 1 euro on each of the five sorts: the window
// opened, the stakes typed, the play priced over every later draw, the summary and the table of
// winning draws filled, and the window's frame painted. Against 100 ms.

#include "play/payout.h"
#include "ui/euro_play_window.h"
#include "ui/program_folders.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "updater/core/history_text.h"

#include "real_archive.h"
#include "window_bench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

namespace {

constexpr double kOpenFloorMs = 100.0;
constexpr std::array<int, 10> kTenNumbers = {3, 14, 25, 36, 47, 58, 69, 72, 81, 90};
constexpr int kTutteToggle = ids::kFirstWheelToggle + 11;

void BM_OpenEuroPlayWindow(benchmark::State& state) {
    QTemporaryDir home;
    {
        std::ifstream in(kRealEdition, std::ios::binary);
        const std::string official{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::ofstream(QDir(home.path()).filePath(QStringLiteral("storico.txt")).toStdString(),
                      std::ios::binary)
            << ConvertOfficialText(official).history;
    }
    CQuorvelaDlg dialog(PrepareProgramFolders(home.path()));
    dialog.Start();
    // The first draw of the archive is shown: the year's field and the step that reaches its first
    // draw from the second.
    qobject_cast<QLineEdit*>(dialog.GetDlgItem(ids::kYear))->setText(QStringLiteral("1939"));
    qobject_cast<QLineEdit*>(dialog.GetDlgItem(ids::kDrawOfYear))->setText(QStringLiteral("2"));
    dialog.DispatchCommand(ids::kPrevDraw);
    for (const int number : kTenNumbers) dialog.DispatchCommand(ids::kFirstToggle + number - 1);
    dialog.DispatchCommand(kTutteToggle);
    if (dialog.CurrentDraw() != 1) {
        state.SkipWithError("the first draw is not shown");
        return;
    }
    std::size_t wins = 0;
    for (auto _ : state) {
        dialog.DispatchSysCommand(ids::kEuroPlayCommand);
        EuroPlayWindow* window = dialog.EuroPlay();
        for (int sort = 1; sort <= kSortCount; ++sort) window->StakeField(sort)->setText(QStringLiteral("1"));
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
