#include "methods/method_chance.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using row_name::PrintTo;

// C(90, 5) = 43,949,268 sets of five; the counts below are worked from C(n, h) * C(90 - n, 5 - h).
constexpr double kFives = 43949268.0;

struct DrawChanceRow {
    std::string name;
    int n;
    int smallestSort;
    double expected;
};

class DrawChance : public testing::TestWithParam<DrawChanceRow> {};

TEST_P(DrawChance, EqualsTheClosedFormula) {
    const DrawChanceRow& row = GetParam();
    EXPECT_NEAR(DrawWinChance(row.n, row.smallestSort), row.expected, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    MethodChance, DrawChance,
    testing::Values(
        // One number is among the five drawn in 5 draws out of 90.
        DrawChanceRow{"OneNumberEstratto", 1, 1, 5.0 / 90.0},
        // Two numbers miss the five in C(88, 5) = 39,175,752 sets.
        DrawChanceRow{"TwoNumbersEstratto", 2, 1, 1.0 - 39175752.0 / kFives},
        // C(5, 2) / C(90, 2) = 10 / 4005.
        DrawChanceRow{"TwoNumbersAmbo", 2, 2, 10.0 / 4005.0},
        // C(5, 3) / C(90, 3) = 10 / 117,480.
        DrawChanceRow{"ThreeNumbersTerno", 3, 3, 10.0 / 117480.0},
        DrawChanceRow{"FiveNumbersCinquina", 5, 5, 1.0 / kFives},
        // Ten numbers: at most one hit in C(80, 5) + 10 * C(80, 4) = 24,040,016 + 15,815,800 sets.
        DrawChanceRow{"TenNumbersAmbo", 10, 2, 1.0 - (24040016.0 + 15815800.0) / kFives},
        // Six numbers: 4 hits in C(6, 4) * 84 = 1,260 sets, 5 in C(6, 5) = 6.
        DrawChanceRow{"SixNumbersQuaterna", 6, 4, (1260.0 + 6.0) / kFives}),
    RowName());

TEST(MethodChance, HitChancesOfOnePlayAddUpToOne) {
    for (int n = 1; n <= 10; ++n) {
        double total = 0.0;
        for (int h = 0; h <= 5; ++h) total += HitChance(n, h);
        EXPECT_NEAR(total, 1.0, 1e-12) << n << " numbers";
    }
}

struct CaseChanceRow {
    std::string name;
    double p;
    int colpi;
    double expected;
};

class CaseChance : public testing::TestWithParam<CaseChanceRow> {};

TEST_P(CaseChance, IsTheChanceThatSomeColpoPays) {
    const CaseChanceRow& row = GetParam();
    EXPECT_NEAR(CasePositiveChance(row.p, row.colpi), row.expected, 1e-15);
}

// Worked with exact fractions, then written to 17 digits: an ambo on two numbers pays in 10 draws
// of 4,005 (2/801); two colpi miss both in (799/801)^2 of the cases, so 1 - 638,401/641,601 =
// 3,200/641,601; eighteen colpi; one number on estratto (1/18) for a hundred colpi.
INSTANTIATE_TEST_SUITE_P(
    MethodChance, CaseChance,
    testing::Values(CaseChanceRow{"OneColpoIsOneDraw", 2.0 / 801.0, 1, 2.0 / 801.0},
                    CaseChanceRow{"TwoColpiOnAmbo", 2.0 / 801.0, 2, 3200.0 / 641601.0},
                    CaseChanceRow{"EighteenColpiOnAmbo", 2.0 / 801.0, 18, 0.044002540573111817},
                    CaseChanceRow{"HundredColpiOnEstratto", 1.0 / 18.0, 100, 0.99670662164024933},
                    CaseChanceRow{"NeverPays", 0.0, 18, 0.0}),
    RowName());

// One number waits 18 draws on a wheel; two numbers as ambo C(90, 2) / C(5, 2); twenty numbers as
// cinquina C(90, 5) / C(20, 5); on ten wheels every draw is ten chances.
TEST(MethodChance, ExpectedWaitIsOneOverTheChanceOfADraw) {
    EXPECT_NEAR(ExpectedWait(1, 1, 1), 18.0, 1e-12);
    EXPECT_NEAR(ExpectedWait(2, 2, 1), 400.5, 1e-9);
    EXPECT_NEAR(ExpectedWait(20, 5, 1), 43949268.0 / 15504.0, 1e-6);
    EXPECT_NEAR(ExpectedWait(1, 1, 10), 1.0 / (1.0 - std::pow(17.0 / 18.0, 10)), 1e-12);
}

struct ReturnRow {
    std::string name;
    SortStakes stakes;
    double expected;
};

class ExpectedResa : public testing::TestWithParam<ReturnRow> {};

TEST_P(ExpectedResa, IsTheStakeWeightedGrossLessTheWithholding) {
    const ReturnRow& row = GetParam();
    EXPECT_NEAR(ExpectedReturn(row.stakes), row.expected, 1e-12);
}

// payout * C(5, k) / C(90, k), then 92 % of it, worked as exact fractions: 11.23 * 5 / 90 * 0.92 =
// 25,829/45,000; 250 * 10 / 4,005 * 0.92 = 460/801; 120,000 * 5 / 2,555,190 * 0.92 = 18,400/85,173;
// 6,000,000 / 43,949,268 * 0.92 = 460,000/3,662,439; ambo at 1 euro beside terno at 0.50 (4,500 *
// 10 / 117,480 a euro) = 13,225/26,433.
INSTANTIATE_TEST_SUITE_P(
    MethodChance, ExpectedResa,
    testing::Values(ReturnRow{"EstrattoAlone", {100, 0, 0, 0, 0}, 0.57397777777777778},
                    ReturnRow{"AmboAlone", {0, 100, 0, 0, 0}, 0.57428214731585518},
                    ReturnRow{"QuaternaAlone", {0, 0, 0, 5, 0}, 0.21603090181160696},
                    ReturnRow{"CinquinaAlone", {0, 0, 0, 0, 20}, 0.12559936151837614},
                    ReturnRow{"AmboOneEuroTernoFiftyCents", {0, 100, 50, 0, 0}, 0.50032156773729807},
                    ReturnRow{"NothingStaked", {0, 0, 0, 0, 0}, 0.0}),
    RowName());

// The figures the game's own quotes round to: 62.4 % for estratto and ambo, 38.3 % terno, 23.5 %
// quaterna, 13.7 % cinquina.
TEST(MethodChance, ExpectedGrossPerEuroAsTheGameQuotesIt) {
    EXPECT_NEAR(ExpectedGrossPerEuro(1), 0.624, 0.0005);
    EXPECT_NEAR(ExpectedGrossPerEuro(2), 0.624, 0.0005);
    EXPECT_NEAR(ExpectedGrossPerEuro(3), 0.383, 0.0005);
    EXPECT_NEAR(ExpectedGrossPerEuro(4), 0.235, 0.0005);
    EXPECT_NEAR(ExpectedGrossPerEuro(5), 0.137, 0.0005);
}

struct IntervalRow {
    std::string name;
    double q;
    int cases;
    CountInterval expected;
};

class ChanceIntervalOf : public testing::TestWithParam<IntervalRow> {};

TEST_P(ChanceIntervalOf, HoldsTheCentralNinetyFivePerCent) {
    const IntervalRow& row = GetParam();
    const CountInterval interval = ChanceInterval(row.q, row.cases);
    EXPECT_EQ(interval.low, row.expected.low);
    EXPECT_EQ(interval.high, row.expected.high);
}

// Summed from the binomial terms with exact fractions: below 40 of 100 fair coins lies 1.76 %,
// below 41 2.84 %; above 60 1.76 %.
INSTANTIATE_TEST_SUITE_P(MethodChance, ChanceIntervalOf,
                         testing::Values(IntervalRow{"HundredFairCoins", 0.5, 100, {40, 60}},
                                         IntervalRow{"FourHundredAtOneInTen", 0.1, 400, {29, 52}},
                                         IntervalRow{"TwentyAtOneInFive", 0.2, 20, {1, 8}},
                                         IntervalRow{"NoCases", 0.3, 0, {0, 0}},
                                         IntervalRow{"CertainCases", 1.0, 12, {12, 12}}),
                         RowName());

}  // namespace
