// Converting the operator's archive, every check included, against the program reading the
// converted history with LoadHistory: the updater should cost no more than a few program starts.
#include "archive/draw_archive.h"
#include "archive/history_reader.h"
#include "archive/message_sink.h"
#include "updater/core/history_text.h"

#include "bench_ratio.h"

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr double kTargetRatio = 3.0;
const std::filesystem::path kOfficialFile =
    std::filesystem::path(QUORVELA_SHARED_DATA_DIR) / "storico-ufficiale-2026-08-01.txt";

// The whole file, into room left uninitialised as the program's reader does.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::string_view View() const { return {data.get(), size}; }
};

FileBytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    FileBytes bytes{nullptr, static_cast<std::size_t>(std::filesystem::file_size(path))};
    bytes.data = std::make_unique_for_overwrite<char[]>(bytes.size);
    in.read(bytes.data.get(), static_cast<std::streamsize>(bytes.size));
    return bytes;
}

class SilentSink : public MessageSink {
public:
    void ShowMessage(std::string_view) override {}
};

std::filesystem::path HistoryFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "quorvela-updater-bench";
        std::filesystem::create_directories(path);
        std::ofstream(path / kHistoryFileName, std::ios::binary)
            << ConvertOfficialText(ReadFile(kOfficialFile).View()).history;
        return path;
    }();
    return folder;
}

// Reading the file is part of both sides: the program reads storico.txt, the updater the archive.
void BM_ConvertOfficialArchive(benchmark::State& state) {
    for (auto _ : state) {
        const ConvertedHistory converted = ConvertOfficialText(ReadFile(kOfficialFile).View());
        if (!converted.ok()) state.SkipWithError(converted.error.c_str());
        benchmark::DoNotOptimize(converted.history.data());
    }
}
BENCHMARK(BM_ConvertOfficialArchive)->Unit(benchmark::kMillisecond);

void BM_LoadHistory(benchmark::State& state) {
    const std::filesystem::path folder = HistoryFolder();
    SilentSink sink;
    for (auto _ : state) {
        DrawArchive archive;
        benchmark::DoNotOptimize(LoadHistory(archive, folder, sink));
    }
}
BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMillisecond);

void KeepFreedMemory() {
#if defined(__GLIBC__)
    constexpr int kLargeBytes = 512 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBytes);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::filesystem::exists(kOfficialFile)) {
        std::printf("skipped: %s is not present\n", kOfficialFile.string().c_str());
        return 0;
    }
    // Both sides allocate a few MiB per run. Freed memory stays with the process, so the loop times
    // the work instead of the page faults of memory handed back and taken again at every iteration,
    // which a single run of either program pays once (and which are slow under virtualisation).
    KeepFreedMemory();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTimeRatio(reporter, "convert_vs_load_history", "BM_ConvertOfficialArchive", "BM_LoadHistory",
                   kTargetRatio);
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "quorvela-updater-bench", ignored);
    benchmark::Shutdown();
    return 0;
}
