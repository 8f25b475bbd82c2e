/*
 * Runs bad and borderline method settings through CheckMethod and RunMethod, and checks how a net
 * win over a spesa becomes a figure in millionths. The first table compares whole lists of
 * problems, while the single tests follow a problem into the result of a run: ok() turns false,
 * FirstMessage() gives the text for the player, and where settings are refused no case or spesa is
 * left. Settings come from one helper or from their defaults, and draws from BariHistory, where an
 * empty row stands for a draw without the wheel's numbers. The last table needs no history, since
 * it fills the money by hand.
 */
#include "methods/method_run.h"
#include "methods/method_table.h"

#include "method_history.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

// The sort counts from 1, so ambo, at index 1 of the stakes, is 2; a problem that concerns no
// single stake carries 0.
struct CheckRow {
    std::string name;
    MethodSettings settings;
    std::vector<std::pair<MethodField, int>> expected;  // field and sort of every problem, in order
};

// Fields not passed here, such as the seed, keep their defaults, so two settings built with the
// same arguments play alike even under Caso. The fixed numbers are stored whatever the kind.
MethodSettings With(MethodKind kind, int pickCount, int colpi, int window, SortStakes stakes,
                    std::vector<std::int32_t> fixed = {}) {
    MethodSettings settings;
    settings.kind = kind;
    settings.pickCount = pickCount;
    settings.colpi = colpi;
    settings.window = window;
    settings.stakes = stakes;
    settings.fixedNumbers = std::move(fixed);
    return settings;
}

// Stakes are in cents, so this is 1 euro on ambo.
constexpr SortStakes kAmbo{0, 100, 0, 0, 0};

class MethodCheck : public testing::TestWithParam<CheckRow> {};

// The lists must match in length and order, so a second problem reported for the same mistake
// fails the row too. Of the texts it asks only that none is empty.
TEST_P(MethodCheck, NamesTheFieldsAtFault) {
    const CheckRow& row = GetParam();
    std::vector<std::pair<MethodField, int>> found;
    for (const MethodProblem& problem : CheckMethod(row.settings)) {
        EXPECT_FALSE(problem.message.empty());
        found.emplace_back(problem.field, problem.sort);
    }
    EXPECT_EQ(found, row.expected);
}

// Each faulty row breaks one rule and keeps the others. -100 is a multiple of five and leaves a
// total of 100, so only its sign is wrong; 10000 + 10005 = 20005 cents passes 200 euro by one step
// of five, with both stakes valid; 20000 on cinquina costs exactly 200 euro, so only the possible
// win is too high. A wrong count of numbers hides the stake problem that would follow from it:
// ambo on 0 numbers gives PickCount alone, ambo on 1 number gives Stake.
INSTANTIATE_TEST_SUITE_P(
    MethodSettings, MethodCheck,
    testing::Values(
        CheckRow{"RitardatariPairOnAmbo", With(MethodKind::Ritardatari, 2, 18, 90, kAmbo), {}},
        CheckRow{"NoNumbersPicked",
                 With(MethodKind::Ritardatari, 0, 18, 90, kAmbo),
                 {{MethodField::PickCount, 0}}},
        CheckRow{"SixNumbersPicked", With(MethodKind::Caso, 6, 18, 90, kAmbo), {{MethodField::PickCount, 0}}},
        // No numbers close every stake field, as the window reads them: the cost of nothing is no fault.
        CheckRow{"NoNumbersPickedNothingStaked",
                 With(MethodKind::Ritardatari, 0, 18, 90, {}),
                 {{MethodField::PickCount, 0}}},
        CheckRow{"FissiWithoutNumbersNothingStaked",
                 With(MethodKind::NumeriFissi, 2, 18, 90, {}),
                 {{MethodField::FixedNumbers, 0}}},
        CheckRow{"NoColpi", With(MethodKind::Ritardatari, 2, 0, 90, kAmbo), {{MethodField::Colpi, 0}}},
        CheckRow{"HundredAndOneColpi",
                 With(MethodKind::Ritardatari, 2, 101, 90, kAmbo),
                 {{MethodField::Colpi, 0}}},
        CheckRow{"HundredColpi", With(MethodKind::Ritardatari, 2, 100, 90, kAmbo), {}},
        CheckRow{"FrequentiWindowOfNine",
                 With(MethodKind::Frequenti, 2, 18, 9, kAmbo),
                 {{MethodField::Window, 0}}},
        CheckRow{"FrequentiWindowOf501",
                 With(MethodKind::Frequenti, 2, 18, 501, kAmbo),
                 {{MethodField::Window, 0}}},
        CheckRow{"FrequentiWindowsEnds", With(MethodKind::Frequenti, 2, 18, 500, kAmbo), {}},
        CheckRow{"WindowIgnoredBesideFrequenti", With(MethodKind::Caso, 2, 18, 0, kAmbo), {}},
        CheckRow{
            "AmboOnOneNumber", With(MethodKind::Ritardatari, 1, 18, 90, kAmbo), {{MethodField::Stake, 2}}},
        CheckRow{"StakeNotInFiveCents",
                 With(MethodKind::Ritardatari, 2, 18, 90, {0, 103, 0, 0, 0}),
                 {{MethodField::Stake, 2}}},
        CheckRow{"NegativeStake",
                 With(MethodKind::Ritardatari, 2, 18, 90, {200, -100, 0, 0, 0}),
                 {{MethodField::Stake, 2}}},
        CheckRow{"NothingStaked", With(MethodKind::Ritardatari, 2, 18, 90, {}), {{MethodField::Cost, 0}}},
        CheckRow{"ColpoOver200Euro",
                 With(MethodKind::Ritardatari, 2, 18, 90, {10000, 10005, 0, 0, 0}),
                 {{MethodField::Cost, 0}}},
        // Five numbers on cinquina at 200 euro could win 1,200,000,000 euro in a draw.
        CheckRow{"OverTheCap",
                 With(MethodKind::NumeriFissi, 2, 18, 90, {0, 0, 0, 0, 20000}, {1, 2, 3, 4, 5}),
                 {{MethodField::Cost, 0}}},
        CheckRow{"FissiWithoutNumbers",
                 With(MethodKind::NumeriFissi, 2, 18, 90, kAmbo),
                 {{MethodField::FixedNumbers, 0}}},
        CheckRow{"FissiElevenNumbers",
                 With(MethodKind::NumeriFissi, 2, 18, 90, kAmbo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                 {{MethodField::FixedNumbers, 0}}},
        CheckRow{"FissiTenNumbersIgnoreK",
                 With(MethodKind::NumeriFissi, 0, 18, 90, kAmbo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                 {}}),
    RowName());

// Draw 2 could be played, so the zero colpi alone stop the run.
TEST(MethodCheck, ABadFieldLeavesNoResult) {
    using Row = std::array<std::int32_t, kNumbersPerWheel>;
    const DrawArchive archive = BariHistory({Row{1, 2, 3, 4, 5}, Row{6, 7, 8, 9, 10}});
    const MethodResult result = RunMethod(archive, 1, 2, With(MethodKind::Ritardatari, 2, 0, 90, kAmbo));
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.FirstMessage(), "I colpi vanno da 1 a 100.");
    EXPECT_TRUE(result.sequence.cases.empty());
    EXPECT_EQ(result.money.spent, 0);
}

// Shown draw and last draw are both 2, so the range to play is empty. Exactly one problem is
// expected, which also requires the default settings to pass every field check.
TEST(MethodCheck, NothingAfterTheShownDrawIsSaid) {
    using Row = std::array<std::int32_t, kNumbersPerWheel>;
    const DrawArchive archive = BariHistory({Row{1, 2, 3, 4, 5}, Row{6, 7, 8, 9, 10}});
    const MethodResult result = RunMethod(archive, 2, 2, MethodSettings{});
    ASSERT_EQ(result.problems.size(), 1U);
    EXPECT_EQ(result.problems.front().field, MethodField::Draws);
}

// The window keeps the text of a field it has closed: a window of two billion draws typed for
// Frequenti stays in the settings when the player picks another method, which must neither refuse it
// nor make room for it.
TEST(MethodCheck, ALeftoverWindowChangesNothingForAMethodThatCountsNone) {
    using Row = std::array<std::int32_t, kNumbersPerWheel>;
    const DrawArchive archive = BariHistory({Row{1, 2, 3, 4, 5}, Row{6, 7, 8, 9, 10}, Row{1, 6, 11, 12, 13}});
    for (const MethodInfo& method : kMethods) {
        // A method that does count a window would rightly refuse two billion, as the limit is 500.
        if (method.Uses(MethodInput::Window)) continue;
        SCOPED_TRACE(std::string(method.caption));
        // 1 and 6 are there for a method that plays fixed numbers, which would be refused without
        // them. Played from draw 2 they hit once with 6, then both come in draw 3: won at colpo 2,
        // so the cases compared are not empty.
        const MethodSettings usual = With(method.kind, 2, 18, 90, kAmbo, {1, 6});
        MethodSettings leftover = usual;
        leftover.window = 2'000'000'000;
        const MethodResult result = RunMethod(archive, 1, 3, leftover);
        ASSERT_TRUE(result.ok()) << result.FirstMessage();
        EXPECT_EQ(result.sequence.cases, RunMethod(archive, 1, 3, usual).sequence.cases);
    }
}

// Draws after the shown one, but none with the wheel's numbers: nothing is played, and the message
// says why.
TEST(MethodCheck, AWheelWithoutNumbersAfterTheShownDrawIsSaid) {
    using Row = std::array<std::int32_t, kNumbersPerWheel>;
    // Unlike the test with an empty range, draws 2 and 3 exist here but hold no numbers. The field
    // is Draws in both, so only the text tells the two reasons apart.
    const DrawArchive archive = BariHistory({Row{1, 2, 3, 4, 5}, Row{}, Row{}});
    const MethodResult result = RunMethod(archive, 1, 3, MethodSettings{});
    ASSERT_EQ(result.problems.size(), 1U);
    EXPECT_EQ(result.problems.front().field, MethodField::Draws);
    // The two escapes are the UTF-8 bytes of è; the space after them also ends the second escape,
    // which would otherwise take in any hex digit that followed.
    EXPECT_EQ(
        result.FirstMessage(),
        "La ruota non ha numeri nelle estrazioni dopo quella mostrata: non c'\xC3\xA8 nulla da giocare.");
}

// Net and spesa are in cents, which cancel out: 46000 / 800 = 57.5, written as 57,500,000
// millionths.
struct ReturnRow {
    std::string name;
    Cents net;
    Cents spent;
    std::int64_t expectedPpm;
};

class ReturnInMillionths : public testing::TestWithParam<ReturnRow> {};

// Only net and spent are set, so the figure must depend on nothing else, and a spesa of zero must
// give 0 instead of a division. In the largest rows net times a million is about 4.97e18, which
// fits in 64 signed bits, but twice that does not: rounding by doubling the product would
// overflow.
TEST_P(ReturnInMillionths, IsNetOverSpesaRoundedToTheNearest) {
    const ReturnRow& row = GetParam();
    MethodMoney money;
    money.net = row.net;
    money.spent = row.spent;
    EXPECT_EQ(money.ReturnPpm(), row.expectedPpm);
}

// Worked with exact fractions. The last rows: 9,000 draws of 1 2 3 4 5 played on cinquina at 1 euro
// win 5,520,000.00 net each (6,000,000.00 less 8 %), 4,968,000,000,000 cents in all over 900,000
// spent; one cent more leaves 10/9 of a millionth.
INSTANTIATE_TEST_SUITE_P(
    MethodMoney, ReturnInMillionths,
    testing::Values(ReturnRow{"NothingSpent", 500, 0, 0}, ReturnRow{"NothingWon", 0, 800, 0},
                    ReturnRow{"FiftySevenTimesTheSpesa", 46000, 800, 57'500'000},
                    ReturnRow{"HalfAMillionthRoundsUp", 1, 2'000'000, 1},
                    ReturnRow{"JustBelowHalfRoundsDown", 1, 2'000'001, 0},
                    ReturnRow{"NegativeHalfRoundsAwayFromZero", -3, 2'000'000, -2},
                    ReturnRow{"NineThousandCinquine", 4'968'000'000'000, 900'000, 5'520'000'000'000},
                    ReturnRow{"NineThousandCinquineAndACent", 4'968'000'000'001, 900'000, 5'520'000'000'001}),
    RowName());

}  // namespace
