#include "archive/draw_archive.h"
#include "archive/history_reader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string CorpusBytes(const char* target, const char* seed) {
    const std::filesystem::path path = std::filesystem::path(QUORVELA_FUZZ_CORPUS_DIR) / target / seed;
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "missing " << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Nine thousand draws of nothing but 1 2 3 4 5 on Bari: a cinquina every draw, whose billions of
// euros net the methods' resa must still give exactly. The target aborts on any figure that does not
// agree, so running it whole is the check.
TEST(HistoryFuzzTarget, TakesTheNineThousandCinquineWhole) {
    const std::string history = CorpusBytes("fuzz_history_reader", "cinquine_9000_draws.txt");
    DrawArchive archive;
    ASSERT_EQ(ParseHistory(archive, history), 9000);
    EXPECT_EQ(archive[9000].numbers.front(), (std::array<std::int32_t, kNumbersPerWheel>{1, 2, 3, 4, 5}));
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(history.data()), history.size()),
              0);
}

}  // namespace
