#include "systems/guarantee_table.h"

#include "system_fixture.h"
#include "systems/system_plays.h"

#include <gtest/gtest.h>

namespace {

constexpr WheelSet kBari = 1;
constexpr SortStakes kOneEuroOnAmbo = {0, 100, 0, 0, 0};

// Ten numbers in two cinquine, 1 euro on ambo on Bari. An ambo of a cinquina pays 250 / C(5, 2) =
// 25 euro. The j drawn fall as (j, 0), (j - 1, 1), ... between the two cinquine.
TEST(GuaranteeTable, CountsWinningColumnsOverEveryWayTheDrawnCanFall) {
    const DevelopedSystem system =
        ProveSystem(Reduced(MassaOneTo(10), 5, 2, 3), {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    const SystemPlays plays = MakeSystemPlays(system.columns, kBari, kOneEuroOnAmbo);
    ASSERT_EQ(plays.error, "");
    EXPECT_EQ(plays.cost, 200);

    const std::vector<GuaranteeRow> rows = BuildGuaranteeTable(system, plays);
    ASSERT_EQ(rows.size(), 10U);  // j = 2..5 with the sorts ambo..j
    const std::vector<GuaranteeRow> expected = {
        // Two drawn: 20 of the 45 pairs lie in one cinquina; 1 and 6 in none.
        {2, 2, 0, 444'444, 0},
        // Three drawn always put two together; 20 of the 120 are all in one cinquina.
        {3, 2, 1, 1'000'000, 2'500},
        {3, 3, 0, 166'667, 2'500},
        // Four: 10 ways as (4, 0), 100 as (3, 1), 100 as (2, 2), which wins 2 ambi for 50 euro.
        {4, 2, 1, 1'476'190, 5'000},
        {4, 3, 0, 523'810, 5'000},
        {4, 4, 0, 47'619, 5'000},
    };
    EXPECT_EQ(std::vector<GuaranteeRow>(rows.begin(), rows.begin() + 6), expected);
    // The counts are of columns and say so; the win is the draw's whole, two ambi when (2, 2) fall.
    const std::vector<std::string> lines = GuaranteeLines(rows);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(
        lines[1],
        "se escono 3 numeri: ambo in almeno 1 colonna (in media 1,0 colonne); terno in almeno 0 colonne "
        "(in media 0,2 colonne); vincita lorda minima 25,00 \xE2\x82\xAC");
    EXPECT_EQ(
        lines[2],
        "se escono 4 numeri: ambo in almeno 1 colonna (in media 1,5 colonne); terno in almeno 0 colonne "
        "(in media 0,5 colonne); quaterna in almeno 0 colonne (in media 0,0 colonne); vincita lorda "
        "minima 50,00 \xE2\x82\xAC");
}

TEST(GuaranteeTable, IntegralCountsTheColumnsEveryDrawnSetMeets) {
    // Seven numbers in 35 terzine: two drawn are together in 5 of them, three in 13 (1 with all three).
    const DevelopedSystem system = DevelopSystem(Integral(MassaOneTo(7), 3));
    const SystemPlays plays = MakeSystemPlays(system.columns, kBari, kOneEuroOnAmbo);
    const std::vector<GuaranteeRow> rows = BuildGuaranteeTable(system, plays);
    ASSERT_GE(rows.size(), 3U);
    // An ambo of a terzina pays 250 / 3 = 83.33 euro: five of them 416.65.
    EXPECT_EQ(rows[0], (GuaranteeRow{2, 2, 5, 5'000'000, 41'665}));
    EXPECT_EQ(rows[1], (GuaranteeRow{3, 2, 13, 13'000'000, 124'996}));
    EXPECT_EQ(rows[2], (GuaranteeRow{3, 3, 1, 1'000'000, 124'996}));
}

TEST(SystemPlays, AColumnThePlayRefusesStopsTheSystem) {
    const SystemPlays plays = MakeSystemPlays({{1, 2}, {3, 4}}, kBari, {0, 0, 100, 0, 0});
    EXPECT_EQ(plays.error, "Per la sorte terno servono almeno 3 numeri.");
    EXPECT_TRUE(plays.empty());
}

}  // namespace
