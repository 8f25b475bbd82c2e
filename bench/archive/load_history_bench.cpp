// LoadHistory on the official archive against its floor: reading the same file into memory and
// counting its lines with memchr. Prints the time ratio and the archive's memory over its records.
#include "archive/history_reader.h"

#include "bench_ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Two benchmarks each set up their own folder with a copy of the edition before timing starts,
// then read that copy once per iteration. Times reach main through the RatioReporter, keyed by
// function name, while the memory ratio travels in g_memoryRatio, since the reporter keeps only
// times. The ratios can be printed only after the run, when both have been filled in.
const std::filesystem::path kEdition =
    std::filesystem::path(QUORVELA_SHARED_DATA_DIR) / "storico-ufficiale-2026-08-21.txt";
constexpr double kTimeTarget = 2.0;
constexpr double kMemoryTarget = 2.0;

class IgnoringSink : public MessageSink {
public:
    void ShowMessage(std::string_view) override {}
};

// A folder holding a copy of the edition as storico.txt, removed at the end of the run.
class HistoryFolder {
public:
    HistoryFolder() : m_path(std::filesystem::temp_directory_path() / "quorvela-bench-archive") {
        std::filesystem::create_directories(m_path);
        // Without overwrite_existing, a copy left by an interrupted run would make copy_file
        // throw.
        std::filesystem::copy_file(kEdition, m_path / "storico.txt",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~HistoryFolder() {
        // The error_code overload reports failure instead of throwing, and an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copied object would remove the folder while the other still reads from it.
    HistoryFolder(const HistoryFolder&) = delete;
    HistoryFolder& operator=(const HistoryFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The floor: the least any reader of the history does.
std::size_t ReadAndCountLines(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    // The buffer is left uninitialised, so the floor is not charged for zeroing bytes that the
    // read overwrites.
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    file.rdbuf()->sgetn(bytes.get(), static_cast<std::streamsize>(size));
    std::size_t lines = 0;
    const char* position = bytes.get();
    const char* const end = position + size;
    // When the last byte is a line feed, position reaches end, memchr searches zero bytes and
    // returns null. Text after the last line feed is not counted: "a\nb" gives 1.
    while (const auto* lineFeed = static_cast<const char*>(std::memchr(position, '\n', end - position))) {
        ++lines;
        position = lineFeed + 1;
    }
    return lines;
}

double g_memoryRatio = 0;

void BM_MemchrFloor(benchmark::State& state) {
    const HistoryFolder folder;
    const auto path = folder.path() / "storico.txt";
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndCountLines(path));
}

void BM_LoadHistory(benchmark::State& state) {
    const HistoryFolder folder;
    IgnoringSink sink;
    int count = 0;
    std::size_t capacity = 0;
    for (auto _ : state) {
        // A new archive per iteration makes every load start from empty, so its construction and
        // destruction are timed as well.
        DrawArchive archive;
        count = LoadHistory(archive, folder.path(), sink);
        capacity = archive.CapacityBytes();
        benchmark::DoNotOptimize(archive);
    }
    state.counters["draws"] = count;
    // Draws are numbered from 1, so record 0 is counted too: for 9 draws the divisor is 10
    // records, and a capacity of 20 records gives 2.0.
    g_memoryRatio = static_cast<double>(capacity) / (static_cast<double>(count + 1) * sizeof(DrawRecord));
}

}  // namespace

BENCHMARK(BM_MemchrFloor)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Checked before the run because copy_file in HistoryFolder throws when its source is missing.
    if (!std::filesystem::exists(kEdition)) {
        std::fprintf(stderr, "missing %s\n", kEdition.string().c_str());
        return 1;
    }
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintTimeRatio(reporter, "load_history_vs_memchr_floor", "BM_LoadHistory", "BM_MemchrFloor", kTimeTarget);
    PrintRatio("archive_memory_vs_records", g_memoryRatio, kMemoryTarget);
    return 0;
}
