/*
 * Pins the exact Italian text of amounts, counts and dates: amounts run through a table of named
 * rows, while counts and dates are checked directly, dates also for the texts that must be
 * refused.
 */
#include "reports/italian_text.h"

#include "row_name.h"

#include <gtest/gtest.h>

namespace {

using row_name::PrintTo;

struct AmountCase {
    const char* name;
    double value;
    // None drops only the stops between thousands; the decimal comma stays, so -14718.24 gives
    // -14718,24.
    Grouping grouping;
    const char* text;
};

class ItalianAmountCase : public testing::TestWithParam<AmountCase> {};

TEST_P(ItalianAmountCase, Text) {
    EXPECT_EQ(ItalianAmount(GetParam().value, GetParam().grouping), GetParam().text);
}

const AmountCase kAmountCases[] = {
    {"Zero", 0.0, Grouping::Thousands, "0,00"},
    {"SmallNegative", -1.86, Grouping::Thousands, "-1,86"},
    {"Hundreds", -812.0, Grouping::Thousands, "-812,00"},
    {"Thousands", 1234.5, Grouping::Thousands, "1.234,50"},
    {"NegativeMillions", -1234567.891, Grouping::Thousands, "-1.234.567,89"},
    {"ThousandsUngrouped", -14718.24, Grouping::None, "-14718,24"},
    // The report's rounding: 0.07 accumulated is not 0.07 exactly, yet both texts say 0,07.
    {"SameRoundingAsTheReport", 2.07 - 2.0, Grouping::None, "0,07"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItalianAmountCase, testing::ValuesIn(kAmountCases), RowName());

TEST(GroupedCount, FullStopsBetweenThousands) {
    EXPECT_EQ(GroupedCount(0), "0");
    EXPECT_EQ(GroupedCount(999), "999");
    EXPECT_EQ(GroupedCount(1234), "1.234");
    EXPECT_EQ(GroupedCount(7360), "7.360");
    // The minus takes no place in the grouping: seven digits split as 1, 234 and 567.
    EXPECT_EQ(GroupedCount(-1234567), "-1.234.567");
}

TEST(ReadDrawDate, HistoryDatesOnly) {
    const auto date = ReadDrawDate("2019/04/25");
    // Must be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(ItalianDate(*date), "25/04/2019");
    // Empty, unpadded month, dashes, month 13, day 0, a letter in the day, and the Italian order
    // that ItalianDate itself writes.
    for (const char* text :
         {"", "2019/4/25", "2019-04-25", "2019/13/01", "2019/04/00", "2019/04/2x", "25/04/2019"}) {
        EXPECT_FALSE(ReadDrawDate(text).has_value()) << text;
    }
}

}  // namespace
