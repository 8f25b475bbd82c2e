#include "methods/draw_pays_chance.h"

#include "methods/method_chance.h"
#include "play/ambetto_pairs.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using row_name::PrintTo;

// The chance that a given set of k numbers is among the five drawn: 5 × 4 × ... / (90 × 89 × ...).
constexpr double kTwoDrawn = 10.0 / 4005.0;
constexpr double kThreeDrawn = 1.0 / 11748.0;
constexpr double kFourDrawn = 1.0 / 511038.0;
constexpr double kFiveDrawn = 1.0 / 43949268.0;

SortStakes With(std::initializer_list<std::pair<std::size_t, Cents>> stakes) {
    SortStakes all{};
    for (const auto& [stake, cents] : stakes) all[stake] = cents;
    return all;
}

struct PaysRow {
    const char* name;
    std::vector<std::int32_t> numbers;
    SortStakes stakes;
    double expected;
};

class DrawPaysCase : public testing::TestWithParam<PaysRow> {};

TEST_P(DrawPaysCase, CountsEveryStakedSort) {
    const PaysRow& row = GetParam();
    EXPECT_NEAR(DrawPaysChance(row.numbers, row.stakes), row.expected, 1e-15);
}

const PaysRow kPaysRows[] = {
    // One number drawn first: one draw in 90.
    {"DeterminatoOfOneNumber", {7}, With({{kDeterminatoStake, 100}}), 1.0 / 90.0},
    {"EstrattoOfOneNumber", {7}, With({{0, 100}}), 5.0 / 90.0},
    // The first three drawn miss both numbers with chance 88/90 × 87/89 × 86/88.
    {"ThreePositionsOfTwoNumbers",
     {7, 8},
     With({{kDeterminatoStake, 100}, {kDeterminatoStake + 1, 50}, {kDeterminatoStake + 2, 100}}),
     1.0 - 87.0 * 86.0 / (90.0 * 89.0)},
    // Inclusion and exclusion over the four pairs {20, 29}, {20, 31}, {30, 19}, {30, 21}: two of them
    // together are three numbers when they share 20 or 30, else four; three of them are five numbers.
    {"AmbettoOfTwentyAndThirty",
     {20, 30},
     With({{kAmbettoStake, 100}}),
     4 * kTwoDrawn - 2 * kThreeDrawn - 4 * kFourDrawn + 4 * kFiveDrawn},
    // An ambetto needs a played number drawn, which the estratto already pays.
    {"AmbettoBesideTheEstratto",
     {20, 30},
     With({{0, 100}, {kAmbettoStake, 100}}),
     1.0 - 39175752.0 / 43949268.0},
    {"NothingStaked", {20, 30}, SortStakes{}, 0.0},
};
INSTANTIATE_TEST_SUITE_P(Rows, DrawPaysCase, testing::ValuesIn(kPaysRows), RowName());

TEST(SpreadNumbers, GiveEachNumberNeighboursOfItsOwn) {
    EXPECT_EQ(SpreadNumbers(3), (std::vector<std::int32_t>{1, 6, 11}));
    // Two neighbours each, pairing with the nine others.
    EXPECT_EQ(AmbettoPairsOf(SpreadNumbers(10)).count, 10 * 2 * 9);
}

// 55 / 90 on a position, 260 × 10 / 4,005 on the ambetto, 11.23 × 5 / 90 on the estratto; 8 % kept.
TEST(ExpectedReturn, WeighsTheDeterminatoAndTheAmbetto) {
    EXPECT_NEAR(ExpectedReturn(With({{kDeterminatoStake + 3, 100}})), 55.0 / 90.0 * 0.92, 1e-12);
    EXPECT_NEAR(ExpectedReturn(With({{kAmbettoStake, 100}})), 2600.0 / 4005.0 * 0.92, 1e-12);
    EXPECT_NEAR(ExpectedReturn(With({{0, 100}, {kDeterminatoStake, 300}})),
                (11.23 * 5.0 / 90.0 + 3 * 55.0 / 90.0) / 4 * 0.92, 1e-12);
}

}  // namespace
