#pragma once

// The newer edition of the official archive, read once per benchmark binary.

#include "archive/history_reader.h"

#include "bench_ratio.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline const std::filesystem::path kRealEdition =
    std::filesystem::path(QUORVELA_SHARED_DATA_DIR) / "storico-ufficiale-2026-08-21.txt";

struct LoadedArchive {
    DrawArchive draws;
    int drawCount = 0;
};

inline const LoadedArchive& RealArchive() {
    static const LoadedArchive loaded = [] {
        LoadedArchive result;
        std::ifstream in(kRealEdition, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        result.drawCount = ParseHistory(result.draws, bytes);
        return result;
    }();
    return loaded;
}

// The floor that the counting benchmarks compare with: every number of every draw read once.
inline std::int64_t SumEveryNumber(const LoadedArchive& archive) {
    std::int64_t sum = 0;
    for (int draw = 1; draw <= archive.drawCount; ++draw) {
        for (const auto& wheel : archive.draws[draw].numbers) {
            for (const std::int32_t number : wheel) sum += number;
        }
    }
    return sum;
}

// What a benchmark binary on the archive does before its comparisons: runs the benchmarks that its
// command line selects, on processor time since the work is all in memory and other jobs may share
// the machine. False, after saying why, when the archive is missing.
inline bool RunOnRealArchive(int& argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (!std::filesystem::exists(kRealEdition)) {
        std::fprintf(stderr, "missing %s\n", kRealEdition.string().c_str());
        return false;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}
