#include "systems/system_builder.h"

#include "play/payout.h"
#include "row_name.h"
#include "system_fixture.h"
#include "systems/split_system.h"

#include <gtest/gtest.h>

namespace {

using row_name::PrintTo;

struct AnchorRow {
    const char* name;
    SystemRequest request;
    std::size_t columns;  // the least known
    std::optional<std::int64_t> lowerBound;
};

class AnchorCase : public testing::TestWithParam<AnchorRow> {};

TEST_P(AnchorCase, ReachesTheSmallestKnownSystemAndProvesIt) {
    const AnchorRow& row = GetParam();
    const DevelopedSystem system = DevelopSystem(row.request);
    EXPECT_TRUE(system.verified);
    EXPECT_EQ(system.error, "");
    EXPECT_EQ(system.columns.size(), row.columns);
    EXPECT_EQ(system.lowerBound.columns, row.lowerBound);
    EXPECT_EQ(system.checked,
              Combinations(static_cast<int>(row.request.massa.size()), row.request.guarantee.drawn));
}

const AnchorRow kAnchorRows[] = {
    {"SevenInTerzine", Reduced(MassaOneTo(7), 3, 2, 2), 7, 7},
    {"ThirteenInQuartine", Reduced(MassaOneTo(13), 4, 2, 2), 13, 13},
    {"FifteenInTerzine", Reduced(MassaOneTo(15), 3, 2, 2), 35, 35},
    {"TwentyOneInCinquine", Reduced(MassaOneTo(21), 5, 2, 2), 21, 21},
    {"SixteenInQuartineByTheAffinePlane", Reduced(MassaOneTo(16), 4, 2, 2), 20, 20},
    // Schonheim says 14; 15 is proven the least.
    {"TwelveInSestineTernoOnThree", Reduced(MassaOneTo(12), 6, 3, 3), 15, 14},
    {"TenInTerzine", Reduced(MassaOneTo(10), 3, 2, 2), 17, 17},
    {"EightInTerzine", Reduced(MassaOneTo(8), 3, 2, 2), 11, 11},
    // The Turan bound: three drawn need the pairs of two cliques of five.
    {"TenInCinquineAmboOnThree", Reduced(MassaOneTo(10), 5, 2, 3), 2, 2},
    {"NineInTerzineAmboOnThree", Reduced(MassaOneTo(9), 3, 2, 3), 7, 6},
};

INSTANTIATE_TEST_SUITE_P(Systems, AnchorCase, testing::ValuesIn(kAnchorRows), RowName());

TEST(DevelopSystem, GivesTheSameColumnsEveryTime) {
    const SystemRequest request = Reduced({3, 8, 11, 17, 23, 29, 34, 42, 47, 56, 61, 68, 75, 83}, 5, 2, 3);
    const DevelopedSystem first = DevelopSystem(request);
    ASSERT_TRUE(first.verified);
    EXPECT_EQ(DevelopSystem(request).columns, first.columns);
    // Numbers of the massa map to their places in it: the columns hold the massa's own numbers.
    for (const auto& column : first.columns)
        for (const int number : column)
            EXPECT_TRUE(std::binary_search(request.massa.begin(), request.massa.end(), number));
}

TEST(DevelopSystem, IntegralHasEveryColumnInOrder) {
    const DevelopedSystem system = DevelopSystem(Integral({5, 9, 40, 77}, 2));
    ASSERT_TRUE(system.verified);
    EXPECT_EQ(system.columns,
              (std::vector<std::vector<int>>{{5, 9}, {5, 40}, {5, 77}, {9, 40}, {9, 77}, {40, 77}}));
    EXPECT_EQ(system.integralCount, 6);
    EXPECT_FALSE(system.lowerBound.columns.has_value());
}

TEST(ImproveSystem, KeepsOnlyASmallerProvenSystem) {
    const SystemRequest request = Reduced(MassaOneTo(10), 3, 2, 2);
    // Every terzina holding 1 and 2 besides a cover of the rest: proven, but far from 17.
    std::vector<std::vector<int>> columns = DevelopSystem(request).columns;
    for (int third = 3; third <= 10; ++third) columns.push_back({1, 2, third});
    const DevelopedSystem padded = ProveSystem(request, columns);
    ASSERT_TRUE(padded.verified);

    const DevelopedSystem improved = ImproveSystem(padded, 2'000'000);
    EXPECT_TRUE(improved.verified);
    EXPECT_LT(improved.columns.size(), padded.columns.size());
    EXPECT_GE(improved.columns.size(), 17U);
    // At the least possible already, there is nothing to improve.
    const DevelopedSystem optimal = DevelopSystem(request);
    EXPECT_EQ(ImproveSystem(optimal).columns, optimal.columns);
}

TEST(SplitColumns, CoversEachGroupSoAnyThreePutTwoTogether) {
    // Twelve numbers in two groups of six, each covered by three quartine: "ambo se escono 3" in 6.
    const Guarantee ambo3{2, 3};
    EXPECT_EQ(MostSplitGroups(ambo3), 2);
    EXPECT_EQ(MostSplitGroups({2, 5}), 4);
    EXPECT_EQ(MostSplitGroups({3, 5}), 2);
    const GroupCover sixInQuartine = [](int m) {
        EXPECT_EQ(m, 6);
        return std::vector<ColumnMask>{0b001111, 0b110011, 0b111100};
    };
    const std::vector<ColumnMask> columns = SplitColumns(12, 4, ambo3, 2, sixInQuartine);
    EXPECT_EQ(columns, (std::vector<ColumnMask>{0b001111, 0b110011, 0b111100, 0b001111 << 6, 0b110011 << 6,
                                                0b111100 << 6}));
    // A group that fits a column is that column, filled up from the first numbers outside it.
    EXPECT_EQ(SplitColumns(9, 5, ambo3, 2, sixInQuartine), (std::vector<ColumnMask>{0b11111, 0b111100001}));
}

struct RefusalRow {
    const char* name;
    SystemRequest request;
    const char* message;
};

class RefusalCase : public testing::TestWithParam<RefusalRow> {};

TEST_P(RefusalCase, SaysWhyAndBuildsNothing) {
    const RefusalRow& row = GetParam();
    const DevelopedSystem system = DevelopSystem(row.request);
    EXPECT_EQ(system.error, row.message);
    EXPECT_TRUE(system.columns.empty());
    EXPECT_FALSE(system.verified);
}

const RefusalRow kRefusalRows[] = {
    {"ColumnsAsLargeAsTheMassa", Integral(MassaOneTo(5), 5),
     "Le colonne devono avere meno numeri della massa: colonne di 5 su 5 numeri."},
    {"ColumnsOfEleven", Integral(MassaOneTo(20), 11), "Le colonne devono avere da 2 a 10 numeri: ora 11."},
    {"SixDrawn", Reduced(MassaOneTo(20), 6, 2, 6),
     "Su una ruota escono al massimo 5 numeri: la garanzia non pu\xC3\xB2 chiederne 6."},
    {"SortAboveTheColumn", Reduced(MassaOneTo(20), 3, 4, 4),
     "Per garantire la sorte quaterna le colonne devono avere almeno 4 numeri."},
    {"SortAboveTheDrawn", Reduced(MassaOneTo(20), 5, 3, 2),
     "La sorte terno chiede almeno 3 numeri usciti: la garanzia ne dice 2."},
    {"ReducedOfFortyOne", Reduced(MassaOneTo(41), 5, 2, 3),
     "Un sistema ridotto prende al massimo 40 numeri: la massa ne ha 41."},
    // C(40, 5) = 658,008.
    {"IntegralOverTheLimit", Integral(MassaOneTo(40), 5),
     "Lo sviluppo integrale di 40 numeri in colonne di 5 ha 658.008 colonne: se ne sviluppano al massimo "
     "100.000."},
    {"MassaOfOne", Integral({7}, 2), "La massa deve avere almeno 2 numeri: ora ne ha 1."},
};

INSTANTIATE_TEST_SUITE_P(Systems, RefusalCase, testing::ValuesIn(kRefusalRows), RowName());

TEST(ReducedLowerBound, NamesTheBoundOrSaysThereIsNone) {
    const LowerBound none = ReducedLowerBound(20, 6, {3, 4});
    EXPECT_FALSE(none.columns.has_value());
    EXPECT_EQ(none.name, kNoLowerBound);
    // Four cliques of 5, 5, 5, 5 among 20 numbers: 40 pairs, 10 in each cinquina.
    EXPECT_EQ(ReducedLowerBound(20, 5, {2, 5}).columns, 4);
    EXPECT_EQ(SchoenheimBound(90, 10, 2), 90);  // ceil(90 / 10 * ceil(89 / 9))
}

}  // namespace
