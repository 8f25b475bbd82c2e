#include "systems/system_history.h"

#include "converted_archive.h"
#include "row_name.h"
#include "system_fixture.h"
#include "systems/system_builder.h"
#include "systems/system_plays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

constexpr WheelSet kBari = 1;

// 5, 65 and 86 in ambate (the integral in columns of two) on Bari, 0.50 on estratto and 0.50 on ambo
// each, for seven colpi after the draw of 18/04/2019. A column's estratto pays 0.50 × 11.23 / 2 =
// 2.8075 (2.81), two of them 5.615 (5.62); its ambo 125.00. Each column's win is withheld on its own:
// 8 % of 2.81 is 0.2248 (0.22), of 130.62 is 10.4496 (10.45).
//   20/04/2019 BA 63 4 46 16 5    5-65 and 5-86 an estratto each      5.62, tax 0.44
//   23/04/2019 BA 5 31 30 47 89   the same                            5.62, tax 0.44
//   26/04/2019 BA 5 16 86 65 26   every column 2 estratti and ambo  391.86, tax 31.35
//   27/04/2019 BA 86 49 58 65 90  65-86 130.62; 5-65 and 5-86 2.81  136.24, tax 10.89
//   30/04, 02/05, 04/05/2019      none of the three on Bari
TEST(SystemHistory, AddsTheColumnsPlaysColpoByColpo) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
    const int shown = archive.IndexOfDate("18/04/2019");
    ASSERT_GT(shown, 0);
    const DevelopedSystem system = DevelopSystem(Integral({5, 65, 86}, 2));
    const SystemPlays plays = MakeSystemPlays(system.columns, kBari, {50, 50, 0, 0, 0});
    ASSERT_EQ(plays.error, "");

    const SystemHistory history = EvaluateSystem(system, plays, archive.draws, shown, archive.drawCount, 7);
    EXPECT_EQ(history.colpi, 7);
    EXPECT_EQ(history.cost, 300);
    EXPECT_EQ(history.spent, 2'100);
    EXPECT_EQ(history.gross, 53'934);
    EXPECT_EQ(history.tax, 4'312);
    EXPECT_EQ(history.net, 49'622);
    EXPECT_EQ(history.balance, 47'522);
    EXPECT_EQ(history.winningColpi, 4);
    EXPECT_EQ(history.guaranteeEvents, 2);  // 26/04 and 27/04
    EXPECT_EQ(history.guaranteeKept, 2);
    EXPECT_EQ(history.firstBrokenIndex, -1);
    EXPECT_EQ(history.balances, (std::vector<Cents>{218, 436, 36'187, 48'422, 48'122, 47'822, 47'522}));

    struct Expected {
        int colpo;
        const char* date;
        int columns;
        Cents gross;
        Cents tax;
        Cents balance;
    };
    const Expected expected[] = {
        {1, "20/04/2019", 2, 562, 44, 218},
        {2, "23/04/2019", 2, 562, 44, 436},
        {3, "26/04/2019", 3, 39'186, 3'135, 36'187},
        {4, "27/04/2019", 3, 13'624, 1'089, 48'422},
    };
    ASSERT_EQ(history.wins.size(), std::size(expected));
    for (std::size_t i = 0; i < history.wins.size(); ++i) {
        const SystemWin& win = history.wins[i];
        EXPECT_EQ(win.colpo, expected[i].colpo);
        EXPECT_EQ(win.date, expected[i].date);
        EXPECT_EQ(win.winningColumns, expected[i].columns);
        EXPECT_EQ(win.gross, expected[i].gross);
        EXPECT_EQ(win.tax, expected[i].tax);
        EXPECT_EQ(win.net, expected[i].gross - expected[i].tax);
        EXPECT_EQ(win.balance, expected[i].balance);
    }
}

// A system that lacks 65-86, played as if it held "ambo se escono 2": on 26/04 all three come out
// and 5-65 wins, on 27/04 only 65 and 86 do, which no column holds. The history names that draw.
TEST(SystemHistory, FindsTheDrawWhereABrokenSystemMissedItsGuarantee) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
    const int shown = archive.IndexOfDate("18/04/2019");
    const std::vector<int> massa = {5, 65, 86};
    const DevelopedSystem broken = ProveSystem(Reduced(massa, 2, 2, 2), {{5, 65}, {5, 86}});
    ASSERT_FALSE(broken.verified);
    const SystemPlays plays = MakeSystemPlays(broken.columns, kBari, {0, 100, 0, 0, 0});
    ASSERT_EQ(plays.error, "");

    const SystemHistory history = EvaluateSystem(broken, plays, archive.draws, shown, archive.drawCount, 7);
    EXPECT_EQ(history.guaranteeEvents, 2);
    EXPECT_EQ(history.guaranteeKept, 1);
    EXPECT_EQ(history.firstBrokenIndex, archive.IndexOfDate("27/04/2019"));
    EXPECT_EQ(history.firstBrokenWheel, 0);
    // The same columns promising only "ambo se escono 3" have no event to break in these draws.
    const DevelopedSystem weakerSystem = ProveSystem(Reduced(massa, 2, 2, 3), broken.columns);
    const SystemHistory weaker =
        EvaluateSystem(weakerSystem, plays, archive.draws, shown, archive.drawCount, 7);
    EXPECT_EQ(weaker.guaranteeEvents, 1);
    EXPECT_EQ(weaker.guaranteeKept, 1);
}

// A hand-edited history may give a number twice in a row, and the reader keeps the row as it
// stands. Such a number came out once: it makes no event of the guarantee on its own and gives no
// column a second hit. Each row edits one Bari line of the stretch above, played with "ambo se
// escono 2" on 5, 65 and 86, whose true events are 26/04 and 27/04.
struct RepeatedNumberRow {
    const char* name;
    const char* line;    // as the updater wrote it
    const char* edited;  // as the player left it
    std::vector<std::vector<int>> columns;
    int events;
    int kept;
    const char* brokenOn;  // nullptr when the guarantee held
};

class RepeatedNumber : public ::testing::TestWithParam<RepeatedNumberRow> {};

TEST_P(RepeatedNumber, CountsTheNumberOnce) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const RepeatedNumberRow& row = GetParam();
    std::string text = ConvertedHistoryText(kEditionAugust21, "2019/", "2020/");
    const std::size_t at = text.find(row.line);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(row.line).size(), row.edited);
    ConvertedArchive archive;
    archive.drawCount = ParseHistory(archive.draws, text);
    const int shown = archive.IndexOfDate("18/04/2019");
    ASSERT_GT(shown, 0);
    const std::string date = std::string(row.edited).substr(0, 10);
    const auto& bari = archive.draws[archive.IndexOfDate(date)].numbers[0];
    ASSERT_LT(std::set<std::int32_t>(bari.begin(), bari.end()).size(), bari.size())
        << "the reader did not keep the repeated number";

    const std::vector<int> massa = {5, 65, 86};
    const DevelopedSystem system = ProveSystem(Reduced(massa, 2, 2, 2), row.columns);
    const SystemPlays plays = MakeSystemPlays(system.columns, kBari, {0, 100, 0, 0, 0});
    ASSERT_EQ(plays.error, "");
    const SystemHistory history = EvaluateSystem(system, plays, archive.draws, shown, archive.drawCount, 7);
    EXPECT_EQ(history.guaranteeEvents, row.events);
    EXPECT_EQ(history.guaranteeKept, row.kept);
    EXPECT_EQ(history.firstBrokenIndex, row.brokenOn ? archive.IndexOfDate(row.brokenOn) : -1);
}

INSTANTIATE_TEST_SUITE_P(
    SystemHistory, RepeatedNumber,
    ::testing::Values(
        // Counted twice, 5 would make an event that 65-86 misses: a defect the system does not have.
        RepeatedNumberRow{"MassaNumberTwiceIsNoEvent",
                          "23/04/2019\tBA\t5\t31\t30\t47\t89\n",
                          "23/04/2019\tBA\t5\t5\t30\t47\t89\n",
                          {{65, 86}},
                          2,
                          2,
                          nullptr},
        // Counted twice, 86 would give 5-86 the ambo and hide the miss of 65-86.
        RepeatedNumberRow{"ColumnNumberTwiceIsNoHit",
                          "27/04/2019\tBA\t86\t49\t58\t65\t90\n",
                          "27/04/2019\tBA\t86\t49\t86\t65\t90\n",
                          {{5, 65}, {5, 86}},
                          2,
                          1,
                          "27/04/2019"},
        // A draw holding none of the three made to hold 65 three times: one number, no event.
        RepeatedNumberRow{"MassaNumberThriceIsNoEvent",
                          "30/04/2019\tBA\t78\t24\t12\t39\t6\n",
                          "30/04/2019\tBA\t65\t65\t12\t65\t6\n",
                          {{5, 65}, {5, 86}, {65, 86}},
                          2,
                          2,
                          nullptr}),
    RowName());

}  // namespace
