/*
 * Checks which texts ReadDrawDate takes as a calendar date, written with slashes and either the
 * day or the year first. A table of single texts covers the edge cases, and each row becomes a
 * test with its own name. A sweep over two whole years then builds texts from known dates and
 * reads them back, with DaysInMonth deciding which of them must read.
 */
#include "archive/draw_date.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

using row_name::PrintTo;

struct DateCase {
    const char* name;
    std::string text;
    // Year, month and day in that order, whichever form the text has; nullopt means that the text
    // must be refused.
    std::optional<CalendarDate> expected;
};

class ReadDrawDateCase : public testing::TestWithParam<DateCase> {};

TEST_P(ReadDrawDateCase, Reads) { EXPECT_EQ(ReadDrawDate(GetParam().text), GetParam().expected); }

const DateCase kDateCases[] = {
    {"HistoryFormAsTheUpdaterWritesIt", "25/04/2019", CalendarDate{2019, 4, 25}},
    {"OfficialFormYearFirst", "2019/04/25", CalendarDate{2019, 4, 25}},
    {"LastDayOfAYear", "31/12/1999", CalendarDate{1999, 12, 31}},
    {"FirstDayOfTheFirstYear", "0001/01/01", CalendarDate{1, 1, 1}},
    {"LeapDay", "29/02/2020", CalendarDate{2020, 2, 29}},
    {"LeapDayOfACenturyDividedBy400", "2000/02/29", CalendarDate{2000, 2, 29}},
    {"NoLeapDayInAPlainYear", "29/02/2019", std::nullopt},
    {"NoLeapDayInACentury", "1900/02/29", std::nullopt},
    {"ThirtiethOfFebruary", "30/02/2019", std::nullopt},
    {"ThirtyFirstOfApril", "31/04/2019", std::nullopt},
    {"ThirtyFirstOfMayIsReal", "2019/05/31", CalendarDate{2019, 5, 31}},
    {"DayZero", "00/04/2019", std::nullopt},
    {"MonthZero", "2019/00/10", std::nullopt},
    {"MonthThirteen", "10/13/2019", std::nullopt},
    {"YearZero", "01/01/0000", std::nullopt},
    {"YearZeroYearFirst", "0000/01/01", std::nullopt},
    {"Empty", "", std::nullopt},
    {"ShortMonth", "2019/4/25", std::nullopt},
    {"Dashes", "2019-04-25", std::nullopt},
    {"LetterInTheDay", "2019/04/2x", std::nullopt},
    {"SignInTheDay", "+5/04/2019", std::nullopt},
    {"BlankInTheYear", "25/04/ 019", std::nullopt},
    {"TrailingBlank", "25/04/2019 ", std::nullopt},
    {"TwoDigitYear", "25/04/19", std::nullopt},
    {"SlashesOfBothForms", "12/4//7/89", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, ReadDrawDateCase, testing::ValuesIn(kDateCases), RowName());

// Every day of a leap and of a plain year reads, in both forms, and the day after the last of each
// month does not.
TEST(ReadDrawDate, EveryDayOfTwoYearsInBothForms) {
    for (const int year : {2019, 2020}) {
        int days = 0;
        for (int month = 1; month <= 12; ++month) {
            const auto text = [&](int day, bool yearFirst) {
                // Both forms take ten characters and a closing zero, so 16 bytes hold any text
                // built here.
                char out[16];
                if (yearFirst) {
                    std::snprintf(out, sizeof out, "%04d/%02d/%02d", year, month, day);
                } else {
                    std::snprintf(out, sizeof out, "%02d/%02d/%04d", day, month, year);
                }
                return std::string(out);
            };
            // Going up to 32 gives even a month of 31 days one day past its end; in April both 31
            // and 32 must be refused.
            for (int day = 1; day <= 32; ++day) {
                for (const bool yearFirst : {true, false}) {
                    const auto read = ReadDrawDate(text(day, yearFirst));
                    if (day <= DaysInMonth(year, month)) {
                        EXPECT_EQ(read, (CalendarDate{year, month, day})) << text(day, yearFirst);
                    } else {
                        EXPECT_FALSE(read.has_value()) << text(day, yearFirst);
                    }
                }
            }
            days += DaysInMonth(year, month);
        }
        // DaysInMonth also picks the branch above, so a wrong month length could go unnoticed if
        // the reader shared it. The sum for the year is a check that does not depend on the
        // reader.
        EXPECT_EQ(days, year == 2020 ? 366 : 365);
    }
}

}  // namespace
