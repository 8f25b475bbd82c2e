// Opening "Le mie giocate" over the main window on the real archive, as the updater writes it, with a
// journal of 1,000 bets spread over the history (one to three numbers, on one wheel, two, or TT):
// the window opened, "Colpi" set to tutti, every bet priced over every draw after the one it was
// saved on, the table and the total filled, and the window's frame painted. Against 200 ms.

#include "ui/my_bets_window.h"
#include "ui/program_folders.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "updater/core/history_text.h"

#include "real_archive.h"
#include "window_bench.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr double kOpenFloorMs = 200.0;
constexpr int kBets = 1'000;
constexpr std::array<const char*, 4> kWheels = {"BA.", "NA.RO.", "TT.", "MI."};

std::string Journal(int drawCount) {
    std::string journal;
    for (int i = 0; i < kBets; ++i) {
        const int draw = 1 + i * (drawCount / kBets);
        std::string numbers;
        for (int k = 0; k <= i % 3; ++k) numbers += std::to_string(1 + (i * 7 + k * 31) % 90) + ".";
        journal += std::to_string(draw) + "\t" + numbers + "\t" +
                   kWheels[static_cast<std::size_t>(i) % kWheels.size()] + "\t\n";
    }
    return journal;
}

void BM_OpenMyBetsWindow(benchmark::State& state) {
    QTemporaryDir home;
    {
        std::ifstream in(kRealEdition, std::ios::binary);
        const std::string official{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::ofstream(QDir(home.path()).filePath(QStringLiteral("storico.txt")).toStdString(),
                      std::ios::binary)
            << ConvertOfficialText(official).history;
    }
    // The journal lives in the working folder beside a program that can write its own.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(home.path());
    CQuorvelaDlg dialog(PrepareProgramFolders(home.path()));
    dialog.Start();
    std::ofstream(dialog.JournalPath(), std::ios::binary) << Journal(dialog.DrawCount());
    std::size_t rows = 0;
    for (auto _ : state) {
        dialog.DispatchSysCommand(ids::kMyBetsCommand);
        MyBetsWindow* window = dialog.MyBets();
        window->ColpiField()->setText(QStringLiteral("tutti"));
        // The journal is priced in the background: the time runs until the window shows it.
        window->WaitUntilIdle();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
        rows = window->Bets().rows.size();
        if (rows != kBets || window->Settings().colpi != 0) {
            state.SkipWithError("not every bet was priced over every later draw");
            break;
        }
        CloseUntimed(state, *window);
    }
    state.counters["bets"] = static_cast<double>(rows);
    QDir::setCurrent(previous);
}
BENCHMARK(BM_OpenMyBetsWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "BM_OpenMyBetsWindow", "my_bets_window_ms_vs_200ms", kOpenFloorMs);
}
