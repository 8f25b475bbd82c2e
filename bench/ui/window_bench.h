#pragma once

// What the benchmarks of a window share: closing the window they opened outside the measured time,
// and the body of their main.

#include "bench_ratio.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <initializer_list>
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

// A comparison a window's benchmark prints: the mean time of `function` over `floorMs`.
struct WindowRatio {
    std::string function;
    std::string_view ratio;
    double floorMs = 0;
};

// Runs the benchmarks offscreen (unless a platform is set) on wall time, then prints each comparison.
inline int RunWindowBenchmarks(int argc, char** argv, std::initializer_list<WindowRatio> ratios) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const WindowRatio& ratio : ratios) {
        if (const double seconds = reporter.Seconds(ratio.function); seconds > 0)
            PrintRatio(ratio.ratio, seconds * 1e3 / ratio.floorMs, 1);
    }
    return 0;
}

inline int RunWindowBenchmarks(int argc, char** argv, const std::string& function, std::string_view ratio,
                               double floorMs) {
    return RunWindowBenchmarks(argc, argv, {WindowRatio{function, ratio, floorMs}});
}
