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
    int leftOut;
};

class ReadBetNumbersCase : public testing::TestWithParam<NumbersCase> {};

TEST_P(ReadBetNumbersCase, Reads) {
    const BetNumbers read = ReadBetNumbers(GetParam().text);
    EXPECT_EQ(read.numbers, GetParam().numbers);
    EXPECT_EQ(read.leftOut, GetParam().leftOut);
}

const NumbersCase kNumbersCases[] = {
    {"Empty", "", {}, 0},
    {"AsTheComposerWritesIt", "5.12.33.", {5, 12, 33}, 0},
    {"RecalledOutOfOrder", "33.5.12.", {5, 12, 33}, 0},
    {"PastTheTenth", "1.2.3.4.5.6.7.8.9.10.11.12.", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0},
    {"LastWithoutFullStopLeftOut", "5.12", {5}, 1},
    {"OnlyNumberWithoutFullStop", "42", {}, 1},
    {"LeadingFullStopEndsTheList", ".5.12.", {}, 2},
    {"TwoFullStopsEndTheList", "5..12.", {5}, 1},
    {"Repeated", "7.7.8.7.", {7, 8}, 2},
    {"ZeroAndNinetyOne", "0.1.90.91.", {1, 90}, 2},
    {"Negative", "-3.4.", {4}, 1},
    {"DigitThenLetters", "7ab.12.", {7, 12}, 0},
    {"LettersThenDigits", "ab7.12.", {12}, 1},
    {"LeadingBlanks", "  42.\t3.", {3, 42}, 0},
    {"PlusSign", "+8.", {8}, 0},
    {"BeyondThirtyTwoBits", "-99999999999.99999999999.1.", {1}, 2},
    {"BlanksAlone", " . 5.", {5}, 1},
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
     0},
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
        std::sort(parsed.begin(), parsed.end());
        parsed.erase(std::unique(parsed.begin(), parsed.end()), parsed.end());
        const std::vector<int> read = ReadBetNumbers(row.text).numbers;
        for (const int number : parsed) {
            EXPECT_TRUE(std::binary_search(read.begin(), read.end(), number)) << row.name << ": " << number;
        }
        if (read.size() <= static_cast<std::size_t>(kBetEntries) && row.leftOut == 0) {
            EXPECT_EQ(parsed, read) << row.name;
        }
    }
}

}  // namespace
