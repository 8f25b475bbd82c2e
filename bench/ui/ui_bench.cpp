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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    CQuorvelaDlg dialog(PrepareProgramFolders(home));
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

// Process starts with the real archive and with an empty history, taken in turns so that whatever
// else the machine does weighs on both alike; the medians are compared. The harness's fixed order
// (all of one kind, then all of the other) let a busy moment decide the result.
struct StartupTimes {
    double realMs = 0;
    double emptyMs = 0;
};

std::optional<StartupTimes> MeasureStartsInTurn() {
    constexpr int kRounds = 40;
    const Home real(true);
    const Home empty(false);
    std::vector<double> realMs;
    std::vector<double> emptyMs;
    const auto timeStart = [](const Home& home, std::vector<double>& times) {
        const auto begin = std::chrono::steady_clock::now();
        const bool started = StartProcess("/proc/self/exe", home.Path());
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        return started;
    };
    for (int round = 0; round < kRounds; ++round) {
        if (!timeStart(real, realMs) || !timeStart(empty, emptyMs)) return std::nullopt;
    }
    const auto median = [](std::vector<double>& times) {
        std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                         times.end());
        return times[times.size() / 2];
    };
    return StartupTimes{median(realMs), median(emptyMs)};
}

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
    CQuorvelaDlg dialog(PrepareProgramFolders(home.Path()));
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
    // The bet changes between clicks (3 in, then 4 in its place), so every click writes a new
    // report instead of finding the field already showing it.
    int swapIn = 4;
    int swapOut = 3;
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseClick(dialog.GetDlgItem(1100 + swapOut), Qt::LeftButton);
        QTest::mouseClick(dialog.GetDlgItem(1100 + swapIn), Qt::LeftButton);
        QCoreApplication::processEvents();
        std::swap(swapIn, swapOut);
        state.ResumeTiming();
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
    const std::optional<StartupTimes> startup = MeasureStartsInTurn();

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (startup) {
        std::printf(
            "start to first frame, median of 40 in turn: real archive %.1f ms, empty history %.1f ms\n",
            startup->realMs, startup->emptyMs);
        PrintRatio("startup_real_vs_empty_history", startup->realMs / startup->emptyMs, kStartupTarget);
    } else {
        std::printf("start to first frame: a child failed\n");
    }
    if (peakMb) PrintRatio("peak_memory_mb_vs_80mb", *peakMb / kMemoryFloorMb, 1);
    if (const double click = reporter.Seconds("BM_VinciteClickFromFirstDraw"); click > 0) {
        PrintRatio("vincite_click_ms_vs_100ms", click * 1e3 / kClickFloorMs, 1);
    }
    return 0;
}
