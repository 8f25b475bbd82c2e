#include "methods/method_picks.h"

#include "stats/wheel_statistics.h"

#include "method_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

// SplitMix64's published first outputs for seed 0: the generator is the same everywhere.
TEST(CaseRandom, GivesSplitMix64sKnownSequence) {
    CaseRandom random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFU);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4U);
    EXPECT_EQ(random.Next(), 0x06C45D188009454FU);
}

// The picks of seed 7, the window's default, as an independent script of the same steps gives them, fixed
// here so that a change of the mapping from the generator to numbers, which would change every player's
// figures, cannot go unnoticed.
TEST(CaseRandom, SeedSevenPicksTheSameNumbersEverywhere) {
    CaseRandom random(7);
    const PickedNumbers first = PickAtRandom(random, 2);
    const PickedNumbers second = PickAtRandom(random, 5);
    EXPECT_EQ(std::vector<std::int32_t>(first.View().begin(), first.View().end()),
              (std::vector<std::int32_t>{2, 58}));
    EXPECT_EQ(std::vector<std::int32_t>(second.View().begin(), second.View().end()),
              (std::vector<std::int32_t>{21, 29, 31, 37, 48}));
}

TEST(CaseRandom, PicksDistinctNumbersOfTheRangeEquallyOften) {
    CaseRandom random(12345);
    constexpr int kRounds = 18000;
    std::array<int, kHighestNumber + 1> seen{};
    for (int round = 0; round < kRounds; ++round) {
        const PickedNumbers picked = PickAtRandom(random, 5);
        ASSERT_EQ(picked.count, 5);
        ASSERT_TRUE(std::is_sorted(picked.View().begin(), picked.View().end()));
        ASSERT_EQ(std::set<std::int32_t>(picked.View().begin(), picked.View().end()).size(), 5U);
        for (const std::int32_t n : picked.View()) {
            ASSERT_GE(n, kLowestNumber);
            ASSERT_LE(n, kHighestNumber);
            ++seen[static_cast<std::size_t>(n)];
        }
    }
    // 1000 expected each, with a standard deviation near 31: a bias of a few per cent shows.
    const auto [fewest, most] = std::minmax_element(seen.begin() + 1, seen.end());
    EXPECT_GT(*fewest, 850);
    EXPECT_LT(*most, 1150);
}

// The tracker's ritardo is the statistics window's, draw after draw, on a random history where
// Bari misses some draws and repeats numbers within a row.
TEST(WheelTracker, RitardoMatchesTheStatisticsAtEveryDraw) {
    std::mt19937 engine(2026);
    std::vector<std::array<std::int32_t, kNumbersPerWheel>> bari(300);
    for (auto& row : bari) {
        for (auto& n : row) n = static_cast<std::int32_t>(engine() % 30) + 1;
        if (engine() % 10 == 0) row = {};
    }
    const DrawArchive archive = BariHistory(bari);
    WheelTracker tracker(Wheel::BARI, 10);
    for (int draw = 1; draw <= static_cast<int>(bari.size()); ++draw) {
        tracker.Advance(archive[draw]);
        const AllWheelStatistics all = ComputeWheelStatistics(archive, draw);
        const WheelStatistics& statistics = all[static_cast<std::size_t>(WheelPosition(Wheel::BARI))];
        ASSERT_EQ(tracker.WheelDraws(), statistics.wheelDraws) << "draw " << draw;
        for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
            ASSERT_EQ(tracker.Delay(n), statistics.Number(n).delay) << "number " << n << " draw " << draw;
        }
    }
}

// The window counts only the wheel's own draws, the latest `window` of them, a repeat once.
TEST(WheelTracker, WindowFrequencyCountsTheWheelsLatestDraws) {
    using Row = std::array<std::int32_t, kNumbersPerWheel>;
    const DrawArchive archive = BariHistory(
        {Row{1, 2, 3, 4, 5}, Row{1, 1, 6, 7, 8}, Row{}, Row{1, 9, 10, 11, 12}, Row{13, 14, 15, 16, 17}});
    WheelTracker tracker(Wheel::BARI, 3);
    for (int draw = 1; draw <= 5; ++draw) tracker.Advance(archive[draw]);
    // Bari's last three draws are draws 2, 4 and 5: 1 twice, 2 no more.
    EXPECT_EQ(tracker.WindowFrequency(1), 2);
    EXPECT_EQ(tracker.WindowFrequency(2), 0);
    EXPECT_EQ(tracker.WindowFrequency(6), 1);
    EXPECT_EQ(tracker.WindowFrequency(13), 1);
    EXPECT_EQ(tracker.WheelDraws(), 4);
    EXPECT_EQ(tracker.Delay(1), 1);
}

}  // namespace
