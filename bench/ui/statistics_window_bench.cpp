// Opening the "Statistiche..." window over the main window on the real archive and choosing Tutte:
// the figures of the eleven wheels and Tutte counted, the tables filled and sorted, and the window's
// first frame painted with Tutte's pairs drawn. Then the same window with a stretch set: from
// "Dal concorso 1 del 2000" typed to Tutte's pairs counted over the stretch and painted. Each against
// 50 ms.

#include "stats/wheel_statistics.h"
#include "ui/program_folders.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/statistics_window.h"

#include "window_bench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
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

// The field of the stretch with that accessible name.
QLineEdit* StretchField(const QWidget& window, const QString& name) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->accessibleName() == name) return field;
    }
    return nullptr;
}

void BM_StretchOnTutte(benchmark::State& state) {
    QTemporaryDir home;
    QFile::copy(QString::fromUtf8(kRealArchive), QDir(home.path()).filePath(QStringLiteral("storico.txt")));
    CQuorvelaDlg dialog(PrepareProgramFolders(home.path()));
    dialog.Start();
    for (auto _ : state) {
        state.PauseTiming();
        dialog.DispatchSysCommand(ids::kStatisticsCommand);
        StatisticsWindow* window = dialog.Statistics();
        if (window != nullptr) window->WaitUntilIdle();
        QTableView* pairs = window != nullptr ? PairsTable(*window) : nullptr;
        QLineEdit* number =
            window != nullptr ? StretchField(*window, QStringLiteral("Dal concorso")) : nullptr;
        QLineEdit* year = window != nullptr ? StretchField(*window, QStringLiteral("Dal anno")) : nullptr;
        if (pairs == nullptr || number == nullptr || year == nullptr) {
            state.SkipWithError("the window did not open with its pairs and its stretch");
            break;
        }
        window->ChooseWheel(kTutte);
        window->findChild<QTabWidget*>()->setCurrentWidget(pairs);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        number->setText(QStringLiteral("1"));
        year->setText(QStringLiteral("2000"));
        // The count waits until typing pauses; waiting runs it at once.
        window->WaitUntilIdle();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());

        CloseUntimed(state, *window);
    }
}
BENCHMARK(BM_StretchOnTutte)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(
        argc, argv,
        {WindowRatio{"BM_OpenStatisticsWindowOnTutte", "statistics_window_ms_vs_50ms", kOpenFloorMs},
         WindowRatio{"BM_StretchOnTutte", "statistics_window_stretch_ms_vs_50ms", kOpenFloorMs}});
}
