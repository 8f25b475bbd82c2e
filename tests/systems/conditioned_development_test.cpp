#include "systems/conditioned_development.h"

#include "row_name.h"
#include "system_fixture.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

Conditions Read(const char* text) {
    ConditionsReading reading = ReadConditions(text);
    EXPECT_EQ(reading.error, "") << text;
    return reading.conditions;
}

// 1 to 6 in terzine, "ambo se escono 3": the 20 terzine of the massa.
const SystemRequest kSix = Reduced(MassaOneTo(6), 3, 2, 3);
// Enough search for six numbers: the counts do not hang on the size the search reaches.
constexpr std::int64_t kShortSearch = 100'000;

// No even number: of the integral's 20 columns only 1.3.5. stays. A drawn three is met in two numbers
// when it holds two of 1, 3, 5: three ways for the pair times three for the third, and 1.3.5. itself,
// 10 of the 20. The first missed in the walk's order is 1.2.4.
TEST(ConditionedDevelopment, FilterKeepsTheColumnsThatMeetAndProvesWhatTheyStillCover) {
    const DevelopedSystem system = DevelopConditioned(kSix, Read("pari:0-0"), ConditionUse::Filter);
    ASSERT_EQ(system.error, "");
    EXPECT_EQ(system.columns, (std::vector<std::vector<int>>{{1, 3, 5}}));
    EXPECT_EQ(system.use, ConditionUse::Filter);
    EXPECT_EQ(system.request.kind, SystemKind::Reduced);
    EXPECT_EQ(system.integralCount, 20);
    EXPECT_EQ(system.coverage.combinations, 20);
    EXPECT_EQ(system.coverage.covered, 10);
    EXPECT_EQ(system.coverage.missed.size(), 10U);
    EXPECT_EQ(system.coverage.missed.front(), (std::vector<int>{1, 2, 4}));
    EXPECT_FALSE(system.verified);
    EXPECT_EQ(system.checked, 20);
}

// At most one even drawn: 1.3.5. and the nine threes of two odd numbers and one even, each holding
// two of 1, 3, 5, so the one column 1.3.5. meets them all.
TEST(ConditionedDevelopment, GuaranteeAsksOnlyTheCombinationsThatMeetTheConditions) {
    const DevelopedSystem system = DevelopConditioned(kSix, Read("pari:0-1"), ConditionUse::Guarantee);
    ASSERT_EQ(system.error, "");
    EXPECT_EQ(system.columns, (std::vector<std::vector<int>>{{1, 3, 5}}));
    EXPECT_EQ(system.coverage.combinations, 10);
    EXPECT_EQ(system.coverage.covered, 10);
    EXPECT_TRUE(system.coverage.missed.empty());
    EXPECT_TRUE(system.verified);
    EXPECT_EQ(system.checked, 10);
}

// Columns edited by hand are proven for the use their system had: the filtered 1.3.5. with 2.4.6.
// added covers the ten threes with two odd numbers and the ten with two even ones, all 20; the
// conditional system without its one column meets none of the ten it is asked.
TEST(ConditionedDevelopment, EditedColumnsAreProvenForTheirUse) {
    const DevelopedSystem filtered =
        ProveConditioned(kSix, Read("pari:0-0"), ConditionUse::Filter, {{1, 3, 5}, {2, 4, 6}});
    ASSERT_EQ(filtered.error, "");
    EXPECT_EQ(filtered.use, ConditionUse::Filter);
    EXPECT_EQ(filtered.columns, (std::vector<std::vector<int>>{{1, 3, 5}, {2, 4, 6}}));
    EXPECT_EQ(filtered.coverage.combinations, 20);
    EXPECT_EQ(filtered.coverage.covered, 20);
    EXPECT_TRUE(filtered.verified);

    const DevelopedSystem guarantee =
        ProveConditioned(kSix, Read("pari:0-1"), ConditionUse::Guarantee, {{2, 4, 6}});
    EXPECT_EQ(guarantee.coverage.combinations, 10);
    EXPECT_EQ(guarantee.coverage.covered, 0);
    EXPECT_FALSE(guarantee.verified);
    EXPECT_EQ(guarantee.failing, (std::vector<int>{1, 2, 3}));
}

struct CountRow {
    const char* name;
    const char* conditions;
    ConditionUse use;
    std::int64_t count;
    std::int64_t of;
};

class ConditionedCountTest : public ::testing::TestWithParam<CountRow> {};

TEST_P(ConditionedCountTest, CountsWhatTheConditionsLeave) {
    const CountRow& row = GetParam();
    const ConditionedCount counted = CountConditioned(kSix, Read(row.conditions), row.use);
    EXPECT_EQ(counted.error, "");
    EXPECT_EQ(counted.count, row.count);
    EXPECT_EQ(counted.of, row.of);
    // The count is what the development then gives.
    const DevelopedSystem system = DevelopConditioned(kSix, Read(row.conditions), row.use, kShortSearch);
    EXPECT_EQ(row.use == ConditionUse::Filter ? static_cast<std::int64_t>(system.columns.size())
                                              : system.coverage.combinations,
              row.count);
}

// Of the terzine of 1 to 6: 1.3.5. and 2.4.6. hold 0 or 3 even numbers, the other 18 one or two. Every
// terzina holds 6 or not: C(5, 2) = 10 do.
INSTANTIATE_TEST_SUITE_P(
    SixInTerzine, ConditionedCountTest,
    ::testing::Values(CountRow{"FilterNoEven", "pari:0-0", ConditionUse::Filter, 1, 20},
                      CountRow{"FilterMixed", "pari:1-2", ConditionUse::Filter, 18, 20},
                      CountRow{"FilterFixedSix", "fissi:6", ConditionUse::Filter, 10, 20},
                      CountRow{"GuaranteeAtMostOneEven", "pari:0-1", ConditionUse::Guarantee, 10, 20},
                      CountRow{"GuaranteeIgnoresFixedNumbers", "fissi:6", ConditionUse::Guarantee, 20, 20}),
    RowName());

TEST(ConditionedDevelopment, SaysWhyNothingIsLeft) {
    const Conditions none = Read("somma:200-300");
    EXPECT_EQ(DevelopConditioned(kSix, none, ConditionUse::Filter).error,
              "Nessuna colonna dell'integrale rispetta le condizioni.");
    const DevelopedSystem guarantee = DevelopConditioned(kSix, none, ConditionUse::Guarantee);
    EXPECT_TRUE(guarantee.columns.empty());
    EXPECT_EQ(guarantee.error,
              "Nessuna combinazione di 3 numeri della massa rispetta le condizioni: non c'\xC3\xA8 nulla da "
              "garantire.");
    // A request the window refuses is refused in its own words, conditioned or not.
    const SystemRequest tooLong = Reduced(MassaOneTo(41), 5, 2, 3);
    EXPECT_EQ(DevelopConditioned(tooLong, none, ConditionUse::Filter).error, SystemRequestProblem(tooLong));
    EXPECT_EQ(CountConditioned(tooLong, none, ConditionUse::Guarantee).error, SystemRequestProblem(tooLong));
}

TEST(ConditionedDevelopment, AStoppedDevelopmentHasNoColumns) {
    std::stop_source stop;
    stop.request_stop();
    const LongWork stopped(stop.get_token(), {});
    const DevelopedSystem system =
        DevelopConditioned(kSix, Read("pari:0-1"), ConditionUse::Filter, 1, stopped);
    EXPECT_TRUE(system.stopped);
    EXPECT_TRUE(system.columns.empty());
}

}  // namespace
