// Two running copies of the program saving at the same time.
#include "bets/journal.h"

#include "concurrent_writers.h"
#include "journal_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AppendBetConcurrency, TwoProcessesNeverInterleaveTheirLines) {
    constexpr int kLinesEach = 1000;
    constexpr int kWriters = 2;
    RecallDesk desk;
    ASSERT_TRUE(RunWriterProcesses(desk.journal, kWriters, kLinesEach));

    const std::string bytes = ReadBytes(desk.journal);
    std::vector<int> next(kWriters + 1, 0);
    std::size_t start = 0;
    int lines = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "unfinished last line";
        const std::string line = bytes.substr(start, end + 1 - start);
        const int writer = line[0] - '0';
        ASSERT_TRUE(writer >= 1 && writer <= kWriters) << line;
        // Each writer's lines come whole and in its own order.
        ASSERT_EQ(line, std::to_string(writer) + '\t' + WriterNumbers(next[writer]) + '\t' + kWriterWheels +
                            '\t' + std::string(kTextLineEnd));
        ++next[writer];
        ++lines;
        start = end + 1;
    }
    EXPECT_EQ(lines, kWriters * kLinesEach);
    EXPECT_EQ(next[1], kLinesEach);
    EXPECT_EQ(next[2], kLinesEach);
}

}  // namespace
