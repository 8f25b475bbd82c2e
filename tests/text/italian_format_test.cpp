/*
 * Pins down the Italian form of money, counts, nouns after a count, percentages, tenths and dates,
 * along with the rounding of ratios to parts per million. Most checks are tables: each row becomes
 * one test instance, which makes a single call and compares the result with the row's expected
 * value. Tenths and dates are checked by plain tests. The tables share the two ends of the 64-bit
 * range, where a sign change or a multiplication could overflow.
 */
#include "text/italian_format.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using row_name::PrintTo;

struct MoneyCase {
    const char* name;
    // Hundredths of a unit, so 123450 reads 1.234,50 when grouped.
    std::int64_t cents;
    Grouping grouping;
    const char* text;
};

class ItalianMoneyCase : public testing::TestWithParam<MoneyCase> {};

TEST_P(ItalianMoneyCase, Text) {
    EXPECT_EQ(ItalianMoney(GetParam().cents, GetParam().grouping), GetParam().text);
}

// The lowest value has no positive counterpart in 64 bits, so text for it cannot be made by simply
// negating it and printing the digits.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

// The sign must come from the amount and not from its whole part: -7 / 100 is 0 in integer
// division, yet the text is "-0,07". Grouping changes only the points between thousands; the comma
// and two decimals stay in both forms.
const MoneyCase kMoneyCases[] = {
    {"Zero", 0, Grouping::Thousands, "0,00"},
    {"OneCent", 1, Grouping::Thousands, "0,01"},
    {"TenCents", 10, Grouping::Thousands, "0,10"},
    {"LessThanAUnitBelowZero", -7, Grouping::Thousands, "-0,07"},
    {"SmallNegative", -186, Grouping::Thousands, "-1,86"},
    {"Hundreds", -81200, Grouping::Thousands, "-812,00"},
    {"JustUnderAThousand", 99999, Grouping::Thousands, "999,99"},
    {"Thousands", 123450, Grouping::Thousands, "1.234,50"},
    {"NegativeMillions", -123456789, Grouping::Thousands, "-1.234.567,89"},
    {"ThousandsUngrouped", -1471824, Grouping::None, "-14718,24"},
    {"MillionsUngrouped", 123456789, Grouping::None, "1234567,89"},
    {"HighestCents", kHighest, Grouping::Thousands, "92.233.720.368.547.758,07"},
    {"LowestCentsHasASizeToo", kLowest, Grouping::None, "-92233720368547758,08"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItalianMoneyCase, testing::ValuesIn(kMoneyCases), RowName());

struct CountCase {
    const char* name;
    std::int64_t value;
    const char* text;
};

class GroupedCountCase : public testing::TestWithParam<CountCase> {};

TEST_P(GroupedCountCase, Text) { EXPECT_EQ(GroupedCount(GetParam().value), GetParam().text); }

// Points fall every three digits counted from the right, so 999 has none and 1234 has one. The
// sign is not counted as a digit.
const CountCase kCountCases[] = {
    {"Zero", 0, "0"},
    {"ThreeDigits", 999, "999"},
    {"FourDigits", 1234, "1.234"},
    {"DrawsOfAWheel", 7360, "7.360"},
    {"NegativeMillions", -1234567, "-1.234.567"},
    {"Lowest", kLowest, "-9.223.372.036.854.775.808"},
};

INSTANTIATE_TEST_SUITE_P(Cases, GroupedCountCase, testing::ValuesIn(kCountCases), RowName());

struct CountOfCase {
    const char* name;
    std::int64_t count;
    const char* text;
};

class CountOfNoun : public testing::TestWithParam<CountOfCase> {};

// The singular goes with exactly 1. Neither the last digit nor the absolute value decides: 11,
// 1001 and -1 all take the plural.
TEST_P(CountOfNoun, SingularOnlyForOne) {
    EXPECT_EQ(CountOf(GetParam().count, "colpo", "colpi"), GetParam().text);
}

const CountOfCase kCountOfCases[] = {
    {"One", 1, "1 colpo"},
    {"None", 0, "0 colpi"},
    {"Two", 2, "2 colpi"},
    {"ElevenEndsInOneButIsPlural", 11, "11 colpi"},
    {"ThousandsGrouped", 1001, "1.001 colpi"},
    {"MinusOne", -1, "-1 colpi"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CountOfNoun, testing::ValuesIn(kCountOfCases), RowName());

struct RatioCase {
    const char* name;
    std::int64_t part;
    std::int64_t whole;
    // The expected part / whole in millionths; a whole of 0 gives 0 instead of a division.
    std::int64_t ppm;
};

class PartsPerMillionOfRatio : public testing::TestWithParam<RatioCase> {};

// Halves move away from zero on both sides: 1 in 2,000,000 is 0.5 millionths and gives 1, and -1
// gives -1. The product with 10^6 may pass 64 bits while the quotient fits, as with 3 * 10^18 of 9
// * 10^18, which still gives 333333. A quotient that does not fit is held at the highest value.
TEST_P(PartsPerMillionOfRatio, RoundsHalfAwayFromZero) {
    EXPECT_EQ(PartsPerMillionOf(GetParam().part, GetParam().whole), GetParam().ppm);
}

// Worked by hand: 1/3 = 0,3333333 -> 333333; 2/3 = 0,6666666... -> 666667; 1/8 = 125000 exactly;
// 1/2000000 is half a millionth, which goes up.
const RatioCase kRatioCases[] = {
    {"OneThird", 1, 3, 333'333},
    {"TwoThirdsRoundUp", 2, 3, 666'667},
    {"Exact", 1, 8, 125'000},
    {"HalfAMillionthGoesUp", 1, 2'000'000, 1},
    {"JustBelowHalfAMillionth", 1, 2'000'001, 0},
    {"MoreThanTheWhole", 7, 2, 3'500'000},
    {"NegativeHalfGoesDown", -1, 2'000'000, -1},
    {"NoWhole", 5, 0, 0},
    // Net wins of a crafted history, 9,000 cinquine of 6,000,000.00 on 1 euro: 2*net*10^6 would
    // pass 2^63.
    {"HugeNetOnSmallSpesa", 4'968'000'000'000, 900'000, 5'520'000'000'000},
    {"HugeWholeKeepsItsDecimals", 3'000'000'000'000'000'000, 9'000'000'000'000'000'000, 333'333},
    {"HeldAtTheLimit", std::numeric_limits<std::int64_t>::max(), 1, std::numeric_limits<std::int64_t>::max()},
};

INSTANTIATE_TEST_SUITE_P(Cases, PartsPerMillionOfRatio, testing::ValuesIn(kRatioCases), RowName());

struct PercentCase {
    const char* name;
    // 10,000 parts make one percent, so 44003 is 4,4003 % and shows as 4,4 % with one decimal.
    std::int64_t partsPerMillion;
    // One part is 0,0001 %, so a fourth decimal already shows everything; asking for 7 gives the
    // same four.
    int decimals;
    const char* text;
};

class ItalianPercentCase : public testing::TestWithParam<PercentCase> {};

TEST_P(ItalianPercentCase, Text) {
    EXPECT_EQ(ItalianPercent(GetParam().partsPerMillion, GetParam().decimals), GetParam().text);
}

// The sign is settled after rounding: -40 is -0,0040 %, which rounds to zero at one decimal and
// loses its minus, while -345500 keeps it as -34,55 %.
const PercentCase kPercentCases[] = {
    {"OneDecimal", 44003, 1, "4,4 %"},
    {"HalfRoundsUp", 44500, 1, "4,5 %"},
    {"JustBelowHalf", 44499, 1, "4,4 %"},
    {"FourDecimalsAreEveryPart", 2497, 4, "0,2497 %"},
    {"Whole", 1000000, 1, "100,0 %"},
    {"NoDecimals", 1234567, 0, "123 %"},
    {"ThousandsGrouped", 57500000, 1, "5.750,0 %"},
    {"NegativeResa", -345500, 2, "-34,55 %"},
    {"NegativeRoundingToZeroHasNoSign", -40, 1, "0,0 %"},
    {"DecimalsPastFourShowFour", 123, 7, "0,0123 %"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItalianPercentCase, testing::ValuesIn(kPercentCases), RowName());

// The last digit is the decimal: 12345 is 1234 and 5 tenths. -5 has a whole part of 0 and still
// shows its minus.
TEST(ItalianTenths, OneDecimalAfterAComma) {
    EXPECT_EQ(ItalianTenths(15), "1,5");
    EXPECT_EQ(ItalianTenths(180), "18,0");
    EXPECT_EQ(ItalianTenths(3), "0,3");
    EXPECT_EQ(ItalianTenths(12345), "1.234,5");
    EXPECT_EQ(ItalianTenths(-5), "-0,5");
}

TEST(ItalianDate, DayMonthYearWithLeadingZeros) {
    // The braces hold year, month, day, the reverse of the order in the text.
    EXPECT_EQ(ItalianDate({2019, 4, 25}), "25/04/2019");
    EXPECT_EQ(ItalianDate({1939, 1, 7}), "07/01/1939");
    EXPECT_EQ(ItalianDate({1, 1, 1}), "01/01/0001");
}

// Both forms of the files come out alike; anything else is shown as the history holds it, in UTF-8.
TEST(DrawDateText, OneFormForBothFilesAndTheRestAsItStands) {
    EXPECT_EQ(DrawDateText("25/04/2019"), "25/04/2019");
    EXPECT_EQ(DrawDateText("2019/04/25"), "25/04/2019");
    // February has no day 30, so this is not a date, and the text comes back unchanged.
    EXPECT_EQ(DrawDateText("30/02/2019"), "30/02/2019");
    EXPECT_EQ(DrawDateText("Natale"), "Natale");
    // Byte E0 is a grave in Latin-1; C3 A0 is the same letter in UTF-8.
    EXPECT_EQ(DrawDateText("25 \xe0 2019"), "25 \xc3\xa0 2019");
}

}  // namespace
