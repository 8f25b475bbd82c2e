#include "history_input.h"

#include "archive/draw_archive.h"
#include "archive/history_reader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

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
// agree, so running it whole, once for each reading its first byte can pick, is the check.
TEST(HistoryFuzzTarget, TakesTheNineThousandCinquineWhole) {
    const std::string seed = CorpusBytes("fuzz_history_reader", "cinquine_9000_draws.txt");
    ASSERT_FALSE(seed.empty());
    const std::string_view history = std::string_view(seed).substr(1);
    DrawArchive archive;
    ASSERT_EQ(ParseHistory(archive, history), 9000);
    EXPECT_EQ(archive[9000].numbers.front(), (std::array<std::int32_t, kNumbersPerWheel>{1, 2, 3, 4, 5}));
    for (int consumer = 0; consumer < kHistoryConsumerCount; ++consumer) {
        for (int variant = 0; variant < kHistoryVariants[static_cast<std::size_t>(consumer)]; ++variant) {
            SCOPED_TRACE(testing::Message() << "consumer " << consumer << ", variant " << variant);
            const std::string input =
                static_cast<char>(consumer + kHistoryConsumerCount * variant) + std::string(history);
            EXPECT_EQ(
                LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
        }
    }
}

}  // namespace
