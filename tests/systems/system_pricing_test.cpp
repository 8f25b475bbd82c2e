// The system priced as one column's play shared by every column, against each column played as its
// own bet by EvaluatePlay; the integral's closed form against the walk over the same columns.
#include "systems/guarantee_table.h"
#include "systems/system_builder.h"
#include "systems/system_history.h"
#include "systems/system_plays.h"

#include "play/played_wheels.h"

#include "converted_archive.h"
#include "row_name.h"
#include "system_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <vector>

namespace {

using row_name::PrintTo;

constexpr SortStakes kSorts = {50, 100, 50, 0, 0};
constexpr SortStakes kSortsAndPlaces = {0, 100, 0, 0, 0, 50, 0, 100, 0, 0};
constexpr SortStakes kAmbettoToo = {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 50};

// The columns of a system as the same columns proven as a reduced system of ambo se escono 2, which
// every integral holds: its history is walked column by column.
DevelopedSystem AsReduced(const DevelopedSystem& integral) {
    SystemRequest request = integral.request;
    request.kind = SystemKind::Reduced;
    request.guarantee = {kLeastGuaranteedSort, kLeastGuaranteedSort};
    return ProveSystem(request, integral.columns);
}

// What the system's columns make, each played on its own by EvaluatePlay and added up colpo by colpo.
SystemHistory EachColumnOnItsOwn(const DevelopedSystem& system, WheelSet wheels, const SortStakes& stakes,
                                 const ConvertedArchive& archive) {
    SystemHistory sum;
    std::map<int, SystemWin> wins;
    for (const auto& column : system.columns) {
        const PlayCheck check = MakePlay(column, wheels, stakes);
        EXPECT_TRUE(check.ok()) << check.FirstMessage();
        const PlayRun run = EvaluatePlay(check.play, archive.draws, 0, archive.drawCount, 0);
        sum += run;
        sum.colpi = run.colpi;
        sum.cost += run.cost;
        sum.balances.resize(run.balances.size());
        for (std::size_t i = 0; i < run.balances.size(); ++i) sum.balances[i] += run.balances[i];
        for (const PlayedWin& win : run.wins) {
            SystemWin& into = wins[win.colpo];
            into = {win.colpo,
                    win.index,
                    std::string(win.Date()),
                    into.winningColumns + 1,
                    into.gross + win.price.gross,
                    into.tax + win.price.tax,
                    into.net + win.price.net,
                    0};
        }
    }
    for (auto& [colpo, win] : wins) {
        win.balance = sum.balances[static_cast<std::size_t>(colpo - 1)];
        sum.wins.push_back(win);
    }
    return sum;
}

void ExpectSameMoney(const SystemHistory& actual, const SystemHistory& expected) {
    EXPECT_EQ(static_cast<const Ledger&>(actual), static_cast<const Ledger&>(expected));
    EXPECT_EQ(actual.colpi, expected.colpi);
    EXPECT_EQ(actual.cost, expected.cost);
    EXPECT_EQ(actual.balances, expected.balances);
    ASSERT_EQ(actual.wins.size(), expected.wins.size());
    for (std::size_t i = 0; i < actual.wins.size(); ++i) {
        const SystemWin& a = actual.wins[i];
        const SystemWin& e = expected.wins[i];
        EXPECT_EQ(std::tie(a.colpo, a.index, a.date, a.winningColumns, a.gross, a.tax, a.net, a.balance),
                  std::tie(e.colpo, e.index, e.date, e.winningColumns, e.gross, e.tax, e.net, e.balance))
            << "win " << i;
    }
}

struct PricingRow {
    const char* name;
    SystemRequest request;
    const char* wheels;
    SortStakes stakes;
};

// The 2019 draws as the updater writes them.
class PricedIn2019 : public ::testing::TestWithParam<PricingRow> {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
    }
    ConvertedArchive archive;
};

class SystemPricing : public PricedIn2019 {};

// The numbers drawn most often on Bari in 2019 are among each massa, so that columns win often.
TEST_P(SystemPricing, AddsUpToEveryColumnPlayedOnItsOwn) {
    const PricingRow& row = GetParam();
    const DevelopedSystem system = DevelopSystem(row.request);
    ASSERT_TRUE(system.verified) << system.error;
    const WheelSet wheels = ReadPlayedWheels(row.wheels).wheels;
    const SystemPlays plays = MakeSystemPlays(system.columns, wheels, row.stakes);
    ASSERT_EQ(plays.error, "");
    EXPECT_EQ(plays.columns, static_cast<std::int64_t>(system.columns.size()));

    const SystemHistory history = EvaluateSystem(system, plays, archive.draws, 0, archive.drawCount, 0);
    const SystemHistory expected = EachColumnOnItsOwn(system, wheels, row.stakes, archive);
    ASSERT_GT(expected.wins.size(), 0U);
    ExpectSameMoney(history, expected);
}

std::vector<int> SpreadMassa(int n, int first) {
    std::vector<int> massa;
    for (int i = 0; i < n; ++i) massa.push_back(first + i * (90 - first) / n);
    return massa;
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemPricing,
    ::testing::Values(
        PricingRow{"IntegralInTerzineOnThreeWheels", Integral(SpreadMassa(8, 3), 3), "BA.NA.RM", kSorts},
        PricingRow{"IntegralWithPlacesOnEveryWheel", Integral(SpreadMassa(7, 5), 2), "TT", kSortsAndPlaces},
        // Seventy numbers do not fit a word of bits: the closed form needs none.
        PricingRow{"IntegralOfSeventyInAmbate", Integral(SpreadMassa(70, 1), 2), "BA", {0, 100, 0, 0, 0}},
        PricingRow{"ReducedInCinquineOnAllWheels", Reduced(SpreadMassa(10, 2), 5, 2, 3), "TT", kSorts},
        PricingRow{"ReducedWithPlaces", Reduced(SpreadMassa(7, 4), 3, 2, 2), "BA.FI", kSortsAndPlaces},
        // The ambetto's pairs hang on the numbers side by side in each column.
        PricingRow{"ReducedWithAmbetto", Reduced({20, 21, 22, 40, 41, 60, 61, 62}, 4, 2, 2), "BA.CA",
                   kAmbettoToo}),
    RowName());

class ClosedForm : public PricedIn2019 {};

// The integral's history and guarantee table, counted without walking its columns, are what the walk
// over the same columns finds.
TEST_P(ClosedForm, CountsWhatTheWalkOverTheColumnsFinds) {
    const PricingRow& row = GetParam();
    const DevelopedSystem integral = DevelopSystem(row.request);
    const DevelopedSystem walked = AsReduced(integral);
    ASSERT_TRUE(walked.verified);
    const SystemPlays plays =
        MakeSystemPlays(integral.columns, ReadPlayedWheels(row.wheels).wheels, row.stakes);
    ASSERT_EQ(plays.error, "");

    EXPECT_EQ(BuildGuaranteeTable(integral, plays), BuildGuaranteeTable(walked, plays));
    const SystemHistory counted = EvaluateSystem(integral, plays, archive.draws, 0, archive.drawCount, 0);
    const SystemHistory walk = EvaluateSystem(walked, plays, archive.draws, 0, archive.drawCount, 0);
    ASSERT_GT(walk.wins.size(), 0U);
    ExpectSameMoney(counted, walk);
    EXPECT_EQ(counted.guaranteeEvents, walk.guaranteeEvents);
    EXPECT_EQ(counted.guaranteeKept, walk.guaranteeKept);
    EXPECT_EQ(counted.indices, walk.indices);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, ClosedForm,
    ::testing::Values(
        PricingRow{"NineInQuartineOnTwoWheels", Integral(SpreadMassa(9, 1), 4), "BA.NA", kSorts},
        PricingRow{
            "TwelveInCinquineOnEveryWheel", Integral(SpreadMassa(12, 2), 5), "TT", {100, 100, 50, 50, 0}},
        PricingRow{"SevenInAmbateWithPlaces", Integral(SpreadMassa(7, 3), 2), "RM.TO.VE", kSortsAndPlaces}),
    RowName());

}  // namespace
