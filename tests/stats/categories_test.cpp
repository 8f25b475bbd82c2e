/*
 * Checks the category table and ComputeCategoryStatistics in three ways: against rows worked by
 * hand on HandHistory, against a built archive of 70,000 draws, and against a slow second
 * calculation on a random archive. The statistics are computed for all categories and wheels in
 * one call and then read with Of(category, wheel), the category being a position in kCategories.
 * CategoryByDefinition recounts one such cell draw by draw, and the groups of numbers are also
 * compared with ComputeGroupStatistics.
 */
#include "stats/categories.h"

#include "stats/group_statistics.h"
#include "stats/wheel_statistics.h"

#include "row_name.h"
#include "study_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using row_name::PrintTo;
using study_history::HandHistory;

const int kBari = WheelPosition(Wheel::BARI);
const int kCagliari = WheelPosition(Wheel::CAGLIARI);

// Finds a category by its displayed name, so the rows don't depend on positions in the table. An
// unknown name marks the test as failed but still returns 0, a valid index, so the caller runs on
// with the first category and may report a second mismatch.
std::size_t CategoryAt(const std::string& name) {
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        if (CategoryName(kCategories[c]) == name) return c;
    }
    ADD_FAILURE() << "no category " << name;
    return 0;
}

struct NumbersCase {
    const char* name;
    const char* category;
    std::vector<int> numbers;
};

class CategoryMembers : public testing::TestWithParam<NumbersCase> {};

TEST_P(CategoryMembers, HoldTheNumbersPlayersName) {
    EXPECT_EQ(CategoryNumbers(kCategories[CategoryAt(GetParam().category)]), GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, CategoryMembers,
    testing::Values(NumbersCase{"CadenzaZeroEndsInZero", "Cadenza 0", {10, 20, 30, 40, 50, 60, 70, 80, 90}},
                    NumbersCase{"CadenzaSeven", "Cadenza 7", {7, 17, 27, 37, 47, 57, 67, 77, 87}},
                    NumbersCase{
                        "DecinaRunsToItsTen", "Decina 81-90", {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}},
                    NumbersCase{"FiguraOne", "Figura 1", {1, 10, 19, 28, 37, 46, 55, 64, 73, 82}},
                    NumbersCase{"FiguraNineHoldsNinety", "Figura 9", {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
                    NumbersCase{"Gemelli", "Gemelli", {11, 22, 33, 44, 55, 66, 77, 88}}),
    RowName());

// The positions matter beyond this test: StudiesOf2025 reads its figures by the bare indices 7, 28
// and 29, so a reordered table would change what those checks look at.
TEST(Categories, TheTableInThePagesOrder) {
    std::vector<std::string> names;
    for (const Category& category : kCategories) names.push_back(CategoryName(category));
    EXPECT_EQ(names.front(), "Cadenza 0");
    EXPECT_EQ(names[9], "Cadenza 9");
    EXPECT_EQ(names[10], "Decina 1-10");
    EXPECT_EQ(names[18], "Decina 81-90");
    EXPECT_EQ(names[19], "Figura 1");
    EXPECT_EQ(names[27], "Figura 9");
    EXPECT_EQ(names[28], "Gemelli");
    EXPECT_EQ(names[29], "Ambi di somma 90");
    EXPECT_EQ(names[30], "Ambi di somma 91");
    // 45 + 45 is no ambo: somma 90 has 44 ambi, somma 91 all 45 from 1-90 to 45-46.
    const auto sum90 = CategoryPairs(kCategories[29]);
    const auto sum91 = CategoryPairs(kCategories[30]);
    // Each ambo is held with its smaller number first and the family runs upwards by that number,
    // from 1-89 to 44-46.
    EXPECT_EQ(sum90.size(), 44U);
    EXPECT_EQ(sum90.back(), (std::array<int, 2>{44, 46}));
    EXPECT_EQ(sum91.size(), 45U);
    EXPECT_EQ(sum91.front(), (std::array<int, 2>{1, 90}));
}

struct HandCategory {
    std::string name;
    const char* category;
    int wheel;
    // Last draw taken into account. AsOfDrawSix must not see cadenza 0 come out again on Bari in
    // draw 8.
    int current;
    // First draw of the stretch, where every count starts afresh. Gemelli on Bari from draw 4 miss
    // draws 4 and 5 and come out in 6 and 8: longest delay 2, mean wait 2.0.
    int first;
    // The fifth figure is appearances, which stays 0 for categories, on Tutte too. The mean needs
    // two draws with the category out, so it is -1 below that; a category never out has the whole
    // stretch as both delay and longest delay, with 0 as its last draw.
    SortFigures expected;  // {{ritardo, massimo, frequenza, draw of the last}, mean wait in tenths}
};

class HandWorkedCategories : public testing::TestWithParam<HandCategory> {};

TEST_P(HandWorkedCategories, MatchTheWorkedHistory) {
    const HandCategory& row = GetParam();
    const CategoryStatistics statistics = ComputeCategoryStatistics(HandHistory(), row.current, row.first);
    EXPECT_EQ(statistics.Of(CategoryAt(row.category), row.wheel), row.expected);
}

// The history is drawn in study_history.h.
INSTANTIATE_TEST_SUITE_P(
    Categories, HandWorkedCategories,
    testing::Values(
        HandCategory{"CadenzaZeroOnBari", "Cadenza 0", kBari, 8, 1, {{0, 2, 3, 8, 0}, 30}},
        HandCategory{"GemelliOnBari", "Gemelli", kBari, 8, 1, {{0, 2, 3, 8, 0}, 25}},
        HandCategory{"DecinaOutInSevenDraws", "Decina 1-10", kBari, 8, 1, {{1, 1, 7, 7, 0}, 10}},
        HandCategory{"OneAmboOfSumNinety", "Ambi di somma 90", kBari, 8, 1, {{0, 7, 1, 8, 0}, -1}},
        HandCategory{
            "SumNinetyOnCagliarisFourDraws", "Ambi di somma 90", kCagliari, 8, 1, {{0, 3, 1, 8, 0}, -1}},
        HandCategory{"SumNinetyOneNeverOut", "Ambi di somma 91", kTutte, 8, 1, {{8, 8, 0, 0, 0}, -1}},
        HandCategory{"FiguraNineOnTutte", "Figura 9", kTutte, 8, 1, {{0, 2, 4, 8, 0}, 20}},
        HandCategory{"CadenzaSevenOnTutteMeanRoundedUp", "Cadenza 7", kTutte, 8, 1, {{1, 1, 4, 7, 0}, 17}},
        HandCategory{"AsOfDrawSix", "Cadenza 0", kBari, 6, 1, {{1, 2, 2, 5, 0}, 30}},
        HandCategory{"StretchFromDrawFour", "Gemelli", kBari, 8, 4, {{0, 2, 2, 8, 0}, 20}}),
    RowName());

// A history longer than any real one: 70,000 draws. Bari draws 10 20 30 40 50 in the first and the
// last draw and 11 12 13 14 15 in every other; Cagliari only in draws 1 to 10 and from 65,541 on,
// with an ambo of sum 91 (45 46) and a cadenza 0 (60) in its fifth draw and in draw 66,000 (its 470th).
TEST(Categories, CountPastSixtyFiveThousandDraws) {
    constexpr int kDraws = 70000;
    constexpr int kCagliariBack = 65541;
    DrawArchive archive;
    archive.Reserve(kDraws + 1);
    for (int draw = 1; draw <= kDraws; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        record.index = draw;
        const bool edge = draw == 1 || draw == kDraws;
        record.numbers[static_cast<std::size_t>(kBari)] =
            edge ? study_history::Row{10, 20, 30, 40, 50} : study_history::Row{11, 12, 13, 14, 15};
        // In the other draws Cagliari's row is left at zeros, which means the wheel did not draw,
        // so those draws must not lengthen its delays.
        if (draw <= 10 || draw >= kCagliariBack) {
            const bool pair = draw == 5 || draw == 66000;
            record.numbers[static_cast<std::size_t>(kCagliari)] =
                pair ? study_history::Row{45, 46, 60, 61, 62} : study_history::Row{1, 2, 3, 4, 6};
        }
    }
    const CategoryStatistics statistics = ComputeCategoryStatistics(archive, kDraws);
    EXPECT_EQ(statistics.wheelDraws[static_cast<std::size_t>(kCagliari)], 10 + kDraws - kCagliariBack + 1);
    // Between draws 1 and 70,000 lie 69,998 draws without the category, while the wait from one to
    // the other is 69,999 draws, or 699,990 tenths.
    EXPECT_EQ(statistics.Of(CategoryAt("Cadenza 0"), kBari),
              (SortFigures{{0, kDraws - 2, 2, kDraws, 0}, 699990}));
    // Out in every draw but the first and the last, so the frequency is 69,998. A 16-bit counter
    // would wrap to 4,462 here.
    EXPECT_EQ(statistics.Of(CategoryAt("Cadenza 1"), kBari),
              (SortFigures{{1, 1, kDraws - 2, kDraws - 1, 0}, 10}));
    // Counted in Cagliari's own draws: out in the 5th and the 470th, a wait of 465, with 4,470 -
    // 470 = 4,000 draws since. The long gap in the archive adds nothing.
    EXPECT_EQ(statistics.Of(CategoryAt("Ambi di somma 91"), kCagliari),
              (SortFigures{{4000, 4000, 2, 66000, 0}, 4650}));
    // Tutte's draws are Bari's: cadenza 0 is out in Bari's first and last and in Cagliari's two.
    EXPECT_EQ(statistics.Of(CategoryAt("Ambi di somma 91"), kTutte),
              (SortFigures{{4000, 65994, 2, 66000, 0}, 659950}));
    // Out in draws 1, 5, 66,000 and 70,000: three waits over 69,999 draws give a mean of 23,333.0,
    // and the longest delay is the 65,994 draws between the middle two.
    EXPECT_EQ(statistics.Of(CategoryAt("Cadenza 0"), kTutte),
              (SortFigures{{0, 65994, 4, kDraws, 0}, 233330}));
}

// A category by definition: a row's draw at a time, out when a number of the group, or both of an
// ambo of the family, came out on one of the row's wheels.
SortFigures CategoryByDefinition(const DrawArchive& archive, int current, int first, const Category& category,
                                 int wheel) {
    const auto numbers = CategoryNumbers(category);
    const auto pairs = CategoryPairs(category);
    const auto has = [](const study_history::Row& r, int n) {
        return std::find(r.begin(), r.end(), n) != r.end();
    };
    SortFigures figures;
    std::int32_t draws = 0;
    // firstOut and lastOut are places in the row's own sequence of draws, counted from 1, so 0 can
    // stand for not yet out. lastDraw is the archive index instead: Cagliari's 4th draw in
    // HandHistory is draw 8.
    std::int32_t firstOut = 0;
    std::int32_t lastOut = 0;
    for (int draw = first; draw <= current; ++draw) {
        bool rowDraw = false;
        bool out = false;
        for (int w = 0; w <= kTutte - 1; ++w) {
            // Tutte takes the city wheels and skips the slots from kCityWheelCount on, which keeps
            // the Nazionale out; any other row looks at its one wheel.
            if (wheel == kTutte ? w >= kCityWheelCount : w != wheel) continue;
            const study_history::Row& r = archive[draw].numbers[static_cast<std::size_t>(w)];
            if (r == study_history::Row{}) continue;
            rowDraw = true;
            // For a family of ambi one number alone proves nothing, so the single numbers are
            // looked at only when the category has no pairs.
            if (pairs.empty()) {
                for (const int n : numbers) out |= has(r, n);
            }
            // Both numbers must stand in the same wheel's row; on Tutte, one on Bari and the other
            // on Cagliari is no ambo.
            for (const auto& [a, b] : pairs) out |= has(r, a) && has(r, b);
        }
        if (!rowDraw) continue;
        ++draws;
        figures.figures.delay = out ? 0 : figures.figures.delay + 1;
        // Updated on every draw of the row, so a delay still running at the end counts towards the
        // longest as well.
        figures.figures.longestDelay = std::max(figures.figures.longestDelay, figures.figures.delay);
        if (!out) continue;
        if (firstOut == 0) firstOut = draws;
        lastOut = draws;
        ++figures.figures.frequency;
        figures.figures.lastDraw = draw;
    }
    if (figures.figures.frequency >= 2) {
        const std::int32_t waits = figures.figures.frequency - 1;
        // Ten times the mean, rounded to the nearest with halves up, in integers. Cadenza 7 on
        // Tutte has 3 waits over 5 draws: (100 + 3) / 6 = 17, where plain division of 50 by 3
        // would give 16.
        figures.meanWaitTenths = (20 * (lastOut - firstOut) + waits) / (2 * waits);
    }
    return figures;
}

TEST(Categories, OnePassAgreesWithTheDefinitionsAndTheGroupsOnARandomArchive) {
    constexpr int kDraws = 200;
    const DrawArchive archive = study_history::RandomHistory(kDraws, 34);
    // The whole archive, an earlier end and a later start: draws outside the stretch must leave no
    // trace in the figures.
    for (const auto& [current, first] :
         {std::pair{kDraws, 1}, std::pair{kDraws / 2, 1}, std::pair{kDraws, 61}}) {
        const CategoryStatistics statistics = ComputeCategoryStatistics(archive, current, first);
        for (std::size_t c = 0; c < kCategories.size(); ++c) {
            const GroupStatistics group =
                ComputeGroupStatistics(archive, current, CategoryNumbers(kCategories[c]));
            for (int wheel = 0; wheel <= kTutte; ++wheel) {
                const std::string where = CategoryName(kCategories[c]) + " wheel " + std::to_string(wheel) +
                                          " from " + std::to_string(first) + " to " + std::to_string(current);
                EXPECT_EQ(statistics.Of(c, wheel),
                          CategoryByDefinition(archive, current, first, kCategories[c], wheel))
                    << where;
                // The groups of numbers are the page "Gruppo"'s estratto over the whole history.
                if (first > 1 || kCategories[c].kind == CategoryKind::PairSum) continue;
                SortFigures estratto = group.Of(wheel, 1);
                // A group on Tutte also counts its appearances, which categories leave at 0, so
                // the field is cleared before the whole structs are compared.
                estratto.figures.appearances = 0;
                EXPECT_EQ(statistics.Of(c, wheel), estratto) << where;
            }
        }
    }
}

}  // namespace
