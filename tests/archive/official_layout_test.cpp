#include "archive/history_reader.h"

#include "shared_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A TAB after a line's text changes nothing that the reader stores, except when the text ends in
// the code field (exactly one TAB), whose empty field it would then cut. Only lines that start with
// a digit get one, so that empty lines stay empty.
bool TakesTrailingTab(std::string_view line) {
    const std::string_view text = line.substr(0, line.find('\0'));
    return !text.empty() && text[0] >= '0' && text[0] <= '9' &&
           std::count(text.begin(), text.end(), '\t') != 1;
}

// The same history with a TAB after the text of lines: the archive must not change, but such lines
// no longer have the official layout, which the reader reads by position, and go the general way.
std::string WithTrailingTabs(std::string_view history) {
    std::string result;
    std::size_t start = 0;
    while (start < history.size()) {
        std::size_t end = history.find('\n', start);
        const bool lineFeed = end != std::string_view::npos;
        if (!lineFeed) end = history.size();
        std::size_t textEnd = end;
        if (lineFeed && textEnd > start && history[textEnd - 1] == '\r') --textEnd;
        result.append(history.substr(start, textEnd - start));
        if (TakesTrailingTab(history.substr(start, textEnd - start))) result += '\t';
        result.append(history.substr(textEnd, end - textEnd));
        if (lineFeed) result += '\n';
        start = end + 1;
    }
    return result;
}

void ExpectSameArchive(std::string_view history) {
    DrawArchive byPosition;
    DrawArchive bySplitting;
    const int count = ParseHistory(byPosition, history);
    ASSERT_EQ(ParseHistory(bySplitting, WithTrailingTabs(history)), count);
    for (int slot = 0; slot <= count; ++slot)
        ASSERT_EQ(byPosition[slot], bySplitting[slot]) << "slot " << slot;
}

TEST(OfficialLayout, ReadsLikeTheGeneralSplitting) {
    const std::string history =
        "2023/01/02\tBA\t1\t2\t3\t4\t5\n"
        "2023/01/02\tCA\t10\t9\t80\t7\t90\n"
        "2023/01/02\tRN\t11\t2\t33\t4\t55\r\n"
        "2023/01/02\tRM\t01\t02\t3\t04\t5\n"
        "2023/01/03\tNA\t1\t22\t3\t44\t5\n"     // a stray line under its own date
        "21/01/2023\tBA\t88\t77\t66\t55\t44\n"  // another date layout
        "21/01/2023\tba\t8\t7\t6\t5\t4\n"       // a code that selects no wheel
        "21/01/202\tFI\t8\t7\t6\t5\t4\n"        // a short date keeps the year left before
        "21/01/2023\tFI\t8\t7\t6\t5\t4\t\n"     // a trailing TAB already
        "21/01/2023\tFI\t123\t7\t6\t5\t4\n"     // a long number
        "21/01/2023\tGE\t\t7\t6\t5\t4\n"        // an empty number
        "21/01/2023\tGE\t7\t6\t5\t4\n"          // a number missing
        "21/01/2023\t\t1\t2\t3\t4\t5\n"         // an empty code
        "21/01\r2023\tVE\t1\t2\t3\t4\t5\n"      // a carriage return inside the date
        "21/01/2023\tMI\t1\t2\t3\t4\t5\r\r\n"   // a carriage return that is part of the line
        "2024/12/30\t\n"                        // an empty code field at the end keeps the code
        "2024/12/31\tBA\t1\t2\t3\t4\t5\n"
        "2024/12/31\tTO\t9\t8\t7\t6\t5\n"
        "2024/12/31\tPA\t9\t8\t7\t6\t5\n"
        "2024/12/31\tPA\t9\t8\t7\t6\t5";
    ExpectSameArchive(history);
}

TEST(OfficialLayout, OfficialArchiveReadsLikeTheGeneralSplitting) {
    QUORVELA_REQUIRE_SHARED_DATA();
    std::ifstream file(SharedDataFile(kEditionAugust21), std::ios::binary);
    ASSERT_TRUE(file);
    const std::string history{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ExpectSameArchive(history);
}

}  // namespace
