// The main window's costs: start-up of the program to the first painted frame with the real
// archive against an empty history (each start a fresh process, as the user sees it), the peak
// memory of such a start, and a full "Vincite" click.

#include "dialogkit/message_box.h"
#include "ui/quorvela_dlg.h"

#include "bench_ratio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr const char* kChildFlag = "--start-child";
constexpr const char* kRealArchive = QUORVELA_SHARED_DATA_DIR "/storico-ufficiale-2026-08-21.txt";
constexpr double kStartupTarget = 1.1;
constexpr double kMemoryFloorMb = 80.0;
constexpr double kClickFloorMs = 100.0;
constexpr double kKilobytesPerMegabyte = 1024.0;
constexpr int kBetNumbers[] = {3, 11, 19, 27, 35, 43, 51, 62, 74, 88};

// A home folder holding storico.txt: the real archive, or an empty file.
struct Home {
    explicit Home(bool realArchive) {
        const QString history = QDir(folder.path()).filePath(QStringLiteral("storico.txt"));
        if (realArchive) {
            QFile::copy(QString::fromUtf8(kRealArchive), history);
        } else {
            QFile empty(history);
            static_cast<void>(empty.open(QIODevice::WriteOnly));
        }
    }
    QString Path() const { return folder.path(); }
    QTemporaryDir folder;
};

// Builds and starts the window, then renders its first whole frame.
void StartAndPaint(const QString& home) {
    CQuorvelaDlg dialog(home);
    dialog.Start();
    benchmark::DoNotOptimize(dialog.grab());
}

// One start of the program as the user sees it: a fresh process that loads Qt, builds the window
// over `home`, paints its first frame and ends. Returns false when the child failed.
bool StartProcess(const char* self, const QString& home) {
    const std::string folder = home.toStdString();
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        execl(self, self, kChildFlag, folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartupBenchmark(benchmark::State& state, bool realArchive) {
    const Home home(realArchive);
    for (auto _ : state) {
        if (!StartProcess("/proc/self/exe", home.Path())) state.SkipWithError("the child failed");
    }
}

void BM_StartupRealArchive(benchmark::State& state) { StartupBenchmark(state, true); }
BENCHMARK(BM_StartupRealArchive)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_StartupEmptyHistory(benchmark::State& state) { StartupBenchmark(state, false); }
BENCHMARK(BM_StartupEmptyHistory)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The window alone, in this process: the part of a start that the history can change.
void WindowStartBenchmark(benchmark::State& state, bool realArchive) {
    const Home home(realArchive);
    for (auto _ : state) StartAndPaint(home.Path());
}

void BM_WindowStartRealArchive(benchmark::State& state) { WindowStartBenchmark(state, true); }
BENCHMARK(BM_WindowStartRealArchive)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WindowStartEmptyHistory(benchmark::State& state) { WindowStartBenchmark(state, false); }
BENCHMARK(BM_WindowStartEmptyHistory)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "Vincite" from the first draw of the archive with a ten-number bet, until the report is shown.
void BM_VinciteClickFromFirstDraw(benchmark::State& state) {
    const Home home(true);
    const QTemporaryDir cwd;
    QDir::setCurrent(cwd.path());
    dk::RecordingMessageBoxes messages;
    CQuorvelaDlg dialog(home.Path());
    dialog.Start();
    const auto type = [&](int id, const QString& text) {
        QWidget* edit = dialog.GetDlgItem(id);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    };
    type(1064, QStringLiteral("1939"));
    type(1063, QStringLiteral("1"));
    QTest::mouseClick(dialog.GetDlgItem(1210), Qt::LeftButton);
    for (const int n : kBetNumbers) QTest::mouseClick(dialog.GetDlgItem(1100 + n), Qt::LeftButton);
    if (dialog.CurrentDraw() != 1) state.SkipWithError("the window is not on the first draw");
    for (auto _ : state) {
        QTest::mouseClick(dialog.GetDlgItem(1213), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_VinciteClickFromFirstDraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The child: starts the window over the given home, paints it and ends.
int RunStartChild(int argc, char** argv) {
    QApplication app(argc, argv);
    StartAndPaint(QString::fromLocal8Bit(argv[2]));
    return 0;
}

// Peak resident memory of a child process that starts the window with the real archive.
std::optional<double> PeakMemoryOfStartMb() {
    const Home home(true);
    if (!StartProcess("/proc/self/exe", home.Path())) return std::nullopt;
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && std::strcmp(argv[1], kChildFlag) == 0) return RunStartChild(argc, argv);

    // Measured before any other child runs, so that the peak is this start's.
    const std::optional<double> peakMb = PeakMemoryOfStartMb();

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    PrintTimeRatio(reporter, "startup_real_vs_empty_history", "BM_StartupRealArchive", "BM_StartupEmptyHistory",
                   kStartupTarget);
    if (peakMb) PrintRatio("peak_memory_mb_vs_80mb", *peakMb / kMemoryFloorMb, 1);
    if (const double click = reporter.Seconds("BM_VinciteClickFromFirstDraw"); click > 0) {
        PrintRatio("vincite_click_ms_vs_100ms", click * 1e3 / kClickFloorMs, 1);
    }
    return 0;
}
