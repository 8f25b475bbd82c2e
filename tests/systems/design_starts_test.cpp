#include "systems/design_starts.h"

#include "row_name.h"
#include "systems/guarantee_check.h"
#include "systems/lower_bound.h"
#include "systems/split_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using row_name::PrintTo;

struct StartRow {
    const char* name;
    int n;
    int k;
    int t;
    const char* design;
    std::size_t columns;
};

class DesignStartCase : public testing::TestWithParam<StartRow> {};

// What each design gives a request, cut down to its massa: a proven cover of every t-set, in
// columns of exactly k numbers.
TEST_P(DesignStartCase, GivesAProvenCoverOfItsSize) {
    const StartRow& row = GetParam();
    const std::vector<DesignStart> starts = DesignStarts(row.n, row.k, row.t);
    const auto found = std::find_if(starts.begin(), starts.end(),
                                    [&](const DesignStart& start) { return start.name == row.design; });
    ASSERT_NE(found, starts.end());
    EXPECT_EQ(found->columns.size(), row.columns);
    EXPECT_GE(static_cast<std::int64_t>(found->columns.size()), SchoenheimBound(row.n, row.k, row.t));
    for (const ColumnMask column : found->columns) {
        EXPECT_EQ(Count(column), row.k);
        EXPECT_EQ(column & ~LowestBits(row.n), 0U);
    }
    EXPECT_TRUE(CheckGuarantee(row.n, found->columns, {row.t, row.t}).verified);
}

const StartRow kStartRows[] = {
    // The 10 blocks through the deleted point become quartine, each with one number added.
    {"FortyFromFortyOne", 40, 5, 2, "S(2,5,41) - 1 punto", 82},
    // The five points of one block deleted: that block goes, the others lose one point at most.
    {"ThirtySixFromFortyOne", 36, 5, 2, "S(2,5,41) - 5 punti", 81},
    {"FortyInQuartine", 40, 4, 2, "S(2,4,40)", 130},
    {"ThirtySixInQuartine", 36, 4, 2, "S(2,4,37) - 1 punto", 111},
    {"TwentyFromTheProjectivePlane", 20, 5, 2, "PG(2,4) - 1 punto", 21},
    {"TwentyFourFromTheAffinePlane", 24, 5, 2, "AG(2,5) - 1 punto", 30},
    {"ThirtyInSestine", 30, 6, 2, "PG(2,5) - 1 punto", 31},
    {"TwelveInQuartine", 12, 4, 2, "PG(2,3) - 1 punto", 13},
    {"FifteenInTerzine", 15, 3, 2, "STS(15)", 35},
    // The 10 triples through the deleted point become pairs, each with a number added.
    {"TwentyInTerzine", 20, 3, 2, "STS(21) - 1 punto", 70},
    {"SixteenInQuartineTernoOnThree", 16, 4, 3, "SQS(16)", 140},
    {"ThirtyInQuartineTernoOnThree", 30, 4, 3, "SQS(32) - 2 punti", 1085},
};

INSTANTIATE_TEST_SUITE_P(Systems, DesignStartCase, testing::ValuesIn(kStartRows), RowName());

TEST(DesignStarts, OnlyDesignsOfTheStrengthAsked) {
    // Quadruple systems cover each pair seven times over: no start for a pair cover.
    const std::vector<DesignStart> pairs = DesignStarts(16, 4, 2);
    EXPECT_TRUE(std::none_of(pairs.begin(), pairs.end(),
                             [](const DesignStart& start) { return start.name.starts_with("SQS"); }));
    EXPECT_FALSE(DesignStarts(41, 5, 2).empty());
    // The largest design of the table has 45 points.
    EXPECT_FALSE(DesignStarts(45, 5, 2).empty());
    EXPECT_TRUE(DesignStarts(46, 5, 2).empty());
}

TEST(FillColumns, PacksSmallBlocksTogetherAndFillsTheRest) {
    // Two pairs share a quartina; a triple inside it adds nothing; the last pair is filled up from 0.
    const Blocks blocks = {{4, 5}, {6, 7}, {5, 6, 7}, {8, 9}};
    EXPECT_EQ(FillColumns(blocks, 10, 4), (std::vector<ColumnMask>{0b0011110000, 0b1100000011}));
}

// The fewest columns of every cut of n numbers into at most g groups, found by trying them all.
std::int64_t FewestBySplitting(int n, int k, Guarantee guarantee,
                               const std::function<std::int64_t(int)>& cover, int groupsLeft, int largest) {
    const auto columnsOf = [&](int size) -> std::int64_t {
        if (size < guarantee.sort) return 0;
        return size <= k ? 1 : cover(size);
    };
    if (n == 0) return 0;
    if (groupsLeft == 0) return std::numeric_limits<std::int64_t>::max() / 2;
    std::int64_t fewest = std::numeric_limits<std::int64_t>::max() / 2;
    for (int size = 1; size <= std::min(n, largest); ++size)
        fewest = std::min(
            fewest, columnsOf(size) + FewestBySplitting(n - size, k, guarantee, cover, groupsLeft - 1, size));
    return fewest;
}

struct SplitRow {
    const char* name;
    int n;
    int k;
    Guarantee guarantee;
    std::vector<int> sizes;  // where the cut is the only best one; empty otherwise
};

class BestSplitCase : public testing::TestWithParam<SplitRow> {};

// Priced with the Schonheim bound, which for terzine is every cover's true size (Fort and Hedlund).
TEST_P(BestSplitCase, TakesTheFewestColumnsOfEveryCut) {
    const SplitRow& row = GetParam();
    const auto cover = [&](int m) { return SchoenheimBound(m, row.k, row.guarantee.sort); };
    const std::vector<int> sizes = BestSplitSizes(row.n, row.k, row.guarantee, cover);
    EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), row.n);
    EXPECT_LE(static_cast<int>(sizes.size()), MostSplitGroups(row.guarantee));
    EXPECT_TRUE(std::is_sorted(sizes.rbegin(), sizes.rend()));
    std::int64_t columns = 0;
    for (const int size : sizes) columns += size < row.guarantee.sort ? 0 : size <= row.k ? 1 : cover(size);
    EXPECT_EQ(columns,
              FewestBySplitting(row.n, row.k, row.guarantee, cover, MostSplitGroups(row.guarantee), row.n));
    if (!row.sizes.empty()) {
        EXPECT_EQ(sizes, row.sizes);
    }
}

const SplitRow kSplitRows[] = {
    // 19 + 12 = 31; two groups of 10 take 17 + 17.
    {"TwentyInTerzineAmboOnThree", 20, 3, {2, 3}, {11, 9}},
    {"TwentyInCinquineAmboOnFour", 20, 5, {2, 4}, {}},
    {"FortyInSestineTernoOnFive", 40, 6, {3, 5}, {}},
    {"ThirtyInTerzineAmboOnFive", 30, 3, {2, 5}, {}},
    // A massa that fits one column is that column.
    {"FiveInCinquine", 5, 5, {2, 3}, {}},
};

INSTANTIATE_TEST_SUITE_P(Systems, BestSplitCase, testing::ValuesIn(kSplitRows), RowName());

}  // namespace

namespace {

// Points deleted as the plain walk does it: before each choice, every block's deleted points are counted.
Blocks DeletedByTheWalk(const Blocks& design, int points, int keep, int t) {
    std::vector<bool> deleted(static_cast<std::size_t>(points), false);
    // How many points of each block are gone, counted afresh before every choice.
    const auto goneFrom = [&](const std::vector<int>& block) {
        return std::count_if(block.begin(), block.end(),
                             [&](int p) { return deleted[static_cast<std::size_t>(p)]; });
    };
    for (int deletions = 0; deletions < points - keep; ++deletions) {
        // The first block, in the design's order, of those with the most gone and one point left.
        std::ptrdiff_t most = -1;
        const std::vector<int>* chosen = nullptr;
        for (auto block = design.rbegin(); block != design.rend(); ++block) {
            const std::ptrdiff_t gone = goneFrom(*block);
            if (gone < std::ssize(*block) && gone >= most) {
                most = gone;
                chosen = &*block;
            }
        }
        for (const int p : *chosen) {
            if (deleted[static_cast<std::size_t>(p)]) continue;
            deleted[static_cast<std::size_t>(p)] = true;
            break;
        }
    }
    // The points left, in order: each takes its place among them as its new number.
    std::vector<int> left;
    for (int p = 0; p < points; ++p)
        if (!deleted[static_cast<std::size_t>(p)]) left.push_back(p);
    Blocks kept;
    for (const auto& block : design) {
        std::vector<int> renumbered;
        for (const int p : block) {
            const auto at = std::lower_bound(left.begin(), left.end(), p);
            if (at != left.end() && *at == p) renumbered.push_back(static_cast<int>(at - left.begin()));
        }
        if (std::ssize(renumbered) >= t) kept.push_back(std::move(renumbered));
    }
    return kept;
}

struct DeletionRow {
    const char* name;
    std::optional<Blocks> (*build)();
    int points;
    int t;
};

const DeletionRow kDeletionRows[] = {
    {"TriplesOf45", [] { return SteinerTriples(45); }, 45, 2},
    {"ProjectivePlaneOf31", [] { return ProjectivePlane(5); }, 31, 2},
    {"AffinePlaneOf25", [] { return AffinePlane(5); }, 25, 2},
    {"CyclicOf41", [] { return CyclicDesign(41, 5); }, 41, 2},
    {"QuadruplesOf32", [] { return BooleanQuadruples(32); }, 32, 3},
};

class DeletePointsCase : public testing::TestWithParam<DeletionRow> {};

// Every massa a design is cut down to keeps the blocks the plain walk keeps, in its order.
TEST_P(DeletePointsCase, KeepsWhatTheWalkOverEveryBlockKeeps) {
    const DeletionRow& row = GetParam();
    const std::optional<Blocks> design = row.build();
    ASSERT_TRUE(design.has_value());
    for (int keep = row.points; keep > row.t; --keep) {
        SCOPED_TRACE(keep);
        EXPECT_EQ(DeletePoints(*design, row.points, keep, row.t),
                  DeletedByTheWalk(*design, row.points, keep, row.t));
    }
}

INSTANTIATE_TEST_SUITE_P(, DeletePointsCase, testing::ValuesIn(kDeletionRows), RowName());

}  // namespace
