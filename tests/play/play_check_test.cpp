#include "play/play.h"

#include "play/played_wheels.h"

#include "play_fixture.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using row_name::PrintTo;

constexpr WheelSet kBari = WheelSet(1U << WheelPosition(Wheel::BARI));

struct CheckRow {
    const char* name;
    std::vector<std::int32_t> numbers;
    WheelSet wheels;
    SortStakes stakes;  // cents, estratto first
    std::vector<PlayProblem> problems;
};

class MakePlayCase : public testing::TestWithParam<CheckRow> {};

TEST_P(MakePlayCase, RefusesWithTheReasonBesideItsField) {
    const CheckRow& row = GetParam();
    const PlayCheck check = MakePlay(row.numbers, row.wheels, row.stakes);
    EXPECT_EQ(check.problems, row.problems);
    EXPECT_EQ(check.ok(), row.problems.empty());
}

using F = PlayField;
const std::vector<std::int32_t> kEleven = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

const CheckRow kCheckRows[] = {
    {"CostOfOneEuro", {7}, kBari, {100, 0, 0, 0, 0}, {}},
    {"CostOfTwoHundredEuro", {7, 8}, kCityWheels, {10'000, 10'000, 0, 0, 0}, {}},
    {"TenNumbersOnEveryWheel", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kAllWheels, {100, 100, 100, 100, 100}, {}},
    // 6,000,000.00 exactly is still allowed.
    {"CinquinaAtTheCap", {1, 2, 3, 4, 5}, kBari, {0, 0, 0, 0, 100}, {}},
    {"CinquinaAtTheCapOnTutte", {1, 2, 3, 4, 5}, kCityWheels, {0, 0, 0, 0, 100}, {}},
    {"NoNumbers",
     {},
     kBari,
     {100, 0, 0, 0, 0},
     {{F::Numbers, 0, "La giocata non ha numeri: sceglierne da 1 a 10."}}},
    {"ElevenNumbers",
     kEleven,
     kBari,
     {100, 0, 0, 0, 0},
     {{F::Numbers, 0, "La giocata ha 11 numeri: se ne giocano al massimo 10."}}},
    {"RepeatedNumber",
     {5, 5},
     kBari,
     {100, 0, 0, 0, 0},
     {{F::Numbers, 0, "I numeri della giocata devono essere diversi, da 1 a 90."}}},
    {"NumberPastNinety",
     {5, 91},
     kBari,
     {100, 0, 0, 0, 0},
     {{F::Numbers, 0, "I numeri della giocata devono essere diversi, da 1 a 90."}}},
    {"NoWheel", {5}, 0, {100, 0, 0, 0, 0}, {{F::Wheels, 0, std::string(kNoWheelMessage)}}},
    {"StakeOffTheStep",
     {5, 6},
     kBari,
     {100, 103, 0, 0, 0},
     {{F::Stake, 2, "La posta deve essere un multiplo di 0,05 \xE2\x82\xAC."}}},
    {"NegativeStake",
     {5, 6, 7},
     kBari,
     {200, 0, -100, 0, 0},
     {{F::Stake, 3, "La posta non pu\xC3\xB2 essere negativa."}}},
    {"AmboOnOneNumber",
     {5},
     kBari,
     {100, 100, 0, 0, 0},
     {{F::Stake, 2, "Per la sorte ambo servono almeno 2 numeri."}}},
    {"CinquinaOnFourNumbers",
     {5, 6, 7, 8},
     kBari,
     {0, 100, 0, 0, 100},
     {{F::Stake, 5, "Per la sorte cinquina servono almeno 5 numeri."}}},
    {"CostBelowOneEuro",
     {5, 6},
     kBari,
     {50, 45, 0, 0, 0},
     {{F::Cost, 0,
       "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 0,95 \xE2\x82\xAC."}}},
    {"NothingStaked",
     {5, 6},
     kBari,
     {0, 0, 0, 0, 0},
     {{F::Cost, 0,
       "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 0,00 \xE2\x82\xAC."}}},
    {"CostAboveTwoHundred",
     {5, 6},
     kBari,
     {10'000, 10'005, 0, 0, 0},
     {{F::Cost, 0,
       "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 200,05 \xE2\x82\xAC."}}},
    {"CinquinaPastTheCap",
     {1, 2, 3, 4, 5},
     kBari,
     {0, 0, 0, 0, 105},
     {{F::Cap, 0,
       "Giocata rifiutata: la vincita lorda pi\xC3\xB9 alta possibile in un colpo, 6.300.000,00 "
       "\xE2\x82\xAC, "
       "supera il limite di 6.000.000,00 \xE2\x82\xAC."}}},
    // The estratto's 11.23 on top of a cinquina that reaches the cap alone.
    {"CapReachedWithAnotherSort",
     {1, 2, 3, 4, 5},
     kBari,
     {100, 0, 0, 0, 100},
     {{F::Cap, 0,
       "Giocata rifiutata: la vincita lorda pi\xC3\xB9 alta possibile in un colpo, 6.000.011,23 "
       "\xE2\x82\xAC, "
       "supera il limite di 6.000.000,00 \xE2\x82\xAC."}}},
    // With all five drawn every position is one of them: 0.05 on 1° pays 0.55 beside the cinquina.
    {"DeterminatoPastTheCap",
     {1, 2, 3, 4, 5},
     kBari,
     Stakes({0, 0, 0, 0, 100}, {5}),
     {{F::Cap, 0,
       "Giocata rifiutata: la vincita lorda pi\xC3\xB9 alta possibile in un colpo, 6.000.000,55 "
       "\xE2\x82\xAC, "
       "supera il limite di 6.000.000,00 \xE2\x82\xAC."}}},
    // An ambetto needs a drawn number that is not played, so it never comes with the cinquina.
    {"AmbettoNeverBesideTheCinquina", {1, 2, 3, 4, 5}, kBari, Stakes({0, 0, 0, 0, 100}, {}, 100), {}},
    {"AmbettoNeedsTwoNumbers",
     {7},
     kBari,
     Stakes({100}, {}, 100),
     {{F::Stake, static_cast<int>(kAmbettoStake) + 1, "Per la sorte ambetto servono almeno 2 numeri."}}},
    {"DeterminatoStakeOffStep",
     {7},
     kBari,
     Stakes({100}, {0, 0, 0, 7}),
     {{F::Stake, static_cast<int>(kDeterminatoStake) + 4,
       "La posta deve essere un multiplo di 0,05 \xE2\x82\xAC."}}},
    // Every stake counts towards the cost: 100 + 5 × 20 + 0.05 on the ambetto.
    {"CostOfEveryStake",
     {7, 8},
     kBari,
     Stakes({10'000}, {2'000, 2'000, 2'000, 2'000, 2'000}, 5),
     {{F::Cost, 0,
       "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 200,05 \xE2\x82\xAC."}}},
    // Each wheel pays a tenth, but all ten can pay in the same draw.
    {"CapCountsEveryWheelThatCanWin",
     {1, 2, 3, 4, 5},
     kCityWheels,
     {0, 0, 0, 0, 200},
     {{F::Cap, 0,
       "Giocata rifiutata: la vincita lorda pi\xC3\xB9 alta possibile in un colpo, 12.000.000,00 "
       "\xE2\x82\xAC, "
       "supera il limite di 6.000.000,00 \xE2\x82\xAC."}}},
    // The stake's own fault is shown, and the cost is not judged on a stake that is no stake.
    {"FaultsOfSeveralFields",
     {},
     0,
     {100, 3, 0, 0, 0},
     {{F::Numbers, 0, "La giocata non ha numeri: sceglierne da 1 a 10."},
      {F::Wheels, 0, std::string(kNoWheelMessage)},
      {F::Stake, 2, "La posta deve essere un multiplo di 0,05 \xE2\x82\xAC."}}},
    // Without known numbers no stake is judged against them, but the cost still is.
    {"CostJudgedWithoutNumbers",
     kEleven,
     kBari,
     {0, 0, 0, 0, 20'500},
     {{F::Numbers, 0, "La giocata ha 11 numeri: se ne giocano al massimo 10."},
      {F::Cost, 0,
       "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 205,00 \xE2\x82\xAC."}}},
};
INSTANTIATE_TEST_SUITE_P(Rows, MakePlayCase, testing::ValuesIn(kCheckRows), RowName());

TEST(MakePlay, PreparesTheCostDivisorAndWinByHits) {
    const PlayCheck check = MakePlay(std::vector<std::int32_t>{40, 3, 21}, kCityWheels, {100, 100, 0, 0, 0});
    ASSERT_TRUE(check.ok()) << check.FirstMessage();
    const Play& play = check.play;
    EXPECT_EQ(play.numbers, (std::vector<std::int32_t>{3, 21, 40}));
    EXPECT_EQ(play.divisor, 10);
    EXPECT_EQ(play.cost, 200);
    // Estratto 11.23 × h / 30, ambo 250 × C(h, 2) / 30, each rounded before they are added.
    EXPECT_EQ(play.wheelWinByHits, (std::array<Cents, 6>{0, 37, 75 + 833, 112 + 2'500, 0, 0}));
    EXPECT_EQ(play.LargestWin(), 26'120);
}

// 20 and 30 on the ten city wheels: 1° pays 55 / 20, 5° half of it (1.375, so 1.38), and each of
// the four ambetto pairs 260 / 40. A wheel pays most with both numbers drawn: two positions and the
// three neighbours left, 2.75 + 1.38 + 3 × 6.50.
TEST(MakePlay, PreparesTheDeterminatoAndTheAmbetto) {
    const PlayCheck check =
        MakePlay(std::vector<std::int32_t>{30, 20}, kCityWheels, Stakes({}, {100, 0, 0, 0, 50}, 100));
    ASSERT_TRUE(check.ok()) << check.FirstMessage();
    const Play& play = check.play;
    EXPECT_EQ(play.cost, 250);
    EXPECT_EQ(play.determinatoWin, (std::array<Cents, kPositionCount>{275, 0, 0, 0, 138}));
    EXPECT_EQ(play.ambettoPairs, 4);
    EXPECT_EQ(play.ambettoWinByPairs,
              (std::array<Cents, kMostPairsOnWheel + 1>{0, 650, 1'300, 1'950, 2'600, 3'250, 3'900}));
    EXPECT_EQ(play.LargestWin(), 10 * (275 + 138 + 1'950));
}

}  // namespace
