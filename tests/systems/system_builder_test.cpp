#include "systems/system_builder.h"

#include "play/payout.h"
#include "row_name.h"
#include "system_fixture.h"
#include "systems/guarantee_check.h"
#include "systems/split_system.h"

#include <gtest/gtest.h>

namespace {

using row_name::PrintTo;

struct AnchorRow {
    const char* name;
    SystemRequest request;
    std::size_t columns;  // the least known
    std::optional<std::int64_t> lowerBound;
    bool least;  // the window may call it the least: the bound reached, or a proof we carry
};

class AnchorCase : public testing::TestWithParam<AnchorRow> {};

TEST_P(AnchorCase, ReachesTheSmallestKnownSystemAndProvesIt) {
    const AnchorRow& row = GetParam();
    const DevelopedSystem system = DevelopSystem(row.request);
    EXPECT_TRUE(system.verified);
    EXPECT_EQ(system.error, "");
    EXPECT_EQ(system.columns.size(), row.columns);
    EXPECT_EQ(system.lowerBound.columns, row.lowerBound);
    EXPECT_EQ(system.least, row.least);
    EXPECT_EQ(system.checked,
              Combinations(static_cast<int>(row.request.massa.size()), row.request.guarantee.drawn));
}

const AnchorRow kAnchorRows[] = {
    {"SevenInTerzine", Reduced(MassaOneTo(7), 3, 2, 2), 7, 7, true},
    {"ThirteenInQuartine", Reduced(MassaOneTo(13), 4, 2, 2), 13, 13, true},
    {"FifteenInTerzine", Reduced(MassaOneTo(15), 3, 2, 2), 35, 35, true},
    {"TwentyOneInCinquine", Reduced(MassaOneTo(21), 5, 2, 2), 21, 21, true},
    {"SixteenInQuartineByTheAffinePlane", Reduced(MassaOneTo(16), 4, 2, 2), 20, 20, true},
    // Schonheim says 14; 15 is the least by a proof of the literature we do not carry, so the window
    // gives the bound and never says "minimo".
    {"TwelveInSestineTernoOnThree", Reduced(MassaOneTo(12), 6, 3, 3), 15, 14, false},
    {"TenInTerzine", Reduced(MassaOneTo(10), 3, 2, 2), 17, 17, true},
    {"EightInTerzine", Reduced(MassaOneTo(8), 3, 2, 2), 11, 11, true},
    // The Turan bound: three drawn need the pairs of two cliques of five.
    {"TenInCinquineAmboOnThree", Reduced(MassaOneTo(10), 5, 2, 3), 2, 2, true},
    {"NineInTerzineAmboOnThree", Reduced(MassaOneTo(9), 3, 2, 3), 7, 6, false},
    // Turan's 3 would need two cliques of six cut into cinquine: 4 is the least, as the search below
    // shows too.
    {"TwelveInCinquineAmboOnThree", Reduced(MassaOneTo(12), 5, 2, 3), 4, 4, true},
    // S(2, 5, 41) with one point deleted: the 10 blocks through it become quartine, one number added.
    {"FortyInCinquine", Reduced(MassaOneTo(40), 5, 2, 2), 82, 80, false},
    // Groups of 11 and 9: C(11, 3, 2) + C(9, 3, 2) = 19 + 12, and no fewer, as 30 would need two
    // cliques of 10 cut into triples.
    {"TwentyInTerzineAmboOnThree", Reduced(MassaOneTo(20), 3, 2, 3), 31, 31, true},
    // Groups of 10, 5 and 5: C(10, 5, 2) + 1 + 1.
    {"TwentyInCinquineAmboOnFour", Reduced(MassaOneTo(20), 5, 2, 4), 8, 6, false},
    // The cyclic S(2, 4, 37) and S(2, 4, 40), and the quadruples of GF(2)^4: every pair, or every
    // triple, in exactly one column.
    {"ThirtySevenInQuartine", Reduced(MassaOneTo(37), 4, 2, 2), 111, 111, true},
    {"FortyInQuartine", Reduced(MassaOneTo(40), 4, 2, 2), 130, 130, true},
    {"SixteenInQuartineTernoOnThree", Reduced(MassaOneTo(16), 4, 3, 3), 140, 140, true},
};

INSTANTIATE_TEST_SUITE_P(Systems, AnchorCase, testing::ValuesIn(kAnchorRows), RowName());

struct PinnedRow {
    const char* name;
    SystemRequest request;
    std::vector<std::vector<int>> columns;
};

class PinnedColumnsCase : public testing::TestWithParam<PinnedRow> {};

// A player who develops the same request on another machine, or after an update built by another
// compiler, gets the very columns he played: the search's walk depends on nothing but the request.
TEST_P(PinnedColumnsCase, DevelopsTheSameColumnsOnEveryBuild) {
    const PinnedRow& row = GetParam();
    const DevelopedSystem system = DevelopSystem(row.request);
    EXPECT_TRUE(system.verified);
    EXPECT_EQ(system.columns, row.columns);
}

const PinnedRow kPinnedRows[] = {
    {"TwentyInSestineAmboOnFour",
     Reduced(MassaOneTo(20), 6, 2, 4),
     {{1, 2, 3, 4, 5, 6},
      {2, 3, 6, 7, 8, 9},
      {1, 4, 5, 7, 8, 9},
      {10, 11, 12, 13, 14, 15},
      {1, 16, 17, 18, 19, 20}}},
    {"SixteenInCinquineTernoOnFour",
     Reduced(MassaOneTo(16), 5, 3, 4),
     {{7, 10, 12, 14, 16}, {5, 6, 12, 13, 16},  {4, 6, 8, 10, 16},  {6, 9, 10, 11, 14}, {3, 6, 7, 11, 14},
      {1, 3, 4, 10, 13},   {4, 6, 9, 12, 15},   {3, 5, 9, 14, 15},  {3, 5, 10, 13, 15}, {1, 6, 13, 14, 15},
      {2, 5, 8, 13, 14},   {2, 6, 9, 12, 13},   {2, 7, 9, 10, 16},  {4, 7, 8, 9, 13},   {1, 4, 5, 10, 11},
      {4, 9, 11, 13, 16},  {2, 4, 5, 6, 15},    {3, 4, 7, 8, 12},   {2, 8, 10, 12, 15}, {1, 2, 3, 5, 11},
      {1, 6, 7, 8, 10},    {8, 11, 12, 13, 14}, {2, 3, 4, 11, 16},  {1, 5, 7, 9, 12},   {3, 7, 13, 15, 16},
      {2, 3, 8, 11, 14},   {1, 3, 11, 12, 16},  {5, 8, 11, 15, 16}, {1, 8, 9, 15, 16},  {3, 6, 8, 9, 10},
      {4, 5, 7, 14, 15},   {1, 2, 4, 14, 16},   {2, 7, 11, 13, 15}}},
};

INSTANTIATE_TEST_SUITE_P(Systems, PinnedColumnsCase, testing::ValuesIn(kPinnedRows), RowName());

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

// The proof behind the least of 12 numbers in cinquine, "ambo se escono 3": every set of three
// cinquine leaves some three numbers with no two in one column. Renaming the massa's numbers keeps a
// system a system, so the first cinquina may be taken as the numbers 1 to 5.
TEST(ProvenLeastColumns, NoThreeCinquineOfTwelveHoldAmboOnThree) {
    const Guarantee ambo3{2, 3};
    std::vector<ColumnMask> cinquine;
    ForEachSubsetOf(12, 5, [&](ColumnMask column) {
        cinquine.push_back(column);
        return true;
    });
    ASSERT_EQ(cinquine.size(), 792U);
    std::int64_t systems = 0;
    for (std::size_t b = 0; b < cinquine.size(); ++b) {
        for (std::size_t c = b; c < cinquine.size(); ++c) {
            const ColumnMask three[] = {LowestBits(5), cinquine[b], cinquine[c]};
            systems += CheckGuarantee(12, three, ambo3).verified ? 1 : 0;
        }
    }
    EXPECT_EQ(systems, 0);
    EXPECT_EQ(ReducedLowerBound(12, 5, ambo3).columns, 4);
    EXPECT_EQ(ProvenLeastColumns(12, 5, ambo3), 4);
    EXPECT_FALSE(ProvenLeastColumns(12, 6, {3, 3}).has_value());
}

// A further "Migliora" after one that found nothing walks another way from the same columns: sixteen
// numbers in terzine, padded far above the 43 of the Schonheim bound, and a tiny search each time.
TEST(ImproveSystem, SearchesAnewAfterAFruitlessSearch) {
    const SystemRequest request = Reduced(MassaOneTo(16), 3, 2, 2);
    std::vector<std::vector<int>> columns = DevelopSystem(request).columns;
    for (int third = 3; third <= 16; ++third) columns.push_back({1, 2, third});
    constexpr std::int64_t kTinySearch = 500;
    const DevelopedSystem first = ImproveSystem(ProveSystem(request, columns), kTinySearch);
    ASSERT_EQ(first.columns.size(), 55U);
    const DevelopedSystem fruitless = ImproveSystem(first, kTinySearch);
    EXPECT_EQ(fruitless.columns, first.columns);
    EXPECT_EQ(fruitless.fruitlessSearches, 1);
    const DevelopedSystem found = ImproveSystem(fruitless, kTinySearch);
    EXPECT_TRUE(found.verified);
    EXPECT_EQ(found.columns.size(), 54U);
    EXPECT_EQ(found.fruitlessSearches, 0);
    // At the least there is nothing to try: the system comes back as it was, no search counted.
    const DevelopedSystem least = DevelopSystem(Reduced(MassaOneTo(12), 3, 2, 2));
    ASSERT_TRUE(least.least);
    const DevelopedSystem again = ImproveSystem(least, kTinySearch);
    EXPECT_EQ(again.columns, least.columns);
    EXPECT_EQ(again.fruitlessSearches, 0);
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
    // Schonheim: no system of 40 in sestine holds every cinquina in fewer than 109,674 columns.
    {"ReducedWhoseLeastIsOverTheLimit", Reduced(MassaOneTo(40), 6, 5, 5),
     "Il sistema ridotto di 40 numeri in colonne di 6 con cinquina se escono 5 ha almeno 109.674 colonne: se "
     "ne sviluppano al massimo 100.000."},
};

INSTANTIATE_TEST_SUITE_P(Systems, RefusalCase, testing::ValuesIn(kRefusalRows), RowName());

TEST(ReducedLowerBound, NamesTheBoundOfEveryRequest) {
    // From one triple in 4 numbers up to 378 in 20 (each step m / (m - 3) times the last), 20 in a
    // sestina.
    const LowerBound counted = ReducedLowerBound(20, 6, {3, 4});
    EXPECT_EQ(counted.columns, 19);
    EXPECT_EQ(counted.name, "Katona\xE2\x80\x93Nemetz\xE2\x80\x93Simonovits");
    EXPECT_EQ(ReducedLowerBound(40, 6, {3, 5}).name, counted.name);
    // Four cliques of 5, 5, 5, 5 among 20 numbers: 40 pairs, 10 in each cinquina.
    EXPECT_EQ(ReducedLowerBound(20, 5, {2, 5}).columns, 4);
    EXPECT_EQ(SchoenheimBound(90, 10, 2), 90);  // ceil(90 / 10 * ceil(89 / 9))
}

// The counting bound is tight on six numbers in terzine, "terno se escono 4": every four numbers must
// hold a whole column, and no five of the twenty terzine do that while six do.
TEST(ReducedLowerBound, NoSystemHasFewerColumnsThanTheCount) {
    const Guarantee terno4{3, 4};
    ASSERT_EQ(ReducedLowerBound(6, 3, terno4).columns, 6);
    std::vector<ColumnMask> terzine;
    ForEachSubsetOf(6, 3, [&](ColumnMask column) {
        terzine.push_back(column);
        return true;
    });
    const auto systemsOf = [&](int size) {
        std::int64_t systems = 0;
        ForEachSubsetOf(static_cast<int>(terzine.size()), size, [&](ColumnMask chosen) {
            std::vector<ColumnMask> columns;
            for (const int i : BitPositions(chosen)) columns.push_back(terzine[static_cast<std::size_t>(i)]);
            systems += CheckGuarantee(6, columns, terno4).verified ? 1 : 0;
            return true;
        });
        return systems;
    };
    EXPECT_EQ(systemsOf(5), 0);
    EXPECT_GT(systemsOf(6), 0);
}

}  // namespace
