#pragma once

// The newer edition of the official archive, read once per benchmark binary.

#include "archive/history_reader.h"

#include <cstdint>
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
