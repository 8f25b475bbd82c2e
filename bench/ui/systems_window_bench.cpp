// "Sistemi..." over the main window on the real archive as the updater writes it, the first draw
// shown:
// - while "Sviluppa" of 40 numbers in decine, "cinquina se escono 5" runs, the longest gap between
//   two ticks of a timer that asks every 10 ms, against 50 ms;
// - from "Annulla" on that development to the window idle with what it showed before, against 100 ms;
// - a stake change on the integral of 19 numbers in columns of 9 (92,378 columns), repriced and
//   shown once typing pauses (the pause itself left out), against 50 ms.

#include "dialogkit/named_control.h"
#include "ui/background_job.h"
#include "ui/resources/control_ids.h"
#include "ui/stake_form.h"
#include "ui/systems_window.h"

#include "first_draw_dialog.h"
#include "window_bench.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr double kLatencyFloorMs = 50.0;
constexpr double kCancelFloorMs = 100.0;
constexpr double kStakeFloorMs = 50.0;
constexpr int kTickMs = 10;
// Long enough to see the development's stages go by, well short of its end.
constexpr int kWatchMs = 3000;
constexpr int kBeforeAnnullaMs = 500;
constexpr int kAmbo = 2;

struct Fields {
    int numbers = 0;
    int k = 0;
    bool reduced = false;
    int sortIndex = 0;  // ambo, terno, quaterna, cinquina
    int drawn = 0;
};

constexpr Fields kLongDevelopment{40, 10, true, 3, 5};
constexpr Fields kLargeIntegral{19, 9, false, 0, 2};

QString Massa(int numbers) {
    QString text;
    for (int number = 1; number <= numbers; ++number) text += QString::number(number) + QLatin1Char('.');
    return text;
}

SystemsWindow& OpenSystems(CQuorvelaDlg& dialog) {
    dialog.DispatchSysCommand(ids::kSystemsCommand);
    return *dialog.Systems();
}

void Fill(SystemsWindow& window, const Fields& fields) {
    dk::Named<QLineEdit>(window, "Massa")->setText(Massa(fields.numbers));
    dk::Named<QSpinBox>(window, "Colonne di")->setValue(fields.k);
    dk::Named<QComboBox>(window, "Tipo")->setCurrentIndex(fields.reduced ? 1 : 0);
    dk::Named<QComboBox>(window, "Garanzia")->setCurrentIndex(fields.sortIndex);
    dk::Named<QSpinBox>(window, "Se escono")->setValue(fields.drawn);
}

// Lets the event loop run for `ms`.
void RunEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window shown, and its progress row once, so that what is measured is the window at work, not
// the first painting of its parts.
SystemsWindow& WarmedUp(CQuorvelaDlg& dialog) {
    SystemsWindow& window = OpenSystems(dialog);
    window.show();
    Fill(window, kLongDevelopment);
    window.Develop();
    RunEvents(kBeforeAnnullaMs);
    window.Job().Cancel();
    return window;
}

void BM_LongestGapDuringSviluppa(benchmark::State& state) {
    FirstDrawDialog start;
    SystemsWindow& window = WarmedUp(start.Dialog());
    for (auto _ : state) {
        Fill(window, kLongDevelopment);
        window.Develop();
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        QTimer tick;
        tick.setInterval(kTickMs);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        tick.start();
        RunEvents(kWatchMs);
        tick.stop();
        if (!window.Job().Running()) {
            state.SkipWithError("the development ended before the watch did");
            break;
        }
        state.SetIterationTime(static_cast<double>(longest) / 1e9);
        window.Job().Cancel();
    }
}
BENCHMARK(BM_LongestGapDuringSviluppa)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_Annulla(benchmark::State& state) {
    FirstDrawDialog start;
    SystemsWindow& window = WarmedUp(start.Dialog());
    for (auto _ : state) {
        Fill(window, kLongDevelopment);
        const QString before = window.MessageText();
        window.Develop();
        RunEvents(kBeforeAnnullaMs);
        if (!window.Job().Running()) {
            state.SkipWithError("the development ended before Annulla");
            break;
        }
        const auto pressed = std::chrono::steady_clock::now();
        window.Job().Cancel();
        QCoreApplication::processEvents();
        const auto idle = std::chrono::steady_clock::now();
        if (window.Job().Running() || window.MessageText() != before || !window.System().columns.empty()) {
            state.SkipWithError("the window did not come back as it was");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(idle - pressed).count());
    }
}
BENCHMARK(BM_Annulla)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_StakeEdit(benchmark::State& state) {
    FirstDrawDialog start;
    SystemsWindow& window = OpenSystems(start.Dialog());
    window.show();
    Fill(window, kLargeIntegral);
    window.Develop();
    window.WaitUntilIdle();
    if (window.System().columns.size() != 92'378) {
        state.SkipWithError("the integral was not developed");
        return;
    }
    bool half = false;
    for (auto _ : state) {
        half = !half;
        window.Stakes().Field(kAmbo)->setText(half ? QStringLiteral("2,50") : QStringLiteral("1,00"));
        window.WaitUntilIdle();
        QCoreApplication::processEvents();
        const QString cost = half ? QStringLiteral("Costo per colpo: 230.945,00")
                                  : QStringLiteral("Costo per colpo: 92.378,00");
        if (!window.GuaranteeText().startsWith(cost)) {
            state.SkipWithError("the stake was not priced");
            break;
        }
    }
}
BENCHMARK(BM_StakeEdit)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(
        argc, argv,
        {{"BM_LongestGapDuringSviluppa", "window_latency_during_job_ms_vs_50ms", kLatencyFloorMs},
         {"BM_Annulla", "cancel_ms_vs_100ms", kCancelFloorMs},
         {"BM_StakeEdit", "stake_edit_ms_vs_50ms", kStakeFloorMs}});
}
