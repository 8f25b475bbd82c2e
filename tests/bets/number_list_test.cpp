/*
 * Checks how a dotted text becomes a fixed row of ten bet entries. Each table row gives a text and
 * the whole array expected from it, so unused places are compared too. The rows show that a full
 * stop closes a number, that an empty item ends the list, and that values beyond 32 bits are held
 * at the nearest limit.
 */
#include "bets/number_list.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using row_name::PrintTo;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct ParseCase {
    const char* name;
    std::string text;
    BetEntries expected;
};

class ParseNumberListTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberListTest, FillsTenEntries) {
    BetEntries out;
    out.fill(77);  // whatever an earlier parse left must not survive
    ParseNumberList(out, GetParam().text);
    EXPECT_EQ(out, GetParam().expected);
}

// A short expected list is filled up with zeros, so {5} stands for 5 and nine zeros.
const ParseCase kParseCases[] = {
    {"Empty", "", {}},
    {"ThreeNumbers", "5.12.33.", {5, 12, 33}},
    {"ElevenNumbersGiveFirstTen", "1.2.3.4.5.6.7.8.9.10.11.", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"ExactlyTen", "81.82.83.84.85.86.87.88.89.90.", {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}},
    {"LastWithoutFullStopDropped", "5.12", {5}},
    {"OnlyNumberWithoutFullStop", "42", {}},
    {"LeadingFullStop", ".5.12.", {}},
    {"TwoFullStopsEndTheList", "5..12.", {5}},
    {"DigitThenLetters", "7ab.12.", {7, 12}},
    {"LettersThenDigitsTakeASlot", "ab7.12.", {0, 12}},
    {"LeadingBlanks", "  42.\t3.", {42, 3}},
    {"Signs", "+8.-3.", {8, -3}},
    {"ClampedHigh", "99999999999.1.", {kMax, 1}},
    {"ClampedLow", "-99999999999.1.", {kMin, 1}},
    {"FullStopInsideBlanks", " . 5.", {0, 5}},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberListTest, testing::ValuesIn(kParseCases), RowName());

}  // namespace
