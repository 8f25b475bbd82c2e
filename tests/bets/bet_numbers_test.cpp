/*
 * Checks how ReadBetNumbers splits a text at its full stops into sorted, distinct numbers from 1
 * to 90 and the pieces it leaves out. A table fixes the result for single texts, and a second test
 * runs the same table through ParseNumberList, so that a change to one reader alone shows up.
 */
#include "bets/bet_numbers.h"

#include "bets/number_list.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

struct NumbersCase {
    const char* name;
    std::string text;
    std::vector<int> numbers;
    // In text order and with repeats: 7.7.8.7. leaves out two pieces, both 7.
    std::vector<std::string> leftOut;  // as written
};

class ReadBetNumbersCase : public testing::TestWithParam<NumbersCase> {};

TEST_P(ReadBetNumbersCase, Reads) {
    const BetNumbers read = ReadBetNumbers(GetParam().text);
    EXPECT_EQ(read.numbers, GetParam().numbers);
    EXPECT_EQ(read.leftOut, GetParam().leftOut);
}

// A piece counts only if a full stop closes it, and an empty piece ends the list: 5..12. gives 5
// and leaves out 12. Blanks alone are left out but do not end it. Leading digits are enough, so
// 7ab reads as 7, while ab7 is left out.
const NumbersCase kNumbersCases[] = {
    {"Empty", "", {}, {}},
    {"AsTheComposerWritesIt", "5.12.33.", {5, 12, 33}, {}},
    {"RecalledOutOfOrder", "33.5.12.", {5, 12, 33}, {}},
    {"PastTheTenth", "1.2.3.4.5.6.7.8.9.10.11.12.", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}},
    {"LastWithoutFullStopLeftOut", "5.12", {5}, {"12"}},
    {"OnlyNumberWithoutFullStop", "42", {}, {"42"}},
    {"LeadingFullStopEndsTheList", ".5.12.", {}, {"5", "12"}},
    {"TwoFullStopsEndTheList", "5..12.", {5}, {"12"}},
    {"Repeated", "7.7.8.7.", {7, 8}, {"7", "7"}},
    {"ZeroAndNinetyOne", "0.1.90.91.", {1, 90}, {"0", "91"}},
    {"Negative", "-3.4.", {4}, {"-3"}},
    {"DigitThenLetters", "7ab.12.", {7, 12}, {}},
    {"LettersThenDigits", "ab7.12.", {12}, {"ab7"}},
    {"LeadingBlanks", "  42.\t3.", {3, 42}, {}},
    {"PlusSign", "+8.", {8}, {}},
    {"BeyondThirtyTwoBits", "-99999999999.99999999999.1.", {1}, {"-99999999999", "99999999999"}},
    {"BlanksAlone", " . 5.", {5}, {" "}},
    {"EveryNumber",
     [] {
         std::string text;
         for (int n = 90; n >= 1; --n) text += std::to_string(n) + '.';
         return text;
     }(),
     [] {
         std::vector<int> all(90);
         for (int n = 1; n <= 90; ++n) all[static_cast<std::size_t>(n - 1)] = n;
         return all;
     }(),
     {}},
};

INSTANTIATE_TEST_SUITE_P(Texts, ReadBetNumbersCase, testing::ValuesIn(kNumbersCases), RowName());

// Up to the tenth number, what ParseNumberList takes into a bet and is a number of the game is
// exactly what ReadBetNumbers gives: the two read by one rule.
TEST(ReadBetNumbers, AgreesWithParseNumberListOnTheFirstTen) {
    for (const NumbersCase& row : kNumbersCases) {
        BetEntries bet{};
        ParseNumberList(bet, row.text);
        std::vector<int> parsed;
        for (const std::int32_t number : bet) {
            if (number >= 1 && number <= 90) parsed.push_back(number);
        }
        // unique drops only neighbouring repeats, so the sort must come first.
        std::sort(parsed.begin(), parsed.end());
        parsed.erase(std::unique(parsed.begin(), parsed.end()), parsed.end());
        const std::vector<int> read = ReadBetNumbers(row.text).numbers;
        for (const int number : parsed) {
            // binary_search relies on ReadBetNumbers giving its numbers in ascending order.
            EXPECT_TRUE(std::binary_search(read.begin(), read.end(), number)) << row.name << ": " << number;
        }
        // Full equality is asked only where a bet has room for every number and nothing was left
        // out; PastTheTenth reads twelve numbers, more than a bet holds.
        if (read.size() <= static_cast<std::size_t>(kBetEntries) && row.leftOut.empty()) {
            EXPECT_EQ(parsed, read) << row.name;
        }
    }
}

}  // namespace
