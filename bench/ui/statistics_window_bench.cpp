// Opening the "Statistiche..." window over the main window on the real archive: the figures of the
// eleven wheels counted, both tables filled and sorted, and the window's first frame painted with
// both tables drawn. Against 50 ms.

#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/statistics_window.h"

#include "window_bench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kRealArchive = QUORVELA_SHARED_DATA_DIR "/storico-ufficiale-2026-08-21.txt";
constexpr double kOpenFloorMs = 50.0;

// The pairs table, found by its accessible name as a screen reader finds it.
QTableView* PairsTable(const QWidget& window) {
    for (QTableView* table : window.findChildren<QTableView*>()) {
        if (table->accessibleName() == QLatin1String("Ambi")) return table;
    }
    return nullptr;
}

void BM_OpenStatisticsWindow(benchmark::State& state) {
    QTemporaryDir home;
    QFile::copy(QString::fromUtf8(kRealArchive), QDir(home.path()).filePath(QStringLiteral("storico.txt")));
    CQuorvelaDlg dialog(PrepareProgramFolders(home.path()));
    dialog.Start();
    for (auto _ : state) {
        dialog.DispatchSysCommand(ids::kStatisticsCommand);
        StatisticsWindow* window = dialog.Statistics();
        QTableView* pairs = window == nullptr ? nullptr : PairsTable(*window);
        if (pairs == nullptr || pairs->model()->rowCount() != kPairCount) {
            state.SkipWithError("the window did not open with its pairs");
            break;
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
        benchmark::DoNotOptimize(pairs->grab());

        CloseUntimed(state, *window);
    }
}
BENCHMARK(BM_OpenStatisticsWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "BM_OpenStatisticsWindow", "statistics_window_ms_vs_50ms",
                               kOpenFloorMs);
}
