#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

// How far a long piece of work has gone: `done` of `total` (0 when the total is not known) and what
// it is doing, in the program's Italian ("Verifica: 312.000 combinazioni su 658.008").
struct WorkProgress {
    std::int64_t done = 0;
    std::int64_t total = 0;
    std::string text;
};

// What the logic's long entry points are handed: a stop request, which their inner loops check, and a
// sink for their progress. The plain call, `LongWork{}`, never stops and reports nowhere, so the same
// functions serve a test, a benchmark and a window's background job alike. A stopped call returns
// early with whatever it had; the caller knows it stopped it and throws that away.
class LongWork {
public:
    using Sink = std::function<void(const WorkProgress&)>;

    LongWork() = default;
    LongWork(std::stop_token stop, Sink sink);

    // An atomic load: cheap enough for an inner loop.
    bool StopRequested() const noexcept { return stop_.stop_requested(); }

    // Whether a report is worth making now: at most one every 50 ms, so that a loop may ask on every
    // step and build its text only when this says so. False when nobody listens.
    bool ReportDue() const noexcept { return sink_ && ClockSaysDue(); }

    // Hands the progress to the sink, from whichever thread does the work.
    void Report(std::int64_t done, std::int64_t total, std::string text) const;

private:
    // Out of line, and asked only when someone listens: the plain call costs a test of the sink.
    bool ClockSaysDue() const noexcept;

    std::stop_token stop_;
    Sink sink_;
    // Shared so that copies of one LongWork keep one pace of reports.
    std::shared_ptr<std::atomic<std::int64_t>> nextReportNs_;
};
