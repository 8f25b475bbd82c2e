#pragma once

// What every benchmark binary shares: the harness's own table, the mean time per iteration of each
// benchmark kept by its function name, and the comparison lines "ratio <name> <value> target <t>"
// that scripts/bench gathers.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Processor time suits work that is all in memory while other jobs share the machine; wall time
    // suits whatever waits on files or other processes.
    enum class Clock { Wall, Processor };

    // No colours: the table is read from logs as often as from a terminal.
    explicit RatioReporter(Clock clock = Clock::Wall) : ConsoleReporter(OO_Tabular), m_clock(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double time = m_clock == Clock::Wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            m_seconds[run.run_name.function_name] = time / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    // Mean seconds per iteration of the benchmark registered under that function name; 0 when it
    // did not run.
    double Seconds(const std::string& functionName) const {
        const auto found = m_seconds.find(functionName);
        return found == m_seconds.end() ? 0.0 : found->second;
    }

private:
    Clock m_clock;
    std::map<std::string, double> m_seconds;
};

inline void PrintRatio(std::string_view name, double value, double target) {
    std::printf("ratio %.*s %.3f target %g\n", static_cast<int>(name.size()), name.data(), value, target);
}

// The ratio of two measured times, printed only when both ran.
inline void PrintTimeRatio(const RatioReporter& reporter, std::string_view name, const std::string& measured,
                           const std::string& floor, double target) {
    const double floorSeconds = reporter.Seconds(floor);
    const double measuredSeconds = reporter.Seconds(measured);
    if (floorSeconds > 0 && measuredSeconds > 0) PrintRatio(name, measuredSeconds / floorSeconds, target);
}
