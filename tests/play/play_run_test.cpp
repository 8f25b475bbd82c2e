/*
 * Checks what a play wins in a single draw and what a run of draws adds up to, with all amounts in
 * whole cents. The pricing rows build a valid play and a draw, then compare gross, tax, net and
 * the text that names the wins. A sweep then puts odd values in one place after another and
 * expects the price of a number not played. The run tests share one archive and one play, and
 * follow EvaluatePlay from the draw after the shown one, through its balances, its wins and the
 * draws that lack a played wheel.
 */
#include "play/play_run.h"

#include "draw_fixture.h"
#include "play_fixture.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

// Five zeros mark a wheel that has no numbers in a draw. If the play is on that wheel, the price
// must report it as lacking, and the wheel still counts in the divisor.
constexpr std::array<std::int32_t, kNumbersPerWheel> kNotDrawn = {0, 0, 0, 0, 0};

// The numbers stand in the order drawn, which matters for the determinato: 7 in second place wins
// nothing for a stake on the first.
struct DrawnWheel {
    Wheel wheel;
    std::array<std::int32_t, kNumbersPerWheel> numbers;
};

struct PriceRow {
    const char* name;
    std::vector<std::int32_t> numbers;
    const char* wheels;
    // Eleven amounts in cents: the five sorts, the five determinato positions and the ambetto. A
    // row that lists only five leaves the others at zero, so it stakes on the plain sorts alone.
    SortStakes stakes;
    std::vector<DrawnWheel> drawn;  // every other wheel holds numbers the play has not
    Cents gross;
    Cents tax;
    // Names a sort only if it has a stake and a hit, with the count of hits when there is more
    // than one. Wheels are parted by semicolons.
    const char* whatWon;
    // True only if a wheel of the play has no numbers. The same gap on a wheel not played leaves
    // it false.
    bool lacking;
};

class PriceDrawCase : public testing::TestWithParam<PriceRow> {};

TEST_P(PriceDrawCase, PaysEveryWinningWheelAndWithholdsTheTax) {
    const PriceRow& row = GetParam();
    const Play play = ValidPlay(row.numbers, row.wheels, row.stakes);
    DrawRecord draw;
    // Every wheel is filled first and the row's wheels are written over it, so a win can come only
    // from the numbers the row shows.
    draw.numbers.fill(kFiller);
    for (const DrawnWheel& wheel : row.drawn)
        draw.numbers[static_cast<std::size_t>(WheelPosition(wheel.wheel))] = wheel.numbers;

    const DrawPrice price = PriceDraw(play, draw);
    // Hits of one sort on one wheel are added before rounding. Three ambi of three numbers pay
    // 250.00 / 3 × 3 = 25,000 cents, not three times 8,333, which would be 24,999.
    EXPECT_EQ(price.gross, row.gross);
    // The tax is 8 % of the gross, rounded to the cent: 112 gives 8.96 and so 9, 8,333 gives
    // 666.64 and so 667.
    EXPECT_EQ(price.tax, row.tax);
    EXPECT_EQ(price.net, row.gross - row.tax);
    EXPECT_EQ(WhatWonText(play, price), row.whatWon);
    EXPECT_EQ(price.lacksPlayedWheel, row.lacking);
}

// A prize is shared among the play's combinations and its wheels. In the first row five numbers
// make 10 ambi, so each pays 250 / 10 = 25.00, and the four numbers drawn make 6 of them.
const PriceRow kPriceRows[] = {
    // 24,000.00 for the quaterna and 6 × 25.00 for the ambi; 8 % of it is 1,932.00.
    {"WorkedQuaternaAndAmbi",
     {1, 2, 3, 4, 5},
     "BA.",
     {0, 100, 0, 100, 0},
     {{Wheel::BARI, {4, 60, 2, 3, 1}}},
     2'415'000,
     193'200,
     "BA ambo \xC3\x97"
     "6, quaterna",
     false},
    {"WorkedEstrattoOnTutte",
     {7},
     "TT.",
     {100, 0, 0, 0, 0},
     {{Wheel::NAPOLI, {7, 1, 2, 3, 4}}},
     112,
     9,
     "NA estratto",
     false},
    {"WorkedAmboTwoOfThree",
     {5, 6, 7},
     "BA.",
     {0, 100, 0, 0, 0},
     {{Wheel::BARI, {5, 6, 80, 81, 82}}},
     8'333,
     667,
     "BA ambo",
     false},
    {"WorkedAmboThreeOfThree",
     {5, 6, 7},
     "BA.",
     {0, 100, 0, 0, 0},
     {{Wheel::BARI, {7, 6, 5, 81, 82}}},
     25'000,
     2'000,
     "BA ambo \xC3\x97"
     "3",
     false},
    // Each wheel's 1.123 is rounded on its own: 3 × 1.12, not 3.369 rounded.
    {"EveryWinningWheelPays",
     {7},
     "TT.",
     {100, 0, 0, 0, 0},
     {{Wheel::BARI, {7, 1, 2, 3, 4}}, {Wheel::NAPOLI, {1, 7, 2, 3, 4}}, {Wheel::ROMA, {1, 2, 3, 4, 7}}},
     336,
     27,
     "BA estratto; NA estratto; RO estratto",
     false},
    {"NazionaleBesideTutteDividesByEleven",
     {7},
     "TT.RN.",
     {100, 0, 0, 0, 0},
     {{Wheel::NAZIONALE, {7, 1, 2, 3, 4}}},
     102,
     8,
     "RN estratto",
     false},
    {"NazionaleNotPlayedWithTutte",
     {7},
     "TT.",
     {100, 0, 0, 0, 0},
     {{Wheel::NAZIONALE, {7, 1, 2, 3, 4}}},
     0,
     0,
     "",
     false},
    {"WheelNotPlayed", {7}, "BA.", {100, 0, 0, 0, 0}, {{Wheel::NAPOLI, {7, 1, 2, 3, 4}}}, 0, 0, "", false},
    // 11.23 / 2 = 5.615 from Bari; the Nazionale has no numbers, wins nothing and still divides.
    {"PlayedWheelWithoutNumbers",
     {7},
     "BA.RN.",
     {100, 0, 0, 0, 0},
     {{Wheel::BARI, {7, 1, 2, 3, 4}}, {Wheel::NAZIONALE, kNotDrawn}},
     562,
     45,
     "BA estratto",
     true},
    {"UnplayedWheelWithoutNumbers",
     {7},
     "BA.",
     {100, 0, 0, 0, 0},
     {{Wheel::NAZIONALE, kNotDrawn}},
     0,
     0,
     "",
     false},
    {"EverySortOfTheHits",
     {1, 2, 3},
     "BA.",
     {100, 100, 100, 0, 0},
     {{Wheel::BARI, {3, 2, 1, 80, 81}}},
     1'123 + 25'000 + 450'000,
     38'090,
     "BA estratto \xC3\x97"
     "3, ambo \xC3\x97"
     "3, terno",
     false},
    {"SortWithoutStakeIsNotNamed",
     {1, 2, 3},
     "BA.",
     {0, 100, 0, 0, 0},
     {{Wheel::BARI, {1, 80, 81, 82, 83}}},
     0,
     0,
     "",
     false},
    {"NoHit", {1, 2, 3}, "TT.RN.", {100, 100, 0, 0, 0}, {}, 0, 0, "", false},
    // The estratto determinato: 55 per euro on the number drawn in the position staked.
    {"WorkedDeterminatoSecondOnBari",
     {26},
     "BA.",
     Stakes({}, {0, 100}),
     {{Wheel::BARI, {15, 26, 34, 45, 67}}},
     5'500,
     440,
     "BA 2\xC2\xB0 estratto",
     false},
    {"WorkedDeterminatoFirstOnTutte",
     {7},
     "TT.",
     Stakes({}, {100}),
     {{Wheel::NAPOLI, {7, 1, 2, 3, 4}}},
     550,
     44,
     "NA 1\xC2\xB0 estratto",
     false},
    {"DeterminatoInAnotherPositionWinsNothing",
     {7},
     "TT.",
     Stakes({}, {100, 0, 100}),
     {{Wheel::NAPOLI, {1, 7, 2, 3, 4}}},
     0,
     0,
     "",
     false},
    // 1.00 on 1°, 0.50 on 3° with 26 and 34: 55 / 2 and 27.50 / 2, each rounded; the plain estratto
    // beside them pays 11.23 / 2 per number.
    {"SeveralPositionsAndTheEstratto",
     {26, 34},
     "BA.",
     Stakes({100}, {100, 0, 50}),
     {{Wheel::BARI, {26, 15, 34, 45, 67}}},
     2'750 + 1'375 + 1'123,
     420,
     "BA estratto \xC3\x97"
     "2, 1\xC2\xB0 estratto, 3\xC2\xB0 estratto",
     false},
    // The ambetto: 260 per euro shared among the play's pairs, 4 for 20 and 30.
    {"WorkedAmbettoTwentyAndThirty",
     {20, 30},
     "BA.",
     Stakes({}, {}, 100),
     {{Wheel::BARI, {29, 5, 20, 77, 88}}},
     6'500,
     520,
     "BA ambetto",
     false},
    {"WorkedAmbettoConsecutive",
     {40, 41},
     "BA.",
     Stakes({}, {}, 100),
     {{Wheel::BARI, {39, 41, 1, 2, 3}}},
     13'000,
     1'040,
     "BA ambetto",
     false},
    {"WorkedAmbettoWrapsAtNinety",
     {1, 2},
     "BA.",
     Stakes({}, {}, 100),
     {{Wheel::BARI, {90, 50, 60, 2, 70}}},
     13'000,
     1'040,
     "BA ambetto",
     false},
    // {50, 39} and {50, 61} of the twelve pairs; {50, 49} is none. 260 × 2 / 12 rounded once.
    {"WorkedAmbettoTwoOfTwelve",
     {40, 50, 60},
     "BA.",
     Stakes({}, {}, 100),
     {{Wheel::BARI, {20, 50, 61, 49, 39}}},
     4'333,
     347,
     "BA ambetto \xC3\x97"
     "2",
     false},
    // Both played numbers drawn are an ambo, not an ambetto; 29 beside 30 still makes one with 20.
    {"PlayedPairIsAnAmbo",
     {20, 30},
     "BA.NA.",
     Stakes({0, 100}, {}, 100),
     {{Wheel::BARI, {20, 30, 1, 2, 3}}, {Wheel::NAPOLI, {20, 30, 29, 2, 3}}},
     12'500 + 12'500 + 3'250,
     2'260,
     "BA ambo; NA ambo, ambetto",
     false},
    // Bari pays 55 / 2 and 260 / (4 × 2); the Nazionale has no numbers and still divides.
    {"NewSortsBesideAWheelWithoutNumbers",
     {20, 30},
     "BA.RN.",
     Stakes({}, {0, 0, 0, 0, 100}, 100),
     {{Wheel::BARI, {21, 1, 2, 3, 30}}, {Wheel::NAZIONALE, kNotDrawn}},
     1'375 + 3'250,
     370,
     "BA 5\xC2\xB0 estratto, ambetto",
     true},
};
INSTANTIATE_TEST_SUITE_P(Rows, PriceDrawCase, testing::ValuesIn(kPriceRows), RowName());

// A number outside the play's tables, wherever it stands in the draw, prices as a number the play
// has not: one that the table's size would bring back onto a played number (135 is 7 past 128),
// one below the table and the largest, on one wheel, on a few and on all of them.
TEST(PriceDraw, NumberOutsideTheTablesInAnyPlaceIsANumberNotPlayed) {
    // Ten numbers are the most a play takes. The neighbours 7 and 8, 20 and 21, 45 and 46, and the
    // 90 whose neighbour wraps round to 1, bring the edges of the ambetto into the sweep.
    const std::vector<std::int32_t> numbers = {7, 8, 20, 21, 33, 45, 46, 60, 71, 90};
    // A stake on each sort, each position and the ambetto, so that no part of the pricing is
    // skipped for want of one.
    constexpr SortStakes kEverySort = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    // Past the highest number, 90, so no play can hold it. It gives the price each odd value is
    // measured against.
    constexpr std::int32_t kNotPlayed = 91;
    for (const char* wheels : {"NA.", "BA.FI.MI.PA.VE.", "TT.", "TT.RN."}) {
        const Play play = ValidPlay(numbers, wheels, kEverySort);
        DrawRecord draw;
        for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
            const auto w = static_cast<std::int32_t>(wheel);
            // 7 and 21 are played and stand on every wheel, so replacing either one still leaves a
            // hit there. The places that move with the wheel add others: the first wheel also has
            // 8 and 33.
            draw.numbers[wheel] = {7, 8 + w, 21, 33 + w, 50 + w};
        }
        for (const std::int32_t odd : {7 + 128, -1, std::numeric_limits<std::int32_t>::max()}) {
            for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
                for (std::size_t place = 0; place < kNumbersPerWheel; ++place) {
                    DrawRecord withOdd = draw;
                    withOdd.numbers[wheel][place] = odd;
                    DrawRecord withNotPlayed = draw;
                    // Changes the same place as the odd value, so the two draws differ in nothing
                    // else and must price alike.
                    withNotPlayed.numbers[wheel][place] = kNotPlayed;
                    const DrawPrice expected = PriceDraw(play, withNotPlayed);
                    const DrawPrice price = PriceDraw(play, withOdd);
                    const auto where = testing::Message()
                                       << wheels << " " << odd << " " << wheel << " " << place;
                    EXPECT_EQ(price.gross, expected.gross) << where;
                    // The counts are compared as well as the money, so that a hit wrongly counted
                    // in one place cannot be hidden by one missed in another.
                    EXPECT_EQ(price.hits, expected.hits) << where;
                    EXPECT_EQ(price.positions, expected.positions) << where;
                    EXPECT_EQ(price.pairs, expected.pairs) << where;
                    // An odd value must not make a wheel pass for one without numbers.
                    EXPECT_EQ(price.lacksPlayedWheel, expected.lacksPlayedWheel) << where;
                }
            }
        }
        // Shows that the unchanged draw wins on these wheels; without this the comparisons above
        // could be of zero with zero.
        EXPECT_GT(PriceDraw(play, draw).gross, 0) << wheels;
    }
}

// 5 and 12 on Bari and Napoli, 1 euro each on estratto and ambo: a colpo costs 2.00. Draw 102 pays
// Bari's estratto 11.23 / 4 = 2.8075, Napoli's two estratti 5.615 and its ambo 250 / 2 = 125.00:
// 133.43 gross, 10.67 withheld (10.6744), 122.76 net.
class PlayRunTest : public testing::Test {
protected:
    // Draw 103 has 12 on Roma, which the play is not on, so that draw must cost its stake and win
    // nothing.
    DrawArchive archive = MakeArchive(104, {
                                               {102, Wheel::BARI, {1, 5, 86, 87, 88}},
                                               {102, Wheel::NAPOLI, {12, 86, 87, 5, 88}},
                                               {103, Wheel::ROMA, {86, 87, 88, 89, 12}},
                                           });
    Play play = ValidPlay({5, 12}, "BA.NA.", {100, 100, 0, 0, 0});
};

TEST_F(PlayRunTest, EveryDrawAfterTheShownOne) {
    archive.SlotForWriting(102).SetDate("02/05/2020");
    // The arguments after the archive are the shown draw, the last draw and the colpi asked for,
    // where 0 asks for all the draws left.
    const PlayRun run = EvaluatePlay(play, archive, 100, 104, 0);
    EXPECT_EQ(run.firstIndex, 101);
    EXPECT_EQ(run.lastIndex, 104);
    // Draws 101 to 104, at 200 cents each: 800 spent, and 12,276 net less 800 leaves 11,476.
    EXPECT_EQ(run.colpi, 4);
    EXPECT_EQ(run.cost, 200);
    EXPECT_EQ(run.spent, 800);
    EXPECT_EQ(run.gross, 13'343);
    EXPECT_EQ(run.tax, 1'067);
    EXPECT_EQ(run.net, 12'276);
    EXPECT_EQ(run.balance, 11'476);
    EXPECT_EQ(run.lackingDraws, 0);
    // The balance after each draw, stake and win together: the second is -200 - 200 + 12,276 =
    // 11,876, and each later draw takes 200 off.
    EXPECT_EQ(run.balances, (std::vector<Cents>{-200, 11'876, 11'676, 11'476}));
    // Stops the test here if there is no win, since front() on an empty vector is undefined.
    ASSERT_EQ(run.wins.size(), 1U);
    const PlayedWin& win = run.wins.front();
    // Colpi count from 1 at the draw after the shown one, so draw 102 after draw 100 is the
    // second.
    EXPECT_EQ(win.colpo, 2);
    EXPECT_EQ(win.index, 102);
    EXPECT_EQ(win.Date(), "02/05/2020");
    EXPECT_EQ(win.balance, 11'876);
    EXPECT_EQ(WhatWonText(play, win.price),
              "BA estratto; NA estratto \xC3\x97"
              "2, ambo");
}

struct ColpiRow {
    const char* name;
    int shown;
    int colpi;
    int played;
    // Index of the last draw played, or 0 when the shown draw is the last and there is nothing to
    // play.
    std::int32_t last;
    Cents balance;
};

// Takes the archive and play from the fixture and only the parameter from the interface.
// TestWithParam would bring in a second testing::Test base.
class PlayRunColpi : public PlayRunTest, public testing::WithParamInterface<ColpiRow> {};

TEST_P(PlayRunColpi, PlaysAsManyDrawsAsAskedAndTheArchiveHas) {
    const ColpiRow& row = GetParam();
    const PlayRun run = EvaluatePlay(play, archive, row.shown, 104, row.colpi);
    // The draws played may be fewer than those asked for, and the run keeps both: asking 10 after
    // draw 100 plays the 4 left and still reports 10.
    EXPECT_EQ(run.colpi, row.played);
    EXPECT_EQ(run.asked, row.colpi);
    EXPECT_EQ(run.lastIndex, row.last);
    EXPECT_EQ(run.spent, 200 * row.played);
    EXPECT_EQ(run.balance, row.balance);
    EXPECT_EQ(run.balances.size(), static_cast<std::size_t>(row.played));
}

// The win is in draw 102, so a run that stops at 101 ends at -200, and one that starts after 102
// loses two stakes, -400.
const ColpiRow kColpiRows[] = {
    {"OneColpo", 100, 1, 1, 101, -200},           {"UpToTheWin", 100, 2, 2, 102, 11'876},
    {"MoreThanRemain", 100, 10, 4, 104, 11'476},  {"AllOfThem", 100, 0, 4, 104, 11'476},
    {"StartAfterTheWin", 102, 0, 2, 104, -400},   {"ShownIsTheLast", 104, 0, 0, 0, 0},
    {"ShownIsTheLastWithColpi", 104, 5, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Rows, PlayRunColpi, testing::ValuesIn(kColpiRows), RowName());

TEST_F(PlayRunTest, CountsTheDrawsThatLackAPlayedWheel) {
    // The Nazionale of draws 101 and 103 was not drawn; Napoli of 103 neither.
    archive.SlotForWriting(101).numbers[WheelPosition(Wheel::NAZIONALE)] = kNotDrawn;
    // Draw 103 now lacks both wheels of the first play below and must still count once, since
    // draws are counted and not wheels: 101 and 103 make 2.
    archive.SlotForWriting(103).numbers[WheelPosition(Wheel::NAZIONALE)] = kNotDrawn;
    archive.SlotForWriting(103).numbers[WheelPosition(Wheel::NAPOLI)] = kNotDrawn;
    EXPECT_EQ(
        EvaluatePlay(ValidPlay({5, 12}, "NA.RN.", {100, 0, 0, 0, 0}), archive, 100, 104, 0).lackingDraws, 2);
    // The same archive gives 0 for a play on Bari alone, because the gaps are on wheels it does
    // not stake on.
    EXPECT_EQ(EvaluatePlay(ValidPlay({5, 12}, "BA.", {100, 0, 0, 0, 0}), archive, 100, 104, 0).lackingDraws,
              0);
}

}  // namespace
