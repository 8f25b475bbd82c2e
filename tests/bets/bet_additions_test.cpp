/*
 * Checks that adding picked numbers to a bet keeps the numbers and wheels already shown.
 * FlagsWithNumbersAdded turns both texts and the picks into toggle flags, and the test turns the
 * flags back into texts, so each case compares plain strings.
 */
#include "bets/bet_additions.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

// What the main window shows, the numbers picked, and the two texts the new flags make.
struct AdditionCase {
    const char* name;
    std::string numbersText;
    std::string wheelsText;
    std::vector<int> picked;
    std::string numbersAfter;
    std::string wheelsAfter;
};

class FlagsWithNumbersAddedCase : public testing::TestWithParam<AdditionCase> {};

TEST_P(FlagsWithNumbersAddedCase, KeepEverythingShownAndAddWhatIsMissing) {
    const AdditionCase& c = GetParam();
    // Flags keep no order, so the texts come back sorted: 40.3. with pick 1 gives 1.3.40., and
    // VE.NA. gives NA.VE.
    const ToggleFlags flags = FlagsWithNumbersAdded(c.numbersText, c.wheelsText, c.picked);
    EXPECT_EQ(BuildNumbersText(flags), c.numbersAfter);
    EXPECT_EQ(BuildWheelsText(flags), c.wheelsAfter);
}

// Picks 0 and 91 must set no flag at all; the empty wheels text shows that 91 does not reach the
// wheel flags, which follow number 90.
const AdditionCase kAdditionCases[] = {
    {"NothingShown", "", "", {20}, "20.", ""},
    {"RecalledBetKeepsItsNumbersAndWheel", "7.8.", "BA.", {20}, "7.8.20.", "BA."},
    {"RecalledPairPick", "7.8.", "BA.", {20, 21}, "7.8.20.21.", "BA."},
    {"PairHalfShown", "8.", "", {7, 8}, "7.8.", ""},
    {"AlreadyShownStays", "33.", "RO.", {33}, "33.", "RO."},
    {"EveryWheelCodeAndTheTotal",
     "1.",
     "BA.CA.FI.GE.MI.NA.PA.RO.TO.VE.RN.TT.",
     {2},
     "1.2.",
     "BA.CA.FI.GE.MI.NA.PA.RO.TO.VE.RN.TT."},
    {"MoreThanTenNumbers", "1.2.3.4.5.6.7.8.9.10.11.", "", {90}, "1.2.3.4.5.6.7.8.9.10.11.90.", ""},
    {"RecalledOutOfOrder", "40.3.", "VE.NA.", {1}, "1.3.40.", "NA.VE."},
    {"PickOutsideTheGameIsNoNumber", "5.", "", {0, 91}, "5.", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, FlagsWithNumbersAddedCase, testing::ValuesIn(kAdditionCases), RowName());

}  // namespace
