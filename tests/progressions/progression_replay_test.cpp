#include "progressions/progression_replay.h"

#include "converted_archive.h"
#include "draw_fixture.h"
#include "play_fixture.h"
#include "progression_fixture.h"

#include "play/play_run.h"
#include "play/played_wheels.h"
#include "stats/wheel_draws.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::array<std::int32_t, kNumbersPerWheel> kSeven = {7, 1, 2, 3, 4};
constexpr std::array<std::int32_t, kNumbersPerWheel> kNone = {0, 0, 0, 0, 0};

ProgressionPlan Plan(std::vector<std::int32_t> numbers, const char* wheels, const SortStakes& stakes,
                     int colpi, Cents gain) {
    return MakeProgressionPlan(Settings(std::move(numbers), wheels, stakes, colpi, gain));
}

struct CycleFigures {
    std::int32_t firstDraw;
    std::int32_t lastDraw;
    int colpi;
    bool won;
    Cents balanceAfter;

    friend bool operator==(const CycleFigures&, const CycleFigures&) = default;
};

CycleFigures Figures(const ProgressionCycle& cycle) {
    return {cycle.firstDraw, cycle.lastDraw, cycle.colpi, cycle.won, cycle.balanceAfter};
}

// Estratto on 7 at Bari, 10 € a cycle, three colpi of 1,10, 1,20 and 1,35 €; from draw 1 on. The 7
// comes out at draw 6 only, the second colpo of the second cycle: 1,20 € pays 13,48 € gross, 1,08 € tax.
// Bari has no numbers at draw 7, which is no colpo; the archive ends one colpo into a fifth cycle.
TEST(ProgressionReplay, FollowsASmallHistoryCycleByCycle) {
    const ProgressionPlan plan = Plan({7}, "BA.", Stakes({100, 0, 0, 0, 0}), 3, 1'000);
    ASSERT_EQ(plan.rows.size(), 3U);
    const DrawArchive archive = MakeArchive(14, {{6, Wheel::BARI, kSeven}, {7, Wheel::BARI, kNone}});

    const ProgressionReplay replay = ReplayProgression(plan, archive, 1, 14);
    std::vector<CycleFigures> cycles;
    for (const ProgressionCycle& cycle : replay.cycles) cycles.push_back(Figures(cycle));
    EXPECT_EQ(
        cycles,
        (std::vector<CycleFigures>{
            {2, 4, 3, false, -365}, {5, 6, 2, true, 645}, {8, 10, 3, false, 280}, {11, 13, 3, false, -85}}));
    ASSERT_TRUE(replay.open.has_value());
    EXPECT_EQ(Figures(*replay.open), (CycleFigures{14, 14, 1, false, -195}));
    EXPECT_EQ(replay.open->ledger.spent, 110);
    EXPECT_EQ(replay.reached, 1);
    EXPECT_EQ(replay.lost, 3);
    EXPECT_EQ(replay.longestLostRun, 2);
    // Down 3,65 € after the first cycle, 1,10 and 1,20 € more are staked before the 7 comes out.
    EXPECT_EQ(replay.deepest, -595);
    EXPECT_EQ(replay.ledger, (Ledger{1'435, 1'348, 108, 1'240, -195}));
    ASSERT_EQ(replay.colpi.size(), 12U);
    EXPECT_EQ(replay.colpi[4].draw, 6);
    EXPECT_TRUE(replay.colpi[4].wins);
    EXPECT_EQ(replay.colpi[5].draw, 8);
}

TEST(ProgressionReplay, APlanWithoutRowsOrAStoppedCallReplaysNothing) {
    const DrawArchive archive = MakeArchive(14, {{6, Wheel::BARI, kSeven}});
    const ProgressionPlan none = Plan({7}, "BA.", Stakes({0, 100, 0, 0, 0}), 3, 1'000);
    EXPECT_TRUE(ReplayProgression(none, archive, 1, 14).colpi.empty());

    std::stop_source stop;
    stop.request_stop();
    const ProgressionReplay stopped = ReplayProgression(Plan({7}, "BA.", Stakes({100, 0, 0, 0, 0}), 3, 1'000),
                                                        archive, 1, 14, LongWork(stop.get_token(), nullptr));
    EXPECT_TRUE(stopped.colpi.empty());
}

// Estratto on 7 at Bari with no gain asked: 1 € pays back ten colpi, so every row stakes 1 € and the
// replay spends and wins what the same play kept over the same draws does, one cycle ended per win.
TEST(ProgressionReplay, AFlatPlanOnTheRealArchiveMatchesThePlayKept) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive real = ConvertEdition(kEditionAugust1, "2017/", "2020/");
    ASSERT_GT(real.drawCount, 400);
    const ProgressionPlan plan = Plan({7}, "BA.", Stakes({100, 0, 0, 0, 0}), 10, 0);
    ASSERT_EQ(plan.rows.size(), 10U);
    ASSERT_EQ(plan.rows.back().cost, 100);

    const ProgressionReplay replay = ReplayProgression(plan, real.draws, 1, real.drawCount);
    const PlayRun run = EvaluatePlay(plan.rows.front().play, real.draws, 1, real.drawCount, 0);
    EXPECT_EQ(static_cast<Ledger>(run), replay.ledger);
    EXPECT_EQ(replay.reached, static_cast<int>(run.wins.size()));
    EXPECT_GT(replay.reached, 10);
    int colpi = replay.open ? replay.open->colpi : 0;
    Ledger cycles = replay.open ? replay.open->ledger : Ledger{};
    for (const ProgressionCycle& cycle : replay.cycles) {
        colpi += cycle.colpi;
        cycles += cycle.ledger;
        EXPECT_TRUE(cycle.won || cycle.colpi == 10);
    }
    EXPECT_EQ(colpi, run.colpi);
    EXPECT_EQ(cycles, replay.ledger);
    EXPECT_EQ(replay.reached + replay.lost, static_cast<int>(replay.cycles.size()));
}

// The Nazionale has numbers from 2005: a plan on it alone has no colpo before.
TEST(ProgressionReplay, OnTheRealArchiveADrawWithoutThePlayedWheelIsNoColpo) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive real = ConvertEdition(kEditionAugust1, "2004/", "2006/");
    const ProgressionPlan plan = Plan({7, 8, 9}, "RN.", Stakes({100, 0, 0, 0, 0}), 36, 500);
    ASSERT_FALSE(plan.rows.empty()) << plan.why;
    const ProgressionReplay replay = ReplayProgression(plan, real.draws, 1, real.drawCount);
    const auto nazionale = static_cast<std::size_t>(WheelPosition(Wheel::NAZIONALE));
    int withNumbers = 0;
    for (int index = 2; index <= real.drawCount; ++index)
        withNumbers += WheelHasNumbers(real.draws[index].numbers[nazionale]) ? 1 : 0;
    ASSERT_GT(withNumbers, 50);
    ASSERT_LT(withNumbers, real.drawCount - 50);
    EXPECT_EQ(static_cast<int>(replay.colpi.size()), withNumbers);
    EXPECT_EQ(real.draws[replay.colpi.front().draw].Date().substr(6), "2005");
}

}  // namespace
