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

// A hand edit left the last line without its line end: the first save of either writer puts one
// before its line, and no line of either joins the player's.
TEST(AppendBetConcurrency, TwoProcessesAfterALineWithoutLineEnd) {
    constexpr int kLinesEach = 200;
    constexpr int kWriters = 2;
    RecallDesk desk;
    WriteBytes(desk.journal, "12\t1.2.\tBA.\t");
    ASSERT_TRUE(RunWriterProcesses(desk.journal, kWriters, kLinesEach));

    const std::string bytes = ReadBytes(desk.journal);
    JournalLines lines(bytes);
    JournalLine line;
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line.draw, "12");
    EXPECT_EQ(line.wheels, "BA.");
    std::vector<int> next(kWriters + 1, 0);
    while (lines.Next(line)) {
        ASSERT_EQ(line.fault, JournalLineFault::None) << "line " << line.number;
        const int writer = line.drawIndex;
        ASSERT_TRUE(writer >= 1 && writer <= kWriters) << "line " << line.number;
        EXPECT_EQ(line.numbers, WriterNumbers(next[writer]));
        ++next[writer];
    }
    EXPECT_EQ(next[1], kLinesEach);
    EXPECT_EQ(next[2], kLinesEach);
}

}  // namespace
