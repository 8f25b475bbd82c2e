/*
 * Checks the toggle flags behind a bet and the texts made from them. One array holds the ninety
 * numbers first and the twelve wheel codes after them; FlipToggle changes one entry, and each of
 * the two Build functions reads its own part. A last table goes the other way, from a text of
 * wheel codes to a set of bits.
 */
#include "bets/bet_texts.h"

#include "bets/number_list.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using row_name::PrintTo;

// Wheel codes follow in the order BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, RN, TT, so offset 7 is
// RO and 11 is TT.
constexpr int kFirstWheelToggle = kNumberToggles;

// Each mention flips its entry, so a toggle given twice ends up clear.
ToggleFlags Flipped(std::initializer_list<int> toggles) {
    ToggleFlags flags{};
    for (const int k : toggles) FlipToggle(flags, k);
    return flags;
}

int NumberToggle(int number) { return number - 1; }

TEST(BetTexts, NothingSelectedGivesEmptyTexts) {
    const ToggleFlags flags{};
    EXPECT_EQ(BuildNumbersText(flags), "");
    EXPECT_EQ(BuildWheelsText(flags), "");
}

TEST(BetTexts, NumbersInAscendingOrderWhateverTheClickOrder) {
    const ToggleFlags flags =
        Flipped({NumberToggle(33), NumberToggle(5), NumberToggle(90), NumberToggle(12)});
    EXPECT_EQ(BuildNumbersText(flags), "5.12.33.90.");
}

TEST(BetTexts, WheelsInTableOrderWhateverTheClickOrder) {
    // TT, then RO, then BA.
    const ToggleFlags flags = Flipped({kFirstWheelToggle + 11, kFirstWheelToggle + 7, kFirstWheelToggle});
    EXPECT_EQ(BuildWheelsText(flags), "BA.RO.TT.");
    EXPECT_EQ(BuildNumbersText(flags), "");
}

TEST(BetTexts, ClickingTwiceGivesBackFlagsAndTexts) {
    ToggleFlags flags = Flipped({NumberToggle(5), kFirstWheelToggle + 3});
    const ToggleFlags before = flags;
    const std::string numbersBefore = BuildNumbersText(flags);
    const std::string wheelsBefore = BuildWheelsText(flags);
    // Toggles 5 and wheel 3 are set beforehand while 40 and wheel 10 are clear, so both directions
    // of the flip are tried.
    for (const int k : {NumberToggle(40), NumberToggle(5), kFirstWheelToggle + 3, kFirstWheelToggle + 10}) {
        FlipToggle(flags, k);
        EXPECT_NE(flags, before);
        FlipToggle(flags, k);
        EXPECT_EQ(flags, before);
        EXPECT_EQ(BuildNumbersText(flags), numbersBefore);
        EXPECT_EQ(BuildWheelsText(flags), wheelsBefore);
    }
}

TEST(BetTexts, FlagOtherThanOneBecomesSelected) {
    ToggleFlags flags{};
    // Only 1 counts as selected: 2 gives no text, and the flip then writes 1 rather than 0.
    flags[4] = 2;
    EXPECT_EQ(BuildNumbersText(flags), "");
    FlipToggle(flags, 4);
    EXPECT_EQ(flags[4], 1);
    EXPECT_EQ(BuildNumbersText(flags), "5.");
}

TEST(BetTexts, AllNinetyNumbers) {
    ToggleFlags flags{};
    for (int k = 0; k < kNumberToggles; ++k) FlipToggle(flags, k);
    const std::string text = BuildNumbersText(flags);
    // Nine one-digit numbers with full stops take 18 characters and 81 two-digit ones take 243,
    // which makes 261.
    EXPECT_EQ(text.size(), 261U);
    EXPECT_EQ(text.substr(0, 6), "1.2.3.");
    EXPECT_EQ(text.substr(text.size() - 6), "89.90.");
    EXPECT_EQ(BuildWheelsText(flags), "");

    // Only the ten smallest take part in a bet.
    BetEntries bet;
    ParseNumberList(bet, text);
    EXPECT_EQ(bet, (BetEntries{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(BetTexts, AllTwelveWheels) {
    ToggleFlags flags{};
    for (int j = 0; j < kWheelToggles; ++j) FlipToggle(flags, kFirstWheelToggle + j);
    EXPECT_EQ(BuildWheelsText(flags), "BA.CA.FI.GE.MI.NA.PA.RO.TO.VE.RN.TT.");
    EXPECT_EQ(BuildWheelsText(flags).size(), 36U);
    EXPECT_EQ(BuildNumbersText(flags), "");
}

struct CodesCase {
    const char* name;
    const char* text;
    // Bit j stands for the code at place j in table order: BA is bit 0 and NA bit 5, hence
    // 0b100001.
    WheelCodeSet codes;
};

class WheelCodesOfCase : public testing::TestWithParam<CodesCase> {};

TEST_P(WheelCodesOfCase, Reads) { EXPECT_EQ(WheelCodesOf(GetParam().text), GetParam().codes); }

// Unlike a number, the last code counts without a full stop, so RN.BA sets bits 10 and 0. An empty
// piece is skipped and does not end the text.
const CodesCase kCodesCases[] = {
    {"Empty", "", 0},
    {"BariAndNapoli", "BA.NA.", 0b100001},
    {"TotalIsTheTwelfthCode", "TT.", 0b1000'0000'0000},
    {"EveryCode", "BA.CA.FI.GE.MI.NA.PA.RO.TO.VE.RN.TT.", 0b1111'1111'1111},
    {"LastCodeWithoutFullStop", "RN.BA", 0b100'0000'0001},
    {"UnknownPiecesPassedOver", "XX.RM..ba.VE.", 0b10'0000'0000},
    {"RepeatedCode", "GE.GE.", 0b1000},
};

INSTANTIATE_TEST_SUITE_P(Texts, WheelCodesOfCase, testing::ValuesIn(kCodesCases), RowName());

}  // namespace
