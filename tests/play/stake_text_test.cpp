/*
 * Checks how a stake typed in euros becomes cents, or which Italian message refuses it. One table
 * feeds texts to ReadStakeText, the other feeds cents to StakeProblem, and both expect the same
 * message constants, so the two entry points are held to one wording. An empty message means the
 * stake is accepted.
 */
#include "play/stake_text.h"

#include "row_name.h"

#include <gtest/gtest.h>

namespace {

using row_name::PrintTo;

constexpr const char* kNotAnAmount = "Scrivere un importo in euro, per esempio 0,50.";
constexpr const char* kNegative = "La posta non pu\xC3\xB2 essere negativa.";
constexpr const char* kOffStep = "La posta deve essere un multiplo di 0,05 \xE2\x82\xAC.";

struct StakeRow {
    const char* name;
    const char* text;
    Cents cents;
    const char* error;
};

class StakeTextCase : public testing::TestWithParam<StakeRow> {};

TEST_P(StakeTextCase, ReadsEurosOrSaysWhy) {
    const StakeRow& row = GetParam();
    const StakeReading reading = ReadStakeText(row.text);
    EXPECT_EQ(reading.error, row.error);
    // A refused row's 0 is not compared: nothing here fixes what cents holds after an error.
    if (reading.ok()) {
        EXPECT_EQ(reading.cents, row.cents);
    }
}

// "-0,03" is both negative and off the step, and the sign is told first. "1,000" is refused for
// its three decimals, not taken as a thousand.
const StakeRow kStakeRows[] = {
    {"BlankIsNoStake", "", 0, ""},
    {"OnlyBlanksIsNoStake", "   ", 0, ""},
    {"WholeEuros", "2", 200, ""},
    {"DecimalComma", "0,50", 50, ""},
    {"OneDecimal", "0,5", 50, ""},
    {"FullStopAsDecimalPoint", "2.5", 250, ""},
    {"SmallestStep", "0,05", 5, ""},
    {"BlanksAndEuroSign", " 1,00 \xE2\x82\xAC ", 100, ""},
    {"CommaWithoutDecimals", "3,", 300, ""},
    {"ZeroWithSign", "-0", 0, ""},
    {"OffTheFiveCentStep", "1,03", 0, kOffStep},
    {"OneCent", "0,01", 0, kOffStep},
    {"Negative", "-1", 0, kNegative},
    {"NegativeOffStep", "-0,03", 0, kNegative},
    {"Letters", "uno", 0, kNotAnAmount},
    {"ThreeDecimals", "1,000", 0, kNotAnAmount},
    {"TwoSeparators", "1,5,0", 0, kNotAnAmount},
    {"SeparatorAlone", ",", 0, kNotAnAmount},
    {"Exponent", "1e3", 0, kNotAnAmount},
    {"TooManyDigitsToHold", "12345678901", 0, kNotAnAmount},
    {"BlankInside", "1 0", 0, kNotAnAmount},
};
INSTANTIATE_TEST_SUITE_P(Rows, StakeTextCase, testing::ValuesIn(kStakeRows), RowName());

struct CentsRow {
    const char* name;
    Cents cents;
    const char* error;
};

class StakeProblemCase : public testing::TestWithParam<CentsRow> {};

TEST_P(StakeProblemCase, JudgesCentsByTheSameRules) {
    EXPECT_EQ(StakeProblem(GetParam().cents), GetParam().error);
}

// 105 is 21 steps of 5 cents, 104 leaves 4 over; -5 is on the step, so only its sign can refuse
// it.
const CentsRow kCentsRows[] = {
    {"Zero", 0, ""},
    {"OnStep", 105, ""},
    {"OffStep", 104, kOffStep},
    {"Negative", -5, kNegative},
};
INSTANTIATE_TEST_SUITE_P(Rows, StakeProblemCase, testing::ValuesIn(kCentsRows), RowName());

}  // namespace
