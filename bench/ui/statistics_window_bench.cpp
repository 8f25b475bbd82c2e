// Opening the "Statistiche..." window over the main window on the real archive and choosing Tutte:
// the figures of the eleven wheels and Tutte counted, the tables filled and sorted, and the window's
// first frame painted with Tutte's pairs drawn. Against 50 ms.

#include "stats/wheel_statistics.h"
#include "ui/program_folders.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/statistics_window.h"

#include "window_bench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kRealArchive = QUORVELA_SHARED_DATA_DIR "/storico-ufficiale-2026-08-21.txt";
constexpr double kOpenFloorMs = 50.0;

// The pairs' table, found by its name as a screen reader finds it.
QTableView* PairsTable(const QWidget& window) {
    for (QTableView* view : window.findChildren<QTableView*>()) {
        if (view->accessibleName() == QLatin1String("Ambi")) return view;
    }
    return nullptr;
}

void BM_OpenStatisticsWindowOnTutte(benchmark::State& state) {
    QTemporaryDir home;
    QFile::copy(QString::fromUtf8(kRealArchive), QDir(home.path()).filePath(QStringLiteral("storico.txt")));
    CQuorvelaDlg dialog(PrepareProgramFolders(home.path()));
    dialog.Start();
    for (auto _ : state) {
        dialog.DispatchSysCommand(ids::kStatisticsCommand);
        StatisticsWindow* window = dialog.Statistics();
        // The figures are counted in the background: the measure ends when they are shown.
        if (window != nullptr) window->WaitUntilIdle();
        QTableView* pairs = window != nullptr ? PairsTable(*window) : nullptr;
        if (pairs == nullptr || pairs->model()->rowCount() != kPairCount) {
            state.SkipWithError("the window did not open with its pairs");
            break;
        }
        window->ChooseWheel(kTutte);
        window->findChild<QTabWidget*>()->setCurrentWidget(pairs);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());

        CloseUntimed(state, *window);
    }
}
BENCHMARK(BM_OpenStatisticsWindowOnTutte)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "BM_OpenStatisticsWindowOnTutte", "statistics_window_ms_vs_50ms",
                               kOpenFloorMs);
}
