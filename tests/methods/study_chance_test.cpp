#include "methods/study_chance.h"

#include "play/payout.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using row_name::PrintTo;

constexpr double kExact = 1e-12;

std::int64_t Power(std::int64_t base, int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= base;
    return value;
}

// 1 - a^k / b^k from whole numbers, for powers that fit 64 bits.
double OneLessPower(std::int64_t a, std::int64_t b, int k) {
    return static_cast<double>(Power(b, k) - Power(a, k)) / static_cast<double>(Power(b, k));
}

struct PresenceCase {
    const char* name;
    int colpi;
    int wheels;
    bool ambo;
    double exact;
};

class Presence : public testing::TestWithParam<PresenceCase> {};

TEST_P(Presence, IsTheClosedFormula) {
    const PresenceCase& row = GetParam();
    EXPECT_NEAR(PresenceChance(row.colpi, row.wheels, row.ambo), row.exact, kExact);
}

// A number is among five of 90 with chance 17/18 of missing; an ambo with 799/801.
INSTANTIATE_TEST_SUITE_P(
    StudyChance, Presence,
    testing::Values(PresenceCase{"NumberOneColpo", 1, 1, false, 5.0 / 90.0},
                    PresenceCase{"NumberNineColpi", 9, 1, false, OneLessPower(17, 18, 9)},
                    PresenceCase{"NumberOnTenWheels", 1, 10, false, OneLessPower(17, 18, 10)},
                    PresenceCase{"AmboOneColpo", 1, 1, true, 2.0 / 801.0},
                    PresenceCase{"AmboFiveColpi", 5, 1, true, OneLessPower(799, 801, 5)}),
    RowName());

// A draw without any whole ambo of `pairs` disjoint ones and `singles` numbers in none: from the
// singles s of the five, the others one number each of 5 - s different ambi.
double NoWholePair(int pairs, int singles) {
    std::int64_t ways = 0;
    for (int s = 0; s <= std::min(singles, 5); ++s)
        ways += Combinations(singles, s) * Combinations(pairs, 5 - s) * Power(2, 5 - s);
    return static_cast<double>(ways) / static_cast<double>(Combinations(90, 5));
}

TEST(StudyChance, FamiliesOfAmbiCountedTheOtherWay) {
    // Sum 90: 44 ambi, 45 and 90 in none; sum 91: 45 ambi covering every number.
    EXPECT_NEAR(PairFamilyDrawChance(44), 1.0 - NoWholePair(44, 2), kExact);
    EXPECT_NEAR(PairFamilyDrawChance(45), 1.0 - NoWholePair(45, 0), kExact);
}

TEST(StudyChance, GroupsAndWaits) {
    EXPECT_NEAR(GroupDrawChance(1), 5.0 / 90.0, kExact);
    // Nine numbers, a cadenza: none of them among five is C(81, 5) / C(90, 5).
    EXPECT_NEAR(GroupDrawChance(9), 1.0 - 25621596.0 / 43949268.0, kExact);
    EXPECT_NEAR(MeanWait(5.0 / 90.0, 1), 18.0, kExact);
    EXPECT_NEAR(MeanWait(0.5, 2), 4.0 / 3.0, kExact);
    EXPECT_NEAR(AbsenceChance(0.25, 2), 0.75 * 0.75 * 0.25, kExact);
    EXPECT_NEAR(AbsenceAtLeastChance(0.25, 0), 1.0, kExact);
}

// Four events of chance one half: 2 expected, one deviation; three or more with chance 5/16.
TEST(StudyChance, ExcessAndWhatChanceGivesAboveAThreshold) {
    EXPECT_NEAR(ExpectedCount(4, 0.5), 2.0, kExact);
    EXPECT_NEAR(ExcessInDeviations(3, 4, 0.5), 1.0, kExact);
    EXPECT_NEAR(ExcessInDeviations(0, 4, 0.5), -2.0, kExact);
    EXPECT_NEAR(ExpectedAtOrAbove(90, 4, 0.5, 1.0), 90.0 * 5.0 / 16.0, 1e-9);
    EXPECT_NEAR(ExpectedAtOrAbove(90, 4, 0.5, 0.0), 90.0 * 11.0 / 16.0, 1e-9);
    EXPECT_EQ(ExpectedAtOrAbove(90, 0, 0.5, 2.0), 0.0);
    EXPECT_EQ(ExcessInDeviations(3, 0, 0.5), 0.0);
}

}  // namespace
