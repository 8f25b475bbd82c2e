// Opening "Le mie giocate" over the main window on the real archive, as the updater writes it, with a
// journal of 1,000 bets spread over the history (one to three numbers, on one wheel, two, or TT),
// every other one with its own stakes, colpi tutti and a note beside it, the other half marked as
// played: the window opened, "Colpi" set to tutti, every bet priced over every draw after the one it
// was saved on, the table, the totals and the months of the played bets filled, and the window's
// frame painted. Against 200 ms.

#include "reports/my_bet_settings.h"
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

#include <algorithm>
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

// Every other bet its own 1 euro on estratto and 0,50 on the 1st estratto, every draw after its own;
// the rest played for real.
std::string Settings(const std::string& journal) {
    BetSettingsFile file;
    std::size_t start = 0;
    for (int line = 1; start < journal.size(); ++line) {
        const std::size_t end = journal.find('\n', start);
        BetSettings bet;
        bet.line = line;
        bet.digest = JournalLineDigest(std::string_view(journal).substr(start, end - start));
        if (line % 2 == 0) {
            bet.own = OwnPlay{{}, 0};
            bet.own->stakes[0] = 100;
            bet.own->stakes[5] = 50;
            bet.note = "ricevitoria";
        } else {
            bet.played = true;
        }
        file.Set(bet);
        start = end + 1;
    }
    return BetSettingsText(file);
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
    const std::string journal = Journal(dialog.DrawCount());
    std::ofstream(dialog.JournalPath(), std::ios::binary) << journal;
    std::ofstream(BetSettingsPathFor(dialog.JournalPath()), std::ios::binary) << Settings(journal);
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
        const auto own = std::count_if(window->Bets().rows.begin(), window->Bets().rows.end(),
                                       [](const MyBetRow& row) { return row.ownStakes; });
        if (rows != kBets || window->Settings().colpi != 0 || own != kBets / 2) {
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
