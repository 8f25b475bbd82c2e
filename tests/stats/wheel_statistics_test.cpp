#include "stats/wheel_statistics.h"

#include "stats/wheel_draws.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

using Row = std::array<std::int32_t, kNumbersPerWheel>;
constexpr Row kMissing{};

// Six draws worked out by hand. Bari comes out in every draw; Cagliari only in draws 2, 4 and 5;
// Nazionale never. Draw 6 of Bari repeats 40 (first seen after five draws) and carries 95, which
// is no lottery number.
DrawArchive HandFixture() {
    const std::array<Row, 6> bari = {{{1, 2, 3, 4, 5},
                                      {1, 6, 7, 8, 9},
                                      {10, 11, 12, 13, 14},
                                      {1, 2, 15, 16, 17},
                                      {18, 19, 20, 21, 22},
                                      {40, 2, 40, 1, 95}}};
    const std::array<Row, 6> cagliari = {
        {kMissing, {7, 8, 9, 10, 11}, kMissing, {7, 50, 51, 52, 53}, {60, 61, 62, 63, 64}, kMissing}};
    DrawArchive archive;
    for (int draw = 1; draw <= 6; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        record.index = draw;
        record.SetDate("2020/01/0" + std::to_string(draw));
        record.numbers[static_cast<std::size_t>(WheelPosition(Wheel::BARI))] =
            bari[static_cast<std::size_t>(draw - 1)];
        record.numbers[static_cast<std::size_t>(WheelPosition(Wheel::CAGLIARI))] =
            cagliari[static_cast<std::size_t>(draw - 1)];
    }
    return archive;
}

const WheelStatistics& Of(const AllWheelStatistics& all, Wheel wheel) {
    return all[static_cast<std::size_t>(WheelPosition(wheel))];
}

struct HandCase {
    std::string name;
    int current;
    Wheel wheel;
    int a;
    int b;  // 0 for a number
    Figures expected;
    const char* lastDate;
};

class HandWorkedFigures : public testing::TestWithParam<HandCase> {};

TEST_P(HandWorkedFigures, MatchTheWorkedExample) {
    const HandCase& row = GetParam();
    const DrawArchive archive = HandFixture();
    const AllWheelStatistics all = ComputeWheelStatistics(archive, row.current);
    const WheelStatistics& wheel = Of(all, row.wheel);
    const Figures& figures = row.b == 0 ? wheel.Number(row.a) : wheel.Pair(row.a, row.b);
    EXPECT_EQ(figures, row.expected);
    EXPECT_EQ(LastAppearanceDate(archive, figures), row.lastDate);
}

// Figures are {Ritardo, Ritardo massimo, Frequenza, draw of the last appearance}.
INSTANTIATE_TEST_SUITE_P(
    WheelStatistics, HandWorkedFigures,
    testing::Values(
        HandCase{"OutInLatestDrawWithGapsOfZeroAndOne", 6, Wheel::BARI, 1, 0, {0, 1, 4, 6}, "2020/01/06"},
        HandCase{"OutInLatestDrawLongestGapTwo", 6, Wheel::BARI, 2, 0, {0, 2, 3, 6}, "2020/01/06"},
        HandCase{"OutOnlyInFirstDraw", 6, Wheel::BARI, 3, 0, {5, 5, 1, 1}, "2020/01/01"},
        HandCase{"FirstOutAfterTwoDraws", 6, Wheel::BARI, 10, 0, {3, 3, 1, 3}, "2020/01/03"},
        HandCase{"NeverOut", 6, Wheel::BARI, 90, 0, {6, 6, 0, 0}, ""},
        HandCase{"RepeatedFirstAppearanceAfterLongGapCountsOnce",
                 6,
                 Wheel::BARI,
                 40,
                 0,
                 {0, 5, 1, 6},
                 "2020/01/06"},
        HandCase{"PairOutThreeTimes", 6, Wheel::BARI, 1, 2, {0, 2, 3, 6}, "2020/01/06"},
        HandCase{"PairGivenHighFirst", 6, Wheel::BARI, 2, 1, {0, 2, 3, 6}, "2020/01/06"},
        HandCase{"PairWithRepeatedNumber", 6, Wheel::BARI, 1, 40, {0, 5, 1, 6}, "2020/01/06"},
        HandCase{"PairOnlyInFirstDraw", 6, Wheel::BARI, 2, 3, {5, 5, 1, 1}, "2020/01/01"},
        HandCase{"PairNeverOut", 6, Wheel::BARI, 89, 90, {6, 6, 0, 0}, ""},
        HandCase{"MissingWheelDrawsDoNotCount", 6, Wheel::CAGLIARI, 7, 0, {1, 1, 2, 4}, "2020/01/04"},
        HandCase{"MissingWheelFirstOutInItsThirdDraw", 6, Wheel::CAGLIARI, 60, 0, {0, 2, 1, 5}, "2020/01/05"},
        HandCase{"MissingWheelPairOutOnce", 6, Wheel::CAGLIARI, 7, 8, {2, 2, 1, 2}, "2020/01/02"},
        HandCase{"WheelWithoutDrawsHasOnlyZeros", 6, Wheel::NAZIONALE, 1, 0, {0, 0, 0, 0}, ""},
        HandCase{"AsOfThirdDrawLatestDrawsIgnored", 3, Wheel::BARI, 1, 0, {1, 1, 2, 2}, "2020/01/02"},
        HandCase{"AsOfThirdDrawNotYetOut", 3, Wheel::BARI, 40, 0, {3, 3, 0, 0}, ""},
        HandCase{"AsOfFirstDrawMissingWheel", 1, Wheel::CAGLIARI, 7, 0, {0, 0, 0, 0}, ""}),
    RowName());

// A row as a history may hold it: the reader keeps a number beyond 32 bits at the ends of the range.
struct RowCase {
    const char* name;
    std::array<std::int32_t, kNumbersPerWheel> row;
    std::vector<std::int32_t> distinct;
};

class DistinctNumbersCase : public testing::TestWithParam<RowCase> {};

TEST_P(DistinctNumbersCase, AscendingInRangeOnce) {
    std::array<std::int32_t, kNumbersPerWheel> sorted{};
    const int count = DistinctNumbers(GetParam().row, sorted);
    EXPECT_EQ(std::vector<std::int32_t>(sorted.begin(), sorted.begin() + count), GetParam().distinct);
}

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

const RowCase kRowCases[] = {
    {"FiveOfTheRange", {90, 1, 45, 2, 89}, {1, 2, 45, 89, 90}},
    {"Repeated", {7, 7, 3, 90, 3}, {3, 7, 90}},
    {"LowestOfThirtyTwoBits", {kLowest, 5, 6, 7, 8}, {5, 6, 7, 8}},
    {"HighestOfThirtyTwoBits", {4, kHighest, 6, 7, 8}, {4, 6, 7, 8}},
    {"JustOutside", {0, 91, -1, 1, 90}, {1, 90}},
    {"NoneOfTheRange", {kLowest, kHighest, 0, 91, kLowest}, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, DistinctNumbersCase, testing::ValuesIn(kRowCases), RowName());

TEST(WheelStatistics, CountsTheDrawsOfEachWheelUpToTheShownOne) {
    const DrawArchive archive = HandFixture();
    const AllWheelStatistics all = ComputeWheelStatistics(archive, 6);
    EXPECT_EQ(Of(all, Wheel::BARI).wheelDraws, 6);
    EXPECT_EQ(Of(all, Wheel::CAGLIARI).wheelDraws, 3);
    EXPECT_EQ(Of(all, Wheel::NAZIONALE).wheelDraws, 0);
    EXPECT_EQ(Of(ComputeWheelStatistics(archive, 4), Wheel::CAGLIARI).wheelDraws, 2);
}

// No history (the count is -1) and a cursor past the archive both stay inside it.
TEST(WheelStatistics, NoDrawsAndCursorPastTheArchive) {
    const DrawArchive archive = HandFixture();
    for (const WheelStatistics& wheel : ComputeWheelStatistics(archive, -1)) {
        EXPECT_EQ(wheel.wheelDraws, 0);
        EXPECT_EQ(wheel.Number(90), Figures{});
        EXPECT_EQ(wheel.pairs.size(), static_cast<std::size_t>(kPairCount));
    }
    EXPECT_EQ(Of(ComputeWheelStatistics(archive, 100), Wheel::BARI).wheelDraws, 6);
}

// A history longer than any real one: 70,000 draws. Bari draws 1 2 3 4 5 in the first and the last
// draw and 10 11 12 13 14 in every other; Cagliari only in draws 1 to 10 and from 65,541 on, 7 in
// its fifth draw and in draw 66,000 (its 470th).
TEST(WheelStatistics, CountsPastSixtyFiveThousandDraws) {
    constexpr int kDraws = 70000;
    constexpr int kCagliariBack = 65541;
    DrawArchive archive;
    archive.Reserve(kDraws + 1);
    for (int draw = 1; draw <= kDraws; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        record.index = draw;
        const bool edge = draw == 1 || draw == kDraws;
        record.numbers[static_cast<std::size_t>(WheelPosition(Wheel::BARI))] =
            edge ? Row{1, 2, 3, 4, 5} : Row{10, 11, 12, 13, 14};
        if (draw <= 10 || draw >= kCagliariBack) {
            const bool seven = draw == 5 || draw == 66000;
            record.numbers[static_cast<std::size_t>(WheelPosition(Wheel::CAGLIARI))] =
                seven ? Row{7, 20, 21, 22, 23} : Row{30, 31, 32, 33, 34};
        }
    }
    const AllWheelStatistics all = ComputeWheelStatistics(archive, kDraws);
    const WheelStatistics& bari = Of(all, Wheel::BARI);
    EXPECT_EQ(bari.wheelDraws, kDraws);
    EXPECT_EQ(bari.Number(1), (Figures{0, kDraws - 2, 2, kDraws, 0}));
    EXPECT_EQ(bari.Number(90), (Figures{kDraws, kDraws, 0, 0, 0}));
    EXPECT_EQ(bari.Pair(10, 11), (Figures{1, 1, kDraws - 2, kDraws - 1, 0}));
    EXPECT_EQ(bari.Position(1, 10), (Figures{1, 1, kDraws - 2, kDraws - 1, 0}));
    const WheelStatistics& cagliari = Of(all, Wheel::CAGLIARI);
    EXPECT_EQ(cagliari.wheelDraws, 10 + kDraws - kCagliariBack + 1);
    EXPECT_EQ(cagliari.Number(7), (Figures{4000, 4000, 2, 66000, 0}));
    // Tutte's draws are Bari's: 7 is out in Cagliari's two draws, 1 in Bari's first and last.
    const WheelStatistics& tutte = all[kTutte];
    EXPECT_EQ(tutte.wheelDraws, kDraws);
    EXPECT_EQ(tutte.Number(7), (Figures{4000, 65994, 2, 66000, 2}));
    EXPECT_EQ(tutte.Number(1), (Figures{0, kDraws - 2, 2, kDraws, 2}));
}

TEST(PairIndex, NumbersTheFourThousandFivePairsInOrder) {
    int expected = 0;
    for (int a = kLowestNumber; a <= kHighestNumber; ++a) {
        for (int b = a + 1; b <= kHighestNumber; ++b, ++expected) {
            ASSERT_EQ(PairIndex(a, b), expected) << a << '-' << b;
            ASSERT_EQ(PairAt(expected), std::make_pair(a, b));
        }
    }
    EXPECT_EQ(expected, kPairCount);
}

// The definitions taken literally: the delay of every number, pair and position after each of the
// row's draws, its largest value, and the counts. A row is one wheel, or the ten city wheels for
// Tutte: a draw is the row's when one of its wheels has numbers, and a figure comes out in it when
// it comes out on one of them, a pair on one wheel. Checked against the one-pass tally on a random
// archive with repeats, numbers out of range and wheels missing from some draws.
constexpr int kPositionsAt = kHighestNumber + kPairCount;

struct SlowFigures {
    std::int32_t wheelDraws = 0;
    std::vector<Figures> items = std::vector<Figures>(kPositionsAt + kPositionCount * kHighestNumber);
};

SlowFigures FiguresByDefinition(const DrawArchive& archive, int current, const std::vector<int>& wheels) {
    SlowFigures slow;
    std::vector<int> delay(slow.items.size(), 0);
    for (int draw = 1; draw <= current; ++draw) {
        std::vector<int> times(slow.items.size(), 0);  // the wheels it came out on in this draw
        bool rowDraw = false;
        for (const int wheel : wheels) {
            const Row& row = archive[draw].numbers[static_cast<std::size_t>(wheel)];
            if (row == kMissing) continue;
            rowDraw = true;
            std::vector<bool> out(kHighestNumber + 1, false);
            for (std::size_t position = 0; position < row.size(); ++position) {
                const std::int32_t n = row[position];
                if (n < kLowestNumber || n > kHighestNumber) continue;
                out[static_cast<std::size_t>(n)] = true;
                ++times[static_cast<std::size_t>(kPositionsAt) + position * kHighestNumber +
                        static_cast<std::size_t>(n - 1)];
            }
            for (int a = kLowestNumber; a <= kHighestNumber; ++a) {
                if (!out[static_cast<std::size_t>(a)]) continue;
                ++times[static_cast<std::size_t>(a - 1)];
                for (int b = a + 1; b <= kHighestNumber; ++b) {
                    if (out[static_cast<std::size_t>(b)])
                        ++times[static_cast<std::size_t>(kHighestNumber + PairIndex(a, b))];
                }
            }
        }
        if (!rowDraw) continue;
        ++slow.wheelDraws;
        for (std::size_t item = 0; item < slow.items.size(); ++item) {
            Figures& f = slow.items[item];
            delay[item] = times[item] > 0 ? 0 : delay[item] + 1;
            f.delay = delay[item];
            f.longestDelay = std::max(f.longestDelay, f.delay);
            if (times[item] > 0) {
                ++f.frequency;
                f.lastDraw = draw;
                if (wheels.size() > 1) f.appearances += times[item];
            }
        }
    }
    return slow;
}

// Rows of five different numbers of 1..15, as nearly every real row but with pairs that come back
// often, and rows with repeats, numbers out of range or none.
DrawArchive RandomArchive(int draws) {
    std::mt19937 random(20260821);
    std::uniform_int_distribution<std::int32_t> number(-2, 95);
    std::uniform_int_distribution<int> percent(0, 99);
    DrawArchive archive;
    for (int draw = 1; draw <= draws; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        record.index = draw;
        for (Row& row : record.numbers) {
            const int kind = percent(random);
            if (kind < 15) continue;  // the wheel is missing from this draw
            if (kind < 60) {
                std::vector<std::int32_t> pool(15);
                for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<std::int32_t>(i + 1);
                std::shuffle(pool.begin(), pool.end(), random);
                std::copy_n(pool.begin(), row.size(), row.begin());
                continue;
            }
            for (std::int32_t& n : row) n = percent(random) < 60 ? 1 + number(random) % 12 : number(random);
        }
    }
    return archive;
}

const char* FigureKind(std::size_t item) {
    if (item < kHighestNumber) return "number";
    return item < static_cast<std::size_t>(kPositionsAt) ? "pair" : "position";
}

TEST(WheelStatistics, OnePassAgreesWithTheDefinitionsOnARandomArchive) {
    constexpr int kDraws = 150;
    const DrawArchive archive = RandomArchive(kDraws);
    std::vector<std::vector<int>> rows;
    for (int w = 0; w < kWheelCount; ++w) rows.push_back({w});
    rows.emplace_back();
    for (int w = 0; w < kCityWheelCount; ++w) rows.back().push_back(w);  // Tutte, at kTutte
    for (const int current : {kDraws, kDraws / 3}) {
        const AllWheelStatistics all = ComputeWheelStatistics(archive, current);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const SlowFigures slow = FiguresByDefinition(archive, current, rows[r]);
            const WheelStatistics& fast = all[r];
            ASSERT_EQ(fast.wheelDraws, slow.wheelDraws) << "row " << r;
            for (std::size_t item = 0; item < slow.items.size(); ++item) {
                const Figures& figures = item < kHighestNumber ? fast.numbers[item]
                                         : item < static_cast<std::size_t>(kPositionsAt)
                                             ? fast.pairs[item - kHighestNumber]
                                             : fast.positions[(item - kPositionsAt) / kHighestNumber]
                                                             [(item - kPositionsAt) % kHighestNumber];
                ASSERT_EQ(figures, slow.items[item])
                    << "row " << r << ' ' << FigureKind(item) << " at " << item;
            }
        }
    }
}

}  // namespace
