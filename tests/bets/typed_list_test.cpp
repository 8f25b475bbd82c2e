/*
 * Checks the reading of a freely typed list of bet numbers and the Italian note about what was
 * left out. A text is cut at blanks, tabs, dots, commas, semicolons and dashes; whole numbers from
 * 1 to 90 come back ascending and once each, the other items as text. The note test passes its own
 * items to LeftOutNote, so the two halves are checked apart.
 */
#include "bets/typed_list.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

struct TypedRow {
    const char* name;
    const char* text;
    std::vector<int> numbers;
    std::vector<std::string> leftOut;  // as typed
};

class ReadTypedNumbersCase : public testing::TestWithParam<TypedRow> {};

TEST_P(ReadTypedNumbersCase, TakesEveryNumberAndNamesTheRest) {
    const BetNumbers read = ReadTypedNumbers(GetParam().text);
    EXPECT_EQ(read.numbers, GetParam().numbers);
    EXPECT_EQ(read.leftOut, GetParam().leftOut);
}

// The value decides and not the length: a 1 behind a long run of zeros is accepted, a row of nines
// past 64 bits is left out. Later copies of a number are left out too, so 7 7 8 7 gives 7 and 8
// with two 7s in leftOut.
const TypedRow kTypedRows[] = {
    {"Empty", "", {}, {}},
    {"SeparatorsAlone", " .,;- ", {}, {}},
    {"AsTheComposerWritesIt", "5.12.33.", {5, 12, 33}, {}},
    // A dot and a blank in one list: the 4 is a number like the others.
    {"DotsAndABlank", "1.2.3 4.5.", {1, 2, 3, 4, 5}, {}},
    {"CommasThenAFullStop", "1,2,3,4,5.", {1, 2, 3, 4, 5}, {}},
    {"Blanks", "1 2  3\t4", {1, 2, 3, 4}, {}},
    {"Semicolons", "7;8;9", {7, 8, 9}, {}},
    {"Dashes", "10-20-30", {10, 20, 30}, {}},
    {"EveryMixRepeated", " 1, 2;; 3 - 4 .. 5 ,", {1, 2, 3, 4, 5}, {}},
    {"LastWithoutSeparator", "5.12", {5, 12}, {}},
    {"Ascending", "33 5 12", {5, 12, 33}, {}},
    {"LeadingZero", "05 007", {5, 7}, {}},
    {"ZeroAndNinetyOne", "0 1 90 91", {1, 90}, {"0", "91"}},
    {"Letters", "abc 4", {4}, {"abc"}},
    {"DigitsThenLetters", "7ab 8", {8}, {"7ab"}},
    {"PlusSign", "+8 9", {9}, {"+8"}},
    // A dash is a separator: "-3" is the 3 after it.
    {"DashBeforeANumber", "-3", {3}, {}},
    {"TypedAgain", "7 7 8 7", {7, 8}, {"7", "7"}},
    {"PastSixtyFourBits", "99999999999999999999999 2", {2}, {"99999999999999999999999"}},
    {"ManyZeros", "0000000000000000000000001", {1}, {}},
    {"DecimalComma", "2,5", {2, 5}, {}},
    {"Accented", "\xC3\xA8 6", {6}, {"\xC3\xA8"}},
};
INSTANTIATE_TEST_SUITE_P(Texts, ReadTypedNumbersCase, testing::ValuesIn(kTypedRows), RowName());

TEST(ReadTypedNumbers, TakesEveryNumberOfTheGame) {
    std::string text;
    std::vector<int> all;
    // Counting down gives the reverse of the expected order, and the separator changes with n % 3,
    // so the text starts "90, 89;88-87, ".
    for (int n = 90; n >= 1; --n) text += std::to_string(n) + (n % 3 == 0 ? ", " : n % 3 == 1 ? "-" : ";");
    for (int n = 1; n <= 90; ++n) all.push_back(n);
    const BetNumbers read = ReadTypedNumbers(text);
    EXPECT_EQ(read.numbers, all);
    EXPECT_TRUE(read.leftOut.empty());
}

struct NoteRow {
    const char* name;
    std::vector<std::string> items;
    const char* from;
    const char* note;
};

class LeftOutNoteCase : public testing::TestWithParam<NoteRow> {};

TEST_P(LeftOutNoteCase, NamesEveryItemLeftOut) {
    EXPECT_EQ(LeftOutNote(GetParam().items, GetParam().from), GetParam().note);
}

// The from text goes between the first word and the colon and brings its own leading blank.
const NoteRow kNoteRows[] = {
    {"Nothing", {}, "", ""},
    {"One", {"abc"}, "", "Tralasciato: \"abc\"."},
    {"Several", {"0", "91", "abc"}, "", "Tralasciati: \"0\", \"91\", \"abc\"."},
    {"FromTheNumbersText", {"95"}, " dal testo dei numeri", "Tralasciato dal testo dei numeri: \"95\"."},
};
INSTANTIATE_TEST_SUITE_P(Notes, LeftOutNoteCase, testing::ValuesIn(kNoteRows), RowName());

}  // namespace
