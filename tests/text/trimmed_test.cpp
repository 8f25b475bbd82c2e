/*
 * Checks that blanks are taken off both ends of a text and nowhere else, one table row per test.
 */
#include "text/trimmed.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using row_name::PrintTo;

struct TrimCase {
    const char* name;
    std::string text;
    const char* trimmed;
};

class TrimmedCase : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimmedCase, Text) { EXPECT_EQ(Trimmed(GetParam().text), GetParam().trimmed); }

// Spaces, tabs, carriage returns and line feeds count as blanks; a text made only of them comes
// out empty.
const TrimCase kTrimCases[] = {
    {"Empty", "", ""},
    {"OnlyBlanks", " \t\r\n ", ""},
    {"NothingToTrim", "0,50", "0,50"},
    {"SpacesBothSides", "  tutti  ", "tutti"},
    {"TabAndLineEndOfAPastedField", "\t18\r\n", "18"},
    {"InnerBlanksStay", " 1 2 ", "1 2"},
    // A byte past 127 (here the euro sign's last) is no blank, whatever the char's sign.
    {"EuroSignAtTheEnd", " 2 \xE2\x82\xAC", "2 \xE2\x82\xAC"},
};

INSTANTIATE_TEST_SUITE_P(Texts, TrimmedCase, testing::ValuesIn(kTrimCases), RowName());

}  // namespace
