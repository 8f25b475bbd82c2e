/*
 * Checks which of a draw's shown numbers FieldsToHighlight marks for a bet. Each test builds a
 * one-draw archive, turns a text into a bet and looks at the returned bitset, in which the places
 * of one wheel lie side by side.
 */
#include "bets/highlight.h"

#include "draw_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Bit of a wheel's place, counted from 0: with five numbers per wheel, place 3 of the wheel at
// position 2 is bit 13.
std::size_t Field(Wheel wheel, int place) {
    return static_cast<std::size_t>(WheelPosition(wheel) * kNumbersPerWheel + place);
}

TEST(FieldsToHighlight, BetNumbersOnEveryWheelWhereTheyCameOut) {
    const DrawArchive archive = MakeArchive(1, {
                                                   {1, Wheel::BARI, {7, 1, 2, 3, 4}},
                                                   {1, Wheel::NAPOLI, {10, 45, 11, 7, 12}},
                                               });
    std::bitset<kShownNumbers> expected;
    expected.set(Field(Wheel::BARI, 0));
    expected.set(Field(Wheel::NAPOLI, 1));
    expected.set(Field(Wheel::NAPOLI, 3));
    EXPECT_EQ(FieldsToHighlight(archive[1], Bet("7.45.")), expected);
}

TEST(FieldsToHighlight, EmptyBetMarksNothingEvenOnMissingWheels) {
    const DrawArchive archive = MakeArchive(1, {{1, Wheel::NAZIONALE, {0, 0, 0, 0, 0}}});
    EXPECT_TRUE(FieldsToHighlight(archive[1], Bet("")).none());
    EXPECT_TRUE(FieldsToHighlight(DrawRecord{}, Bet("")).none());
}

TEST(FieldsToHighlight, ShortBetNeverMarksZeros) {
    const DrawArchive archive = MakeArchive(1, {
                                                   {1, Wheel::ROMA, {0, 0, 0, 0, 0}},
                                                   {1, Wheel::TORINO, {90, 0, 1, 2, 3}},
                                               });
    std::bitset<kShownNumbers> expected;
    for (int wheel = 0; wheel < kWheelCount; ++wheel) {
        if (wheel == WheelPosition(Wheel::ROMA)) continue;
        expected.set(static_cast<std::size_t>(wheel * kNumbersPerWheel) + 4);  // kFiller's 90
    }
    // Torino's filler was replaced: its 90 stands at place 0, and place 4 now holds 3, so the bit
    // set by the loop is cleared.
    expected.set(Field(Wheel::TORINO, 0));
    expected.reset(Field(Wheel::TORINO, 4));
    EXPECT_EQ(FieldsToHighlight(archive[1], Bet("90.")), expected);
}

TEST(FieldsToHighlight, OnlyTheFirstTenNumbersOfTheTextTakePart) {
    const DrawArchive archive = MakeArchive(1, {{1, Wheel::BARI, {10, 11, 1, 2, 3}}});
    const std::bitset<kShownNumbers> marked = FieldsToHighlight(archive[1], Bet("1.2.3.4.5.6.7.8.9.10.11."));
    EXPECT_TRUE(marked.test(Field(Wheel::BARI, 0)));
    EXPECT_FALSE(marked.test(Field(Wheel::BARI, 1)));
    // The marks are 10, 1, 2 and 3. The 11 is the text's eleventh number, and the filler 86 to 90
    // on the other wheels matches nothing.
    EXPECT_EQ(marked.count(), 4U);
}

}  // namespace
