#include "progressions/progression_plan.h"

#include "play_fixture.h"
#include "progression_fixture.h"
#include "row_name.h"

#include "methods/method_run.h"
#include "play/played_wheels.h"
#include "play/stake_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

using row_name::PrintTo;

ProgressionSettings Percent(ProgressionSettings settings, int percent) {
    settings.gainKind = GainKind::Percent;
    settings.gainPercent = percent;
    return settings;
}

// colpo, cost, spent, net if won, gain.
struct RowFigures {
    int colpo;
    Cents cost;
    Cents spent;
    Cents netIfWin;
    Cents gain;

    friend bool operator==(const RowFigures&, const RowFigures&) = default;
};

std::vector<RowFigures> Figures(const ProgressionPlan& plan) {
    std::vector<RowFigures> figures;
    for (const ProgressionRow& row : plan.rows)
        figures.push_back({row.colpo, row.cost, row.spent, row.netIfWin, row.gain});
    return figures;
}

struct PlanRow {
    const char* name;
    ProgressionSettings settings;
    std::vector<RowFigures> rows;
    PlanEnd end;
    int endsAt;
};

class PlanCase : public testing::TestWithParam<PlanRow> {};

// Estratto on one number at one wheel, 10 € a cycle, from 1 €.
const std::vector<RowFigures> kEstrattoRows = {
    {1, 110, 110, 1'136, 1'026},   {2, 120, 230, 1'240, 1'010},   {3, 135, 365, 1'395, 1'030},
    {4, 150, 515, 1'550, 1'035},   {5, 165, 680, 1'705, 1'025},   {6, 185, 865, 1'912, 1'047},
    {7, 200, 1'065, 2'066, 1'001}, {8, 225, 1'290, 2'325, 1'035}, {9, 250, 1'540, 2'583, 1'043}};

// Worked by hand: 1 € on ambo on one wheel pays 250 €, less 8 % is 230 €; on estratto 11,23 € for a
// euro, rounded to the cent, less 8 % rounded to the cent, so 1,10 € (12,35 € gross, 0,99 € tax) is the
// least that pays back 1,10 € and 10 € more.
const PlanRow kPlanRows[] = {
    {"AmboOnTwoNumbersGainTenEuroNineColpi",
     Settings({5, 12}, "BA.", Stakes({0, 100, 0, 0, 0}), 9, 1'000),
     {{1, 100, 100, 23'000, 22'900},
      {2, 100, 200, 23'000, 22'800},
      {3, 100, 300, 23'000, 22'700},
      {4, 100, 400, 23'000, 22'600},
      {5, 100, 500, 23'000, 22'500},
      {6, 100, 600, 23'000, 22'400},
      {7, 100, 700, 23'000, 22'300},
      {8, 100, 800, 23'000, 22'200},
      {9, 100, 900, 23'000, 22'100}},
     PlanEnd::Complete,
     0},
    {"EstrattoRaisedEveryColpo", Settings({7}, "BA.", Stakes({100, 0, 0, 0, 0}), 9, 1'000), kEstrattoRows,
     PlanEnd::Complete, 0},
    {"CutByTheCapital",
     Settings({7}, "BA.", Stakes({100, 0, 0, 0, 0}), 9, 1'000, 1'000),
     {kEstrattoRows.begin(), kEstrattoRows.begin() + 6},
     PlanEnd::OverCapital,
     7},
    // A fifth of the gain on what was spent: the first euro keeps it for eight colpi.
    {"PercentOfTheSpending",
     Percent(Settings({7}, "BA.", Stakes({100, 0, 0, 0, 0}), 9, 0), 20),
     {{1, 100, 100, 1'033, 933},
      {2, 100, 200, 1'033, 833},
      {3, 100, 300, 1'033, 733},
      {4, 100, 400, 1'033, 633},
      {5, 100, 500, 1'033, 533},
      {6, 100, 600, 1'033, 433},
      {7, 100, 700, 1'033, 333},
      {8, 100, 800, 1'033, 233},
      {9, 110, 910, 1'136, 226}},
     PlanEnd::Complete,
     0},
};

TEST_P(PlanCase, StakesEachColpoAsWorkedByHand) {
    const PlanRow& row = GetParam();
    const ProgressionPlan plan = MakeProgressionPlan(row.settings);
    EXPECT_EQ(Figures(plan), row.rows);
    EXPECT_EQ(plan.end, row.end);
    EXPECT_EQ(plan.endsAt, row.endsAt);
    EXPECT_EQ(plan.why.empty(), row.end == PlanEnd::Complete) << plan.why;
}

INSTANTIATE_TEST_SUITE_P(Progressions, PlanCase, testing::ValuesIn(kPlanRows), RowName());

TEST(ProgressionPlan, EstrattoStopsWhereAColpoWouldPassTwoHundredEuro) {
    const ProgressionPlan plan =
        MakeProgressionPlan(Settings({7}, "BA.", Stakes({100, 0, 0, 0, 0}), 200, 1'000));
    ASSERT_EQ(plan.rows.size(), 52U);
    EXPECT_EQ(Figures(plan).back(), (RowFigures{52, 19'750, 203'020, 204'050, 1'030}));
    EXPECT_EQ(plan.end, PlanEnd::OverMostCost);
    EXPECT_EQ(plan.endsAt, 53);
    EXPECT_EQ(plan.why,
              "Il colpo 53 non si pu\xC3\xB2 giocare: la posta che rende il guadagno costerebbe "
              "pi\xC3\xB9 di 200,00 \xE2\x82\xAC a colpo.");
}

TEST(ProgressionPlan, APlayThatCannotBePricedHasNoRows) {
    const ProgressionPlan noStake =
        MakeProgressionPlan(Settings({7}, "BA.", Stakes({0, 0, 0, 0, 0}), 9, 1'000));
    EXPECT_TRUE(noStake.rows.empty());
    EXPECT_EQ(noStake.end, PlanEnd::NoPlay);
    EXPECT_EQ(noStake.why, "La progressione non ha poste: indicarne almeno una.");
    const ProgressionPlan amboOnOne =
        MakeProgressionPlan(Settings({7}, "BA.", Stakes({0, 100, 0, 0, 0}), 9, 1'000));
    EXPECT_TRUE(amboOnOne.rows.empty());
    EXPECT_EQ(amboOnOne.why, "Per la sorte ambo servono almeno 2 numeri.");
}

// Every row of these plans holds the least stake of the steps: the same proportions, each stake a
// multiple of 5 cents, and one step less either under the floor or short of the gain.
struct LeastRow {
    const char* name;
    ProgressionSettings settings;
};

class LeastStakeCase : public testing::TestWithParam<LeastRow> {};

TEST_P(LeastStakeCase, EveryRowTakesTheLeastStepThatKeepsTheGain) {
    const ProgressionSettings& settings = GetParam().settings;
    const ProgressionPlan plan = MakeProgressionPlan(settings);
    ASSERT_GE(plan.rows.size(), 2U) << plan.why;
    const std::int64_t firstUnits = std::max<std::int64_t>(UnitsOf(settings.stakes), 1);
    Cents spentBefore = 0;
    Cents firstCost = 0;
    for (const ProgressionRow& row : plan.rows) {
        SCOPED_TRACE(row.colpo);
        std::int64_t units = 0;
        while (StakesOfUnits(settings.stakes, units) != row.stakes) ASSERT_LE(++units, 4'000);
        const Cents typedCost = std::accumulate(settings.stakes.begin(), settings.stakes.end(), Cents{0});
        for (std::size_t k = 0; k < row.stakes.size(); ++k) {
            EXPECT_EQ(row.stakes[k] % kStakeStep, 0);
            EXPECT_EQ(row.stakes[k] * typedCost, settings.stakes[k] * row.cost);
        }
        EXPECT_EQ(row.cost, std::accumulate(row.stakes.begin(), row.stakes.end(), Cents{0}));
        EXPECT_EQ(row.spent, spentBefore + row.cost);
        EXPECT_EQ(row.netIfWin, LeastWinNet(row.play));
        if (row.colpo == 1) firstCost = row.cost;
        const SortStakes less = StakesOfUnits(settings.stakes, units - 1);
        const Cents lessCost = std::accumulate(less.begin(), less.end(), Cents{0});
        const bool underFloor = lessCost < kLeastCost || lessCost < settings.firstCost ||
                                units - 1 < firstUnits || (row.colpo > 1 && lessCost < firstCost);
        if (!underFloor) {
            const PlayCheck check = MakePlay(settings.numbers, settings.wheels, less);
            ASSERT_TRUE(check.ok());
            const Cents net = LeastWinNet(check.play);
            const Cents spent = spentBefore + lessCost;
            if (settings.gainKind == GainKind::Euro) {
                EXPECT_LT(net - spent, settings.gainCents);
            } else {
                EXPECT_LT(100 * net, (100 + settings.gainPercent) * spent);
            }
        }
        spentBefore = row.spent;
    }
}

ProgressionSettings FirstAt(ProgressionSettings settings, Cents firstCost) {
    settings.firstCost = firstCost;
    return settings;
}

const LeastRow kLeastRows[] = {
    {"EstrattoOnThreeNumbersTwoWheels", Settings({3, 41, 77}, "BA.NA.", Stakes({100, 0, 0, 0, 0}), 40, 500)},
    {"AmboAndHalfTernoScaleTogether", Settings({5, 12, 40}, "RO.", Stakes({0, 100, 50, 0, 0}), 60, 2'000)},
    {"OddProportionsOfAmboAndTerno", Settings({5, 12, 40}, "RO.", Stakes({0, 50, 15, 0, 0}), 60, 2'000)},
    {"AmboOnTuttePercent", Percent(Settings({5, 12}, "TT.", Stakes({0, 100, 0, 0, 0}), 60, 0), 30)},
    {"FirstColpoAtFiveEuro", FirstAt(Settings({7}, "BA.", Stakes({100, 0, 0, 0, 0}), 30, 1'000), 500)},
    {"DeterminatoBesideEstratto",
     Settings({7, 8}, "BA.", Stakes({100, 0, 0, 0, 0}, {50, 0, 0, 0, 0}), 30, 800)},
};

INSTANTIATE_TEST_SUITE_P(Progressions, LeastStakeCase, testing::ValuesIn(kLeastRows), RowName());

// The least a win pays is a single hit, in a position that is not staked, without a pair.
struct LeastWinRow {
    const char* name;
    std::vector<std::int32_t> numbers;
    const char* wheels;
    SortStakes stakes;
    Cents net;
};

class LeastWinCase : public testing::TestWithParam<LeastWinRow> {};

TEST_P(LeastWinCase, IsTheSmallestWinOfOneWheel) {
    const LeastWinRow& row = GetParam();
    EXPECT_EQ(LeastWinNet(ValidPlay(row.numbers, row.wheels, row.stakes)), row.net);
}

const LeastWinRow kLeastWinRows[] = {
    // 11,23 € less 0,90 €.
    {"EstrattoOfOneNumber", {7}, "BA.", Stakes({100, 0, 0, 0, 0}), 1'033},
    // The estratto alone, out of the 1° position: 11,23 €.
    {"EstrattoWithTheFirstPosition", {7}, "BA.", Stakes({100, 0, 0, 0, 0}, {100, 0, 0, 0, 0}), 1'033},
    // The 3° position alone, when nothing else is staked: 55 € less 4,40 €.
    {"DeterminatoAlone", {7}, "BA.", Stakes({0, 0, 0, 0, 0}, {0, 0, 100, 0, 0}), 5'060},
    // Four pairs share the stake: 65 € for one, less 5,20 €.
    {"AmbettoOfOnePair", {20, 22}, "BA.", Stakes({0, 0, 0, 0, 0}, {}, 100), 5'980},
    // One ambo of three on two wheels: 250 / 3 / 2 = 41,67 €, less 3,33 €.
    {"AmboOfThreeOnTwoWheels", {5, 12, 40}, "BA.NA.", Stakes({0, 100, 0, 0, 0}), 3'834},
};

INSTANTIATE_TEST_SUITE_P(Progressions, LeastWinCase, testing::ValuesIn(kLeastWinRows), RowName());

// The chances against their fractions: 2 numbers give an ambo on a wheel in 2 of 801 draws, one
// number an estratto in 1 of 18, so on three wheels in 919 of 5.832.
TEST(ProgressionPlan, ChancesAreTheExactFractions) {
    const ProgressionPlan ambo =
        MakeProgressionPlan(Settings({5, 12}, "BA.", Stakes({0, 100, 0, 0, 0}), 9, 1'000));
    EXPECT_NEAR(ambo.drawWins, 2.0 / 801.0, 1e-15);
    const double lost = std::pow(799.0 / 801.0, 9);
    EXPECT_NEAR(ambo.losesAll, lost, 1e-14);
    EXPECT_NEAR(ambo.reaches, 1.0 - lost, 1e-14);
    EXPECT_EQ(PartsPerMillion(ambo.drawWins), 2'497);
    EXPECT_EQ(PartsPerMillion(ambo.reaches), 22'249);
    EXPECT_EQ(PartsPerMillion(ambo.losesAll), 977'751);
    // 250 € × 10 / 4.005 less 8 % returns 2.300 / 4.005 of each euro; nine colpi of 1 € while none
    // won lose 3,79 € on average, and 9 € staked flat 3,83 €.
    EXPECT_NEAR(ambo.expectedReturn, 2'300.0 / 4'005.0, 1e-15);
    EXPECT_EQ(ambo.expectedNet, -379);
    EXPECT_EQ(ambo.flatExpectedNet, -383);

    const ProgressionPlan estratto =
        MakeProgressionPlan(Settings({7}, "BA.NA.RO.", Stakes({100, 0, 0, 0, 0}), 9, 1'000));
    EXPECT_NEAR(estratto.drawWins, 919.0 / 5'832.0, 1e-15);
    EXPECT_EQ(PartsPerMillion(estratto.drawWins), 157'579);
}

}  // namespace
