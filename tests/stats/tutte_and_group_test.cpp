#include "stats/group_statistics.h"
#include "stats/wheel_statistics.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

using Row = std::array<std::int32_t, kNumbersPerWheel>;
constexpr Row kMissing{};

constexpr int kBari = WheelPosition(Wheel::BARI);
constexpr int kCagliari = WheelPosition(Wheel::CAGLIARI);
constexpr int kNazionale = WheelPosition(Wheel::NAZIONALE);

// Four draws worked out by hand, each wheel's numbers in the order drawn. 1 comes out on Bari and
// Cagliari in draw 2; Cagliari has no numbers in draw 3, Nazionale none in draw 4; what the Nazionale
// draws (1, 2, 3 in draw 3) never reaches Tutte. 1 and 6 come out in draw 1 on different wheels.
DrawArchive TutteFixture() {
    const std::array<std::array<Row, 3>, 4> rows = {{
        // Bari, Cagliari, Nazionale
        {{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}}},
        {{{1, 20, 21, 22, 23}, {1, 2, 30, 31, 32}, {40, 41, 42, 43, 44}}},
        {{{50, 51, 52, 53, 54}, kMissing, {1, 2, 3, 60, 61}}},
        {{{72, 3, 70, 2, 71}, {3, 73, 74, 75, 76}, kMissing}},
    }};
    DrawArchive archive;
    for (int draw = 1; draw <= 4; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        record.index = draw;
        record.SetDate("2020/01/0" + std::to_string(draw));
        const auto& row = rows[static_cast<std::size_t>(draw - 1)];
        record.numbers[kBari] = row[0];
        record.numbers[kCagliari] = row[1];
        record.numbers[kNazionale] = row[2];
    }
    return archive;
}

struct TutteCase {
    std::string name;
    int wheel;     // kTutte or a wheel
    int position;  // 0: the number or pair itself; 1 to 5: that position of the draw
    int a;
    int b;  // 0 for a number
    Figures expected;
};

class TutteAndPositions : public testing::TestWithParam<TutteCase> {};

TEST_P(TutteAndPositions, MatchTheWorkedExample) {
    const TutteCase& row = GetParam();
    const AllWheelStatistics all = ComputeWheelStatistics(TutteFixture(), 4);
    const WheelStatistics& wheel = all[static_cast<std::size_t>(row.wheel)];
    const Figures& figures = row.position > 0 ? wheel.Position(row.position, row.a)
                             : row.b == 0     ? wheel.Number(row.a)
                                              : wheel.Pair(row.a, row.b);
    EXPECT_EQ(figures, row.expected);
}

// Figures are {Ritardo, Ritardo massimo, Frequenza, draw of the last appearance, Uscite on Tutte}.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, TutteAndPositions,
    testing::Values(
        TutteCase{"TutteTwoWheelsOfOneDrawAreOneDrawTwoAppearances", kTutte, 0, 1, 0, {2, 2, 2, 2, 3}},
        TutteCase{"TutteOutInTheLastDrawOnTwoWheels", kTutte, 0, 3, 0, {0, 2, 2, 4, 3}},
        TutteCase{"TutteLeavesTheNazionaleOut", kTutte, 0, 60, 0, {4, 4, 0, 0, 0}},
        TutteCase{"TutteOnlyOnTheWheelMissingLater", kTutte, 0, 6, 0, {3, 3, 1, 1, 1}},
        TutteCase{"TuttePairOnOneWheelOfEachDraw", kTutte, 0, 1, 2, {2, 2, 2, 2, 2}},
        TutteCase{"TuttePairNotFromTheNazionale", kTutte, 0, 2, 3, {0, 2, 2, 4, 2}},
        TutteCase{"TuttePairOnDifferentWheelsIsNoPair", kTutte, 0, 1, 6, {4, 4, 0, 0, 0}},
        TutteCase{"PositionTakesTheOrderDrawn", kBari, 2, 3, 0, {0, 3, 1, 4, 0}},
        TutteCase{"PositionOfTheFirstDrawOnly", kBari, 3, 3, 0, {3, 3, 1, 1, 0}},
        TutteCase{"PositionNeverDrawnThere", kBari, 1, 3, 0, {4, 4, 0, 0, 0}},
        TutteCase{"PositionSkipsTheWheelsMissingDraws", kCagliari, 1, 3, 0, {0, 2, 1, 4, 0}},
        TutteCase{"PositionOnTutte", kTutte, 1, 1, 0, {2, 2, 2, 2, 3}},
        TutteCase{"PositionOnTutteLeavesTheNazionaleOut", kTutte, 4, 60, 0, {4, 4, 0, 0, 0}}),
    RowName());

TEST(TutteStatistics, CountsTheDrawsOfAnyCityWheel) {
    const DrawArchive archive = TutteFixture();
    EXPECT_EQ(ComputeWheelStatistics(archive, 4)[kTutte].wheelDraws, 4);
    EXPECT_EQ(ComputeWheelStatistics(archive, 2)[kTutte].wheelDraws, 2);
    EXPECT_EQ(ComputeWheelStatistics(archive, 0)[kTutte].wheelDraws, 0);
}

struct GroupCase {
    std::string name;
    int wheel;
    int sort;
    SortFigures expected;
};

class GroupOfThree : public testing::TestWithParam<GroupCase> {};

// The group 1, 2, 3 hits Bari 3, 1, 0, 2 times in draws 1 to 4; Cagliari 0, 2, -, 1; the Nazionale
// -, -, 3, -; Tutte takes each draw's best city wheel: 3, 2, 0, 2.
TEST_P(GroupOfThree, MatchesTheWorkedExample) {
    const std::array<int, 3> group = {3, 1, 2};
    const GroupStatistics statistics = ComputeGroupStatistics(TutteFixture(), 4, group);
    EXPECT_EQ(statistics.sorts, 3);
    EXPECT_EQ(statistics.Of(GetParam().wheel, GetParam().sort), GetParam().expected);
}

// Each row: {{Ritardo, massimo, Frequenza, draw of the last appearance, Uscite}, mean wait in tenths}.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, GroupOfThree,
    testing::Values(GroupCase{"BariEstrattoWaitsOneAndAHalf", kBari, 1, {{0, 1, 3, 4, 0}, 15}},
                    GroupCase{"BariAmboWaitsThree", kBari, 2, {{0, 2, 2, 4, 0}, 30}},
                    GroupCase{"BariTernoOnceHasNoWait", kBari, 3, {{3, 3, 1, 1, 0}, -1}},
                    GroupCase{"CagliariSkipsItsMissingDraw", kCagliari, 1, {{0, 1, 2, 4, 0}, 10}},
                    GroupCase{"CagliariAmbo", kCagliari, 2, {{1, 1, 1, 2, 0}, -1}},
                    GroupCase{"CagliariTernoNever", kCagliari, 3, {{3, 3, 0, 0, 0}, -1}},
                    GroupCase{"NazionaleOnItsOwnDraws", kNazionale, 3, {{0, 2, 1, 3, 0}, -1}},
                    GroupCase{"TutteEstrattoOnFiveWheels", kTutte, 1, {{0, 1, 3, 4, 5}, 15}},
                    GroupCase{"TutteAmboOnThreeWheels", kTutte, 2, {{0, 1, 3, 4, 3}, 15}},
                    GroupCase{"TutteTernoWithoutTheNazionale", kTutte, 3, {{3, 3, 1, 1, 1}, -1}},
                    GroupCase{"NoQuaternaForThreeNumbers", kTutte, 4, {}}),
    RowName());

// The wait from one appearance to the next, rounded half up to the tenth: Bari's estratto of 1
// comes out in its draws 1, 2, 4 and 7 (6 / 3 = 2.0), of 50 in draws 1, 3 and 4 (3 / 2 = 1.5), of
// 51 in 2, 3, 4 and 6 (4 / 3 = 1.33), of 52 in 1, 6 and 7 (6 / 2 = 3.0), of 53 in 1, 2, 3, 4 and 6
// (5 / 4 = 1.25).
TEST(GroupStatistics, MeanWaitRoundsHalfUpToTheTenth) {
    const std::array<Row, 7> bari = {{{1, 50, 52, 53, 90},
                                      {1, 51, 53, 89, 88},
                                      {50, 51, 53, 86, 85},
                                      {1, 50, 51, 53, 83},
                                      {82, 81, 80, 79, 78},
                                      {51, 52, 53, 76, 75},
                                      {1, 52, 74, 73, 72}}};
    DrawArchive archive;
    for (int draw = 1; draw <= 7; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        record.index = draw;
        record.numbers[kBari] = bari[static_cast<std::size_t>(draw - 1)];
    }
    const std::vector<std::pair<int, std::int32_t>> expected = {
        {1, 20}, {50, 15}, {51, 13}, {52, 30}, {53, 13}};
    for (const auto& [number, tenths] : expected) {
        const std::array<int, 1> group = {number};
        EXPECT_EQ(ComputeGroupStatistics(archive, 7, group).Of(kBari, 1).meanWaitTenths, tenths) << number;
    }
    // 1 and 51 together: estratto in draws 1, 2, 3, 4, 6, 7 (6 / 5 = 1.2); ambo in draws 2 and 4.
    const std::array<int, 2> pair = {1, 51};
    const GroupStatistics both = ComputeGroupStatistics(archive, 7, pair);
    EXPECT_EQ(both.Of(kBari, 1).meanWaitTenths, 12);
    EXPECT_EQ(both.Of(kBari, 2), (SortFigures{{3, 3, 2, 4, 0}, 20}));
}

struct GroupSizeCase {
    std::string name;
    std::vector<int> group;
    int sorts;
};

class GroupSize : public testing::TestWithParam<GroupSizeCase> {};

// Repeats and numbers outside 1..90 are no members; past twenty numbers the group is full.
TEST_P(GroupSize, SortsFollowTheDistinctNumbers) {
    EXPECT_EQ(ComputeGroupStatistics(TutteFixture(), 4, GetParam().group).sorts, GetParam().sorts);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, GroupSize,
    testing::Values(GroupSizeCase{"Empty", {}, 0}, GroupSizeCase{"RepeatedNumber", {7, 7}, 1},
                    GroupSizeCase{"OutOfRange", {0, 91, -5, 90}, 1},
                    GroupSizeCase{"TenNumbersMakeFiveSorts", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5}),
    RowName());

// The 21st number is not in the group: 21 drawn alone on Bari gives no estratto.
TEST(GroupStatistics, TakesTheFirstTwentyNumbers) {
    std::vector<int> group;
    for (int n = 1; n <= 21; ++n) group.push_back(n);
    DrawArchive archive;
    DrawRecord& record = archive.SlotForWriting(1);
    record.index = 1;
    record.numbers[kBari] = {21, 80, 81, 82, 83};
    EXPECT_EQ(ComputeGroupStatistics(archive, 1, group).Of(kBari, 1).figures.frequency, 0);
    group.front() = 80;
    EXPECT_EQ(ComputeGroupStatistics(archive, 1, group).Of(kBari, 1).figures.frequency, 1);
}

// A row with a number twice or a value outside 1..90 (a hand-edited history): a number given twice
// is one member, and no such value is read as a member, whatever its low bits: 129 and -127 end in
// the bits of 1, 131 in those of 3.
TEST(GroupStatistics, RowWithRepeatsAndStrayValues) {
    const std::array<Row, 3> bari = {{{1, 1, 50, 51, 52}, {2, INT32_MIN, 129, 131, 60}, {-127, 0, 0, 0, 0}}};
    DrawArchive archive;
    for (int draw = 1; draw <= 3; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        record.index = draw;
        record.numbers[kBari] = bari[static_cast<std::size_t>(draw - 1)];
    }
    const std::array<int, 3> group = {1, 2, 3};
    const GroupStatistics statistics = ComputeGroupStatistics(archive, 3, group);
    EXPECT_EQ(statistics.wheelDraws[kBari], 3);
    EXPECT_EQ(statistics.Of(kBari, 1), (SortFigures{{1, 1, 2, 2, 0}, 10}));
    EXPECT_EQ(statistics.Of(kBari, 2), (SortFigures{{3, 3, 0, 0, 0}, -1}));
}

// The figures of a group worked out from their definitions, row by row and sort by sort, for the
// oracle below: a wheel's draw is one where not all five are 0; the members are the distinct group
// numbers among the five; Tutte counts a draw where any city wheel has numbers, with the most
// members of any city wheel.
SortFigures GroupFiguresByDefinition(const DrawArchive& archive, int current, const std::vector<int>& group,
                                     std::size_t row, int sort) {
    std::vector<std::int32_t> ordinalsOut;
    std::int32_t ordinal = 0;
    std::int32_t lastDraw = 0;
    const auto membersOn = [&](const Row& numbers) {
        int members = 0;
        for (const int n : group) members += std::find(numbers.begin(), numbers.end(), n) != numbers.end();
        return members;
    };
    const auto hasNumbers = [](const Row& numbers) {
        return std::any_of(numbers.begin(), numbers.end(), [](std::int32_t n) { return n != 0; });
    };
    for (int draw = 1; draw <= current; ++draw) {
        const DrawRecord& record = archive[draw];
        bool counts = false;
        int members = 0;
        const std::size_t firstWheel = row == kTutte ? 0 : row;
        const std::size_t endWheel = row == kTutte ? kCityWheelCount : row + 1;
        for (std::size_t w = firstWheel; w < endWheel; ++w) {
            if (!hasNumbers(record.numbers[w])) continue;
            counts = true;
            members = std::max(members, membersOn(record.numbers[w]));
        }
        if (!counts) continue;
        ++ordinal;
        if (members < sort) continue;
        ordinalsOut.push_back(ordinal);
        lastDraw = draw;
    }
    SortFigures expected;
    const std::int32_t last = ordinalsOut.empty() ? 0 : ordinalsOut.back();
    expected.figures.delay = ordinal - last;
    expected.figures.longestDelay = expected.figures.delay;
    std::int32_t previous = 0;
    for (const std::int32_t out : ordinalsOut) {
        expected.figures.longestDelay = std::max(expected.figures.longestDelay, out - previous - 1);
        previous = out;
    }
    expected.figures.frequency = static_cast<std::int32_t>(ordinalsOut.size());
    expected.figures.lastDraw = lastDraw;
    if (ordinalsOut.size() >= 2) {
        const std::int64_t waits = static_cast<std::int64_t>(ordinalsOut.size()) - 1;
        expected.meanWaitTenths =
            static_cast<std::int32_t>((20 * std::int64_t{last - ordinalsOut.front()} + waits) / (2 * waits));
    }
    return expected;
}

// Every row and sort of a group against its definition on a random archive of draws near enough to
// the group to make every sort, with wheels missing, numbers repeated and values a damaged history
// may hold (past 127, below 0).
TEST(GroupStatistics, EveryRowAndSortAsDefined) {
    std::mt19937 random(20260821);
    const std::vector<int> group = {3, 7, 11, 15, 19, 23, 27};
    const std::array<std::int32_t, 6> odd = {0, 95, 128, -1, -2147483647 - 1, 2147483647};
    constexpr int kDraws = 400;
    DrawArchive archive;
    for (int draw = 1; draw <= kDraws; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        record.index = draw;
        for (std::size_t w = 0; w < kWheelCount; ++w) {
            const unsigned kind = random() % 16;
            for (std::int32_t& n : record.numbers[w]) {
                n = kind == 0 ? 0 : static_cast<std::int32_t>(1 + random() % 30);
                if (kind == 1) n = odd[random() % odd.size()];
            }
        }
    }
    const GroupStatistics statistics = ComputeGroupStatistics(archive, kDraws, group);
    ASSERT_EQ(statistics.sorts, kSortsOfAWheel);
    for (std::size_t row = 0; row <= kTutte; ++row) {
        for (int sort = 1; sort <= kSortsOfAWheel; ++sort) {
            SortFigures expected = GroupFiguresByDefinition(archive, kDraws, group, row, sort);
            if (row == kTutte) {
                for (std::size_t w = 0; w < kCityWheelCount; ++w)
                    expected.figures.appearances +=
                        statistics.Of(static_cast<int>(w), sort).figures.frequency;
            }
            EXPECT_EQ(statistics.Of(static_cast<int>(row), sort), expected)
                << "row " << row << " sort " << sort;
        }
    }
}

}  // namespace
