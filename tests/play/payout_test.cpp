#include "play/payout.h"

#include "row_name.h"

#include <gtest/gtest.h>

namespace {

using row_name::PrintTo;

TEST(Combinations, CountsTheWaysAndNothingOutsideTheRange) {
    EXPECT_EQ(Combinations(5, 2), 10);
    EXPECT_EQ(Combinations(10, 5), 252);
    EXPECT_EQ(Combinations(4, 4), 1);
    EXPECT_EQ(Combinations(3, 0), 1);
    EXPECT_EQ(Combinations(2, 3), 0);
    EXPECT_EQ(Combinations(0, 1), 0);
}

struct SortWinRow {
    const char* name;
    int sort;
    Cents stake;
    int numbers;
    int hits;
    int wheels;
    Cents win;
};

class SortWinCase : public testing::TestWithParam<SortWinRow> {};

TEST_P(SortWinCase, PaysTheTableShareRoundedHalfUp) {
    const SortWinRow& row = GetParam();
    EXPECT_EQ(SortWinOnWheel(row.sort, row.stake, row.numbers, row.hits, row.wheels), row.win);
}

const SortWinRow kSortWinRows[] = {
    // 1 euro on quaterna with 5 numbers, 4 drawn: 120,000 / C(5,4).
    {"QuaternaFourOfFive", 4, 100, 5, 4, 1, 2'400'000},
    // 1 euro on ambo with 5 numbers, 4 drawn: six ambi of 250 / C(5,2).
    {"AmboFourOfFive", 2, 100, 5, 4, 1, 15'000},
    // 11.23 shared among the ten city wheels: 1.123.
    {"EstrattoOnTutteRoundsDown", 1, 100, 1, 1, 10, 112},
    // ... and among eleven with the Nazionale: 1.0209.
    {"EstrattoOnTutteWithNazionale", 1, 100, 1, 1, 11, 102},
    {"AmboTwoOfThree", 2, 100, 3, 2, 1, 8'333},
    {"AmboThreeOfThree", 2, 100, 3, 3, 1, 25'000},
    // 3 × 11.23 / (3 × 2) = 5.615: exactly half a cent, rounded up.
    {"ExactHalfCentRoundsUp", 1, 100, 3, 3, 2, 562},
    // 11.23 / 6 = 1.8716...
    {"EstrattoOneOfThreeOnTwoWheels", 1, 100, 3, 1, 2, 187},
    {"TooFewHitsForTheSort", 3, 100, 5, 2, 1, 0},
    {"NoStake", 2, 0, 3, 3, 1, 0},
    {"SortBeyondTheNumbers", 3, 100, 2, 2, 1, 0},
    {"SmallestStakeStillWinsACent", 1, 5, 10, 1, 11, 1},
    {"CinquinaAtTheMostStake", 5, 20'000, 5, 5, 1, 120'000'000'000},
};
INSTANTIATE_TEST_SUITE_P(Rows, SortWinCase, testing::ValuesIn(kSortWinRows), RowName());

struct WithholdingRow {
    const char* name;
    Cents gross;
    Cents tax;
};

class WithholdingCase : public testing::TestWithParam<WithholdingRow> {};

TEST_P(WithholdingCase, KeepsEightPercentRoundedHalfUp) {
    EXPECT_EQ(Withholding(GetParam().gross), GetParam().tax);
}

// Eight percent of whole cents ends in a multiple of 0.04 cent, so it is never exactly half a cent.
const WithholdingRow kWithholdingRows[] = {
    {"Nothing", 0, 0},
    {"WorkedCheck", 2'415'000, 193'200},
    {"PointFortyEightRoundsDown", 6, 0},  // 0.48
    {"PointFiftyTwoRoundsUp", 19, 2},     // 1.52
    {"OnePointTwelve", 112, 9},           // 8.96
    {"TwentySixPointFortyEightRoundsDown", 331, 26},
    {"CapOfOneDraw", 600'000'000, 48'000'000},
};
INSTANTIATE_TEST_SUITE_P(Rows, WithholdingCase, testing::ValuesIn(kWithholdingRows), RowName());

}  // namespace
