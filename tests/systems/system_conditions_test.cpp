/*
 * Checks the conditions a player can put on columns or on drawn numbers, from their text form up
 * to the systems developed under them. The condition texts that must be valid go through one
 * parsing helper, and its result feeds the rule checks, the filtered integral development, the
 * coverage counts and the conditional reduced system. The larger results are compared with counts
 * made by plain nested loops, so an error in the library's own counting cannot confirm itself. The
 * last test applies the same idea to archived draws, counting each wheel of a draw separately.
 */
#include "systems/system_conditions.h"
#include "systems/conditioned_system.h"
#include "systems/system_builder.h"

#include "converted_archive.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using row_name::PrintTo;

// A parsing error is recorded with the offending text but does not stop the test: the caller goes
// on with whatever conditions the reading holds. Use it only for texts that must parse; refused
// ones call ReadConditions directly.
Conditions Read(std::string_view text) {
    const ConditionsReading reading = ReadConditions(text);
    EXPECT_EQ(reading.error, "") << text;
    return reading.conditions;
}

// The same numbers can pass or fail depending on whether they are judged as a column or as a draw,
// so each row states which one it means.
struct RuleRow {
    std::string name;
    std::string conditions;
    std::vector<int> numbers;
    ConditionOn on;
    bool holds;
};

// Several rows sit on a limit. 3 + 7 + 10 = 20 passes "somma:10-20" and fails "somma:10-19", so
// the upper limit is included. For figura, 18 gives 1 + 8 = 9 and 90 gives 9 + 0 = 9, while 19
// goes to 10 and then to 1, joining 1 and 10. "consecutivi:2" limits the length of a run, not the
// number of runs: 4, 5, 7, 8 has two runs of two and passes.
const std::vector<RuleRow> kRuleRows = {
    {"TwoEvenOfThreeInOneToTwo", "pari:1-2", {2, 4, 7}, ConditionOn::Column, true},
    {"ThreeEvenAboveTwo", "pari:1-2", {2, 4, 8}, ConditionOn::Column, false},
    {"NoEvenBelowOne", "pari:1-2", {1, 3, 5}, ConditionOn::Drawn, false},
    {"SumInside", "somma:10-20", {3, 7, 10}, ConditionOn::Column, true},
    {"SumAbove", "somma:10-19", {3, 7, 10}, ConditionOn::Column, false},
    {"TenAndOneShareADecina", "decina:1", {1, 10, 25}, ConditionOn::Column, false},
    {"TenAndElevenDoNot", "decina:1", {10, 11, 25}, ConditionOn::Column, true},
    {"NinetyIsCadenzaNaughtWithTen", "cadenza:1", {10, 45, 90}, ConditionOn::Column, false},
    {"NinetyIsFiguraNineWithEighteen", "figura:1", {18, 20, 90}, ConditionOn::Column, false},
    {"OneTenNineteenShareFiguraOne", "figura:2", {1, 10, 19}, ConditionOn::Column, false},
    {"GapsOfThree", "distanza:3", {4, 7, 10}, ConditionOn::Column, true},
    {"AGapOfTwoIsTooClose", "distanza:3", {4, 6, 10}, ConditionOn::Column, false},
    {"TwoInARowAllowed", "consecutivi:2", {4, 5, 7, 8}, ConditionOn::Column, true},
    {"ThreeInARowRefused", "consecutivi:2", {4, 5, 6, 9}, ConditionOn::Column, false},
    {"FixedNumbersInTheColumn", "fissi:7.21", {3, 7, 21}, ConditionOn::Column, true},
    {"AFixedNumberMissing", "fissi:7.21", {3, 7, 22}, ConditionOn::Column, false},
    {"FixedNumbersDoNotBindTheDraw", "fissi:7.21", {3, 8, 22}, ConditionOn::Drawn, true},
    {"EveryConditionMustHold", "pari:0-1,somma:0-30", {3, 9, 12}, ConditionOn::Column, true},
    {"OneFailingIsEnough", "pari:0-1,somma:0-20", {3, 9, 12}, ConditionOn::Column, false},
};

class ConditionRules : public testing::TestWithParam<RuleRow> {};

TEST_P(ConditionRules, HoldOrNot) {
    const RuleRow& row = GetParam();
    EXPECT_EQ(MeetsConditions(Read(row.conditions), row.numbers, row.on), row.holds);
}

INSTANTIATE_TEST_SUITE_P(Systems, ConditionRules, testing::ValuesIn(kRuleRows), RowName());

}  // namespace

TEST(ConditionsText, ReadsWhatItWritesAndRefusesWhatItCannotRead) {
    const std::string key =
        "pari:1-3,somma:100-250,decina:2,cadenza:2,figura:2,distanza:2,consecutivi:2,fissi:7.21";
    // The key names one condition for each rule, so a rule added to kConditionRules fails the size
    // check until it is added here. The check is an ASSERT because fixed positions are indexed
    // below it.
    const Conditions conditions = Read(key);
    ASSERT_EQ(conditions.size(), kConditionRules.size());
    EXPECT_EQ(ConditionsKey(conditions), key);
    EXPECT_EQ(ConditionText(conditions[0]), "pari da 1 a 3");
    EXPECT_EQ(ConditionText(conditions[2]), "al pi\xC3\xB9 2 per decina");
    EXPECT_EQ(ConditionText(conditions[7]), "numeri fissi 7.21.");
    // In order: an unknown rule, a missing second limit, limits the wrong way round, a maximum of
    // zero, limits that are not numbers, and an empty list of numbers.
    for (const std::string_view bad :
         {"dispari:1-2", "pari:3", "pari:3-1", "decina:0", "somma:a-b", "fissi:"})
        EXPECT_NE(ReadConditions(bad).error, "") << bad;
    EXPECT_EQ(ReadConditions("pari:3-1").error,
              "Condizione pari: i limiti vanno da 0 a 10, il primo non oltre il secondo");
    EXPECT_TRUE(ReadConditions(" ").conditions.empty());
}

// The filtered development and what it still guarantees, against counting by hand in loops.
TEST(ConditionedSystem, FilteredIntegralAndItsCoverageAgreeWithBruteForce) {
    std::vector<int> massa(12);
    std::iota(massa.begin(), massa.end(), 1);
    const Conditions conditions = Read("pari:1-2,consecutivi:1");
    const FilteredColumns filtered = FilterIntegral({massa, 3, SystemKind::Integral, {}}, conditions);
    ASSERT_EQ(filtered.error, "");
    std::vector<std::vector<int>> expected;
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            for (int c = b + 1; c <= 12; ++c) {
                const int even = (a % 2 == 0) + (b % 2 == 0) + (c % 2 == 0);
                // As a < b < c, two numbers in a row can only be neighbours in the triple, so two
                // comparisons are enough for "consecutivi:1".
                if (even >= 1 && even <= 2 && b != a + 1 && c != b + 1) expected.push_back({a, b, c});
            }
    // C(12, 3) = 220: the count covers the columns walked, including those the conditions reject.
    EXPECT_EQ(filtered.walked, 220);
    ASSERT_EQ(filtered.columns.size(), expected.size());
    std::sort(expected.begin(), expected.end());
    std::vector<std::vector<int>> got = filtered.columns;
    // Both lists are sorted so that the test fixes which columns are kept, not the order they come
    // in.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);

    // Ambo se escono 3 on every 3-set, then on the 3-sets that are not all even or all odd.
    const Conditions mixed = Read("pari:1-2");
    // A null pointer asks about every 3-set. The cast is needed because a bare nullptr and &mixed
    // have different types, and the braced list must deduce a single one.
    for (const Conditions* asked : {static_cast<const Conditions*>(nullptr), &mixed}) {
        std::int64_t combinations = 0;
        std::int64_t covered = 0;
        for (int a = 1; a <= 12; ++a)
            for (int b = a + 1; b <= 12; ++b)
                for (int c = b + 1; c <= 12; ++c) {
                    const std::vector<int> drawn = {a, b, c};
                    if (asked != nullptr && !MeetsConditions(*asked, drawn, ConditionOn::Drawn)) continue;
                    ++combinations;
                    // The bool adds 1 when at least one kept column shares two or more numbers
                    // with the draw, which is what ambo asks.
                    covered +=
                        std::any_of(expected.begin(), expected.end(), [&](const std::vector<int>& column) {
                            int common = 0;
                            for (const int n : drawn)
                                common += std::count(column.begin(), column.end(), n) > 0;
                            return common >= 2;
                        });
                }
        const ConditionedCoverage coverage = CountCoverage(massa, filtered.columns, {2, 3}, asked, 3);
        EXPECT_EQ(coverage.combinations, combinations);
        EXPECT_EQ(coverage.covered, covered);
        // The last argument of CountCoverage caps the examples of missed sets at 3; with fewer
        // misses than that, all of them are expected.
        EXPECT_EQ(coverage.missed.size(), std::min<std::int64_t>(3, combinations - covered));
        // The examples must be real misses: none may share two numbers with a kept column.
        for (const std::vector<int>& missed : coverage.missed) {
            for (const std::vector<int>& column : filtered.columns) {
                int common = 0;
                for (const int n : missed) common += std::count(column.begin(), column.end(), n) > 0;
                EXPECT_LT(common, 2);
            }
        }
    }
}

TEST(ConditionedSystem, CoverageInWords) {
    // 1843 / 2300 = 0.8013, shown as 80,1 % with a decimal comma and a point between thousands.
    EXPECT_EQ(CoverageText({2, 3}, {2300, 1843, {}, false}, false),
              "ambo se escono 3 garantito per 1.843 delle 2.300 combinazioni (80,1 %)");
    EXPECT_EQ(CoverageText({2, 3}, {220, 220, {}, false}, true),
              "ambo se escono 3 garantito per tutte le 220 combinazioni che rispettano le condizioni");
}

// "Ambo se escono 3, purché al più uno sia pari": fewer columns than the plain reduced system, every
// asked 3-set met, and some other 3-set left to chance.
TEST(ConditionedSystem, AConditionalGuaranteeNeedsFewerColumnsAndHoldsOnEveryAskedSet) {
    std::vector<int> massa(16);
    std::iota(massa.begin(), massa.end(), 1);
    const SystemRequest request{massa, 4, SystemKind::Reduced, {2, 3}};
    const DevelopedSystem full = DevelopSystem(request, 2'000'000);
    ASSERT_TRUE(full.verified);
    const Conditions mixed = Read("pari:0-1");
    const ConditionalSystem conditional = DevelopConditional(request, mixed, 2'000'000);
    // A stopped development must end the test here, before its columns are compared with the full
    // system.
    ASSERT_FALSE(conditional.stopped);
    EXPECT_LT(conditional.columns.size(), full.columns.size());
    EXPECT_EQ(conditional.coverage.combinations, 56 + 28 * 8);  // three odd, or two odd and one even
    EXPECT_EQ(conditional.coverage.covered, conditional.coverage.combinations);
    // The coverage is counted afresh from the columns, so the figures carried by the result are
    // not taken on trust. 280 = 56 + 224.
    EXPECT_EQ(CountCoverage(massa, conditional.columns, {2, 3}, &mixed, 0).covered, 280) << "proven again";
    // C(16, 3) = 560 sets in all. Full coverage here would mean the condition had given nothing
    // up.
    EXPECT_LT(CountCoverage(massa, conditional.columns, {2, 3}, nullptr, 0).covered, 560);
    for (const std::vector<int>& column : conditional.columns) EXPECT_EQ(column.size(), 4u);
    // A proven system keeps its columns when every p-set it meets is asked.
    EXPECT_EQ(KeepForConditions(massa, full.columns, {2, 3}, {}).size(), full.columns.size());
}

// How often the condition held over 2019 on Bari and Napoli, against a count with plain loops.
TEST(ConditionedSystem, ConditionEventsOverTheRealArchive) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
    std::vector<int> massa(30);
    std::iota(massa.begin(), massa.end(), 1);
    const Conditions mixed = Read("pari:1-1");
    std::vector<std::int32_t> indices;
    // Draws are numbered from 1 and drawCount itself is included, so archive.draws is indexed by
    // draw number and not from zero.
    for (std::int32_t index = 1; index <= archive.drawCount; ++index) indices.push_back(index);
    // Bits 0 and 5 of the mask are the same positions the loop below uses to index the numbers of
    // a wheel.
    const WheelSet bariNapoli = (1U << 0) | (1U << 5);
    const ConditionEvents events = CountConditionEvents(massa, 2, mixed, bariNapoli, archive.draws, indices);
    int expectedEvents = 0;
    int expectedMet = 0;
    for (const std::int32_t index : indices) {
        for (const std::size_t wheel : {std::size_t{0}, std::size_t{5}}) {
            int even = 0;
            int odd = 0;
            // Only numbers from 1 to 30 belong to the massa; the others drawn on the wheel do not
            // count.
            for (const std::int32_t number : archive.draws[index].numbers[wheel])
                if (number >= 1 && number <= 30) ++(number % 2 == 0 ? even : odd);
            // An event needs at least two numbers of the massa on one wheel, so a single draw can
            // give two events, one for each wheel.
            if (even + odd < 2) continue;
            ++expectedEvents;
            // "pari:1-1" on a pair means one even and one odd, and such a pair exists exactly when
            // both kinds came out. With 2, 4 and 7 drawn, 2-7 meets it although 2-4 does not.
            expectedMet += even >= 1 && odd >= 1;  // one even and one odd among them
        }
    }
    // Keeps the equalities below from passing on an archive with hardly any events.
    EXPECT_GT(expectedEvents, 50);
    EXPECT_EQ(events.events, expectedEvents);
    EXPECT_EQ(events.met, expectedMet);
    EXPECT_LT(events.met, events.events);
}
