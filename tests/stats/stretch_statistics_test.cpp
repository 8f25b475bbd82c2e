/*
 * Checks the statistics counted from a chosen first draw against the ordinary ones, on a random
 * archive with a fixed seed. Stretch copies the chosen draws into an archive of their own, which
 * the ordinary functions then count from slot 1. Delays and counts must match as they stand, while
 * draw numbers differ by first - 1, which Shifted adds to the expected side before each
 * comparison.
 */
#include "stats/group_statistics.h"
#include "stats/wheel_statistics.h"

#include "study_history.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The draws first..last of an archive as a history of their own, draw `first` at slot 1.
DrawArchive Stretch(const DrawArchive& archive, int first, int last) {
    DrawArchive stretch;
    for (int draw = first; draw <= last; ++draw) {
        DrawRecord& record = stretch.SlotForWriting(draw - first + 1);
        record = archive[draw];
        // Must follow the copy, which brings the archive's own index along: with first 40, draw 42
        // becomes 3.
        record.index = draw - first + 1;
    }
    return stretch;
}

Figures Shifted(Figures figures, int by) {
    // A lastDraw of 0 means never out and has to stay 0; with first 40, a 5 becomes 44.
    if (figures.lastDraw > 0) figures.lastDraw += by;
    return figures;
}

// Counting from a first draw is counting a history that starts there: every figure of every wheel,
// and of a group, agrees with those of the stretch alone, its draws numbered on.
TEST(StretchStatistics, FromAFirstDrawIsTheStretchAlone) {
    constexpr int kDraws = 150;
    const DrawArchive archive = study_history::RandomHistory(kDraws, 2026);
    const std::array<int, 4> group = {3, 7, 12, 19};
    // A stretch up to the last draw, one from draw 1 where the shift is 0, and a short one of 21
    // draws inside the archive.
    for (const auto& [first, current] : {std::pair{40, kDraws}, std::pair{1, 90}, std::pair{100, 120}}) {
        const DrawArchive alone = Stretch(archive, first, current);
        const AllWheelStatistics from = ComputeWheelStatisticsFrom(archive, first, current);
        const AllWheelStatistics expected = ComputeWheelStatistics(alone, current - first + 1);
        const GroupStatistics groupFrom = ComputeGroupStatisticsFrom(archive, first, current, group);
        const GroupStatistics groupAlone = ComputeGroupStatistics(alone, current - first + 1, group);
        for (int row = 0; row <= kTutte; ++row) {
            const std::string where = "row " + std::to_string(row) + " from " + std::to_string(first);
            const WheelStatistics& a = from[static_cast<std::size_t>(row)];
            const WheelStatistics& b = expected[static_cast<std::size_t>(row)];
            ASSERT_EQ(a.wheelDraws, b.wheelDraws) << where;
            for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
                ASSERT_EQ(a.Number(n), Shifted(b.Number(n), first - 1)) << where << " number " << n;
                ASSERT_EQ(a.Position(3, n), Shifted(b.Position(3, n), first - 1))
                    << where << " position " << n;
            }
            for (std::size_t p = 0; p < a.pairs.size(); ++p)
                ASSERT_EQ(a.pairs[p], Shifted(b.pairs[p], first - 1)) << where << " pair " << p;
            for (int sort = 1; sort <= groupFrom.sorts; ++sort) {
                // Only the draw number is moved on; the mean wait is a distance between draws, so
                // it is compared unchanged.
                SortFigures shifted = groupAlone.Of(row, sort);
                shifted.figures = Shifted(shifted.figures, first - 1);
                EXPECT_EQ(groupFrom.Of(row, sort), shifted) << where << " sort " << sort;
            }
        }
    }
}

}  // namespace
