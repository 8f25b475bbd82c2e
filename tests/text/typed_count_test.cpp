/*
 * Checks how a typed text is read as a whole number with an upper limit. Each row gives the text
 * and the limit, and the test compares all parts of the answer: value, fault, message and ok().
 * Text that is not plain digits between optional blanks is one fault, and a number over the limit
 * is another.
 */
#include "text/typed_count.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using row_name::PrintTo;

// 2^32 - 1, the largest 32-bit unsigned value; 4294967296 is the first one refused.
constexpr std::uint64_t kSeedMost = 4'294'967'295;

struct CountRow {
    const char* name;
    const char* text;
    std::uint64_t most;
    // 0 in the rows that expect a fault. A typed "0" gives 0 as well, so the fault tells the two
    // apart, not the value.
    std::uint64_t value;
    CountFault fault;
    const char* message;
};

class ReadTypedCountCase : public testing::TestWithParam<CountRow> {};

TEST_P(ReadTypedCountCase, GivesTheCountOrSaysWhyNot) {
    const CountRow& row = GetParam();
    const TypedCount read = ReadTypedCount(row.text, row.most);
    EXPECT_EQ(read.value, row.value);
    EXPECT_EQ(read.fault, row.fault);
    EXPECT_EQ(read.message, row.message);
    EXPECT_EQ(read.ok(), row.fault == CountFault::None);
}

// The message writes the limit with points between thousands, though a typed "1.000" is itself
// refused.
constexpr const char* kTooLargeForAnInt = "Numero troppo grande: al massimo 2.147.483.647.";

// Form is judged before size: twenty nines followed by an x are NotACount, not TooLarge. The limit
// itself is accepted. 18446744073709551624 is 2^64 + 8, so arithmetic that wrapped would take it
// for 8, well under the limit.
const CountRow kCountRows[] = {
    {"Eighteen", "18", kMostTypedCount, 18, CountFault::None, ""},
    {"BlanksAround", " \t18 ", kMostTypedCount, 18, CountFault::None, ""},
    {"Zero", "0", kMostTypedCount, 0, CountFault::None, ""},
    {"LeadingZeros", "0007", kMostTypedCount, 7, CountFault::None, ""},
    {"LargestAnIntHolds", "2147483647", kMostTypedCount, 2'147'483'647, CountFault::None, ""},
    {"OnePastAnInt", "2147483648", kMostTypedCount, 0, CountFault::TooLarge, kTooLargeForAnInt},
    {"ElevenNines", "99999999999", kMostTypedCount, 0, CountFault::TooLarge, kTooLargeForAnInt},
    // Past what 64 bits hold: refused, not wrapped round to a small count.
    {"TwentyNines", "99999999999999999999", kMostTypedCount, 0, CountFault::TooLarge, kTooLargeForAnInt},
    {"WrapsSixtyFourBitsToEight", "18446744073709551624", kMostTypedCount, 0, CountFault::TooLarge,
     kTooLargeForAnInt},
    {"LargestSeed", "4294967295", kSeedMost, kSeedMost, CountFault::None, ""},
    {"PastTheLargestSeed", "4294967296", kSeedMost, 0, CountFault::TooLarge,
     "Numero troppo grande: al massimo 4.294.967.295."},
    {"Empty", "", kMostTypedCount, 0, CountFault::NotACount, "Scrivere un numero intero."},
    {"BlanksAlone", "  ", kMostTypedCount, 0, CountFault::NotACount, "Scrivere un numero intero."},
    {"Negative", "-3", kMostTypedCount, 0, CountFault::NotACount, "Scrivere un numero intero."},
    {"PlusSign", "+3", kMostTypedCount, 0, CountFault::NotACount, "Scrivere un numero intero."},
    {"Decimal", "2,5", kMostTypedCount, 0, CountFault::NotACount, "Scrivere un numero intero."},
    {"GroupedAsWritten", "1.000", kMostTypedCount, 0, CountFault::NotACount, "Scrivere un numero intero."},
    {"BlankInside", "1 8", kMostTypedCount, 0, CountFault::NotACount, "Scrivere un numero intero."},
    {"Word", "tanti", kMostTypedCount, 0, CountFault::NotACount, "Scrivere un numero intero."},
    {"TooLongAndNotDigits", "99999999999999999999x", kMostTypedCount, 0, CountFault::NotACount,
     "Scrivere un numero intero."},
};
INSTANTIATE_TEST_SUITE_P(Texts, ReadTypedCountCase, testing::ValuesIn(kCountRows), RowName());

}  // namespace
