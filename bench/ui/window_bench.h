#pragma once

// What the benchmarks of a window share: closing the window they opened outside the measured time,
// and the body of their main.

#include "bench_ratio.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

// Closes `window` and lets Qt delete it, the time it takes left out.
inline void CloseUntimed(benchmark::State& state, QWidget& window) {
    state.PauseTiming();
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// Runs the benchmarks offscreen (unless a platform is set) on wall time, then prints the mean time of
// `function` over `floorMs` as the comparison `ratio`.
inline int RunWindowBenchmarks(int argc, char** argv, const std::string& function, std::string_view ratio,
                               double floorMs) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const double seconds = reporter.Seconds(function); seconds > 0)
        PrintRatio(ratio, seconds * 1e3 / floorMs, 1);
    return 0;
}
