/*
 * Checks how a bet is followed through the draws after the shown one. EvaluateDraws gives one
 * outcome per later draw with a running balance, while EvaluateBet gives the report text, with a
 * line for each draw that has a hit. CountWheelHits is tested on single draws for its best count
 * and its list of wheel codes, and BalanceCents for its rounding. The archives come from
 * MakeArchive, which takes the number of draws and the wheel rows that matter to the case.
 */
#include "bets/win_evaluation.h"

#include "draw_fixture.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

TEST(EvaluateBet, WorkedExampleWithTwoNumbers) {
    // Each later draw costs 2. Draw 101 leaves -2; draw 102 costs 2 more and pays 46 for the pair,
    // giving 42; draw 103 leaves 40, because a single hit pays nothing on a two-number bet. Draws
    // 101 and 104 have no hit and so no line.
    const DrawArchive archive = MakeArchive(104, {
                                                     {102, Wheel::BARI, {1, 5, 86, 87, 88}},
                                                     {102, Wheel::NAPOLI, {12, 86, 87, 5, 88}},
                                                     {103, Wheel::ROMA, {86, 87, 88, 89, 12}},
                                                 });
    EXPECT_EQ(EvaluateBet(archive, 100, 104, Bet("5.12.")),
              "42.00 - AMBO dopo 2 estrazioni.. BA NA \r\n"
              "40.00 - ESTRATTO dopo 3 estrazioni.. RO \r\n");
}

TEST(EvaluateBet, WorkedExampleWithOneNumber) {
    // One hit wins a one-number bet and pays 2.07, so draw 101 leaves 2.07 - 2 = 0.07. Draw 102
    // costs 2, then draw 103 costs 2 and pays 2.07: 0.07 - 2 - 2 + 2.07 = -1.86. The two wheels of
    // draw 103 share one line and one payment.
    const DrawArchive archive = MakeArchive(103, {
                                                     {101, Wheel::MILANO, {5, 86, 87, 88, 89}},
                                                     {103, Wheel::BARI, {86, 87, 5, 88, 89}},
                                                     {103, Wheel::TORINO, {86, 87, 88, 89, 5}},
                                                 });
    EXPECT_EQ(EvaluateBet(archive, 100, 103, Bet("5.")),
              "0.07 - ESTRATTO dopo 1 estrazioni.. MI \r\n"
              "-1.86 - ESTRATTO dopo 3 estrazioni.. BA TO \r\n");
}

// The series behind the report holds every later draw, also those without a line.
TEST(EvaluateDraws, EveryLaterDrawOfTheWorkedExampleInOrder) {
    DrawArchive archive = MakeArchive(104, {
                                               {102, Wheel::BARI, {1, 5, 86, 87, 88}},
                                               {102, Wheel::NAPOLI, {12, 86, 87, 5, 88}},
                                               {103, Wheel::ROMA, {86, 87, 88, 89, 12}},
                                           });
    archive.SlotForWriting(102).SetDate("2020/05/02");
    const BetEvaluation evaluation = EvaluateDraws(archive, 100, 104, Bet("5.12."));
    ASSERT_EQ(evaluation.draws.size(), 4U);
    const int indexes[] = {101, 102, 103, 104};
    const int best[] = {0, 2, 1, 0};
    // A hit is not yet a win: draw 103 has best 1 but wins false, since a bet on two numbers needs
    // both on one wheel.
    const bool wins[] = {false, true, false, false};
    const double balances[] = {-2.0, 42.0, 40.0, 38.0};
    const char* wheelLists[] = {"", "BA NA ", "RO ", ""};
    for (std::size_t k = 0; k < evaluation.draws.size(); ++k) {
        const DrawOutcome& draw = evaluation.draws[k];
        EXPECT_EQ(draw.index, indexes[k]);
        EXPECT_EQ(evaluation.DistanceOf(draw), k + 1);
        EXPECT_EQ(draw.best, best[k]);
        EXPECT_EQ(draw.wins, wins[k]);
        EXPECT_DOUBLE_EQ(draw.balance, balances[k]);
        EXPECT_EQ(evaluation.WheelList(draw), wheelLists[k]);
    }
    EXPECT_EQ(evaluation.draws[1].Date(), "2020/05/02");
    // Ties the series to the text: the report built from the evaluation must equal the one made
    // straight from the archive.
    EXPECT_EQ(ReportOf(evaluation), EvaluateBet(archive, 100, 104, Bet("5.12.")));
}

// One later draw (draw 2, the shown draw being 1) unless the case says otherwise.
struct EvaluationCase {
    const char* name;
    std::string numbers;
    std::vector<WheelNumbers> wheels;
    std::string report;
    int current = 1;
    int drawCount = 2;
    int archiveDraws = 0;  // when 0, the archive ends at drawCount
};

class EvaluateBetCase : public testing::TestWithParam<EvaluationCase> {};

TEST_P(EvaluateBetCase, Report) {
    const EvaluationCase& c = GetParam();
    // With archiveDraws set, the archive can be shorter than the drawCount passed on, as in the
    // row with kTop, where draws 2 and 3 are the only later ones that exist.
    const DrawArchive archive = MakeArchive(c.archiveDraws > 0 ? c.archiveDraws : c.drawCount, c.wheels);
    EXPECT_EQ(EvaluateBet(archive, c.current, c.drawCount, Bet(c.numbers)), c.report);
}

// A row of zeros stands for a wheel that has no numbers in the draw.
constexpr std::array<std::int32_t, kNumbersPerWheel> kNoNumbers{};
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

// A pair pays 46 divided by the pairs in the bet, rounded to cents: four numbers hold 6 pairs, so
// 7.67 - 2 = 5.67; seven hold 21, so 2.19 - 2 = 0.19; ten hold 45, so three winning pairs leave 3
// x 1.02 - 2 = 1.06. A draw pays once even when two wheels hit. Repeats count for the size of the
// bet but not as hits: "5.5." is a two-number bet whose one hit pays nothing. Entries below 1 do
// not add to the size, so "0.-5.7." pays like a bet on 7 alone.
const EvaluationCase kEvaluationCases[] = {
    {"LastDrawShown", "5.", {{2, Wheel::BARI, {5, 1, 2, 3, 4}}}, "", 2, 2},
    {"EmptyNumbersText", "", {{2, Wheel::BARI, {5, 1, 2, 3, 4}}}, ""},
    {"OneNumberOnTwoWheelsWinsOnce",
     "5.",
     {{2, Wheel::CAGLIARI, {5, 1, 2, 3, 4}}, {2, Wheel::VENEZIA, {1, 2, 3, 4, 5}}},
     "0.07 - ESTRATTO dopo 1 estrazioni.. CA VE \r\n"},
    {"TwoNumbersOneDrawnLoses",
     "5.12.",
     {{2, Wheel::GENOVA, {12, 1, 2, 3, 4}}},
     "-2.00 - ESTRATTO dopo 1 estrazioni.. GE \r\n"},
    {"AmboOnTwoWheelsWinsOnce",
     "5.12.",
     {{2, Wheel::BARI, {5, 12, 1, 2, 3}}, {2, Wheel::NAPOLI, {1, 2, 3, 12, 5}}},
     "44.00 - AMBO dopo 1 estrazioni.. BA NA \r\n"},
    {"FourNumbersTwoOnOneWheel",
     "1.2.3.4.",
     {{2, Wheel::PALERMO, {4, 70, 2, 71, 72}}},
     "5.67 - AMBO dopo 1 estrazioni.. PA \r\n"},
    // Three hits hold three winning pairs: 3 x 15.33 - 2.
    {"TernoPaysItsThreePairs",
     "5.12.33.",
     {{2, Wheel::TORINO, {33, 5, 60, 12, 61}}},
     "43.99 - TERNO dopo 1 estrazioni.. TO \r\n"},
    {"QuaternaPaysItsSixPairs",
     "1.2.3.4.",
     {{2, Wheel::ROMA, {1, 2, 3, 4, 60}}},
     "44.02 - QUATERNA dopo 1 estrazioni.. RO \r\n"},
    {"CinquinaPaysItsTenPairs",
     "1.2.3.4.5.",
     {{2, Wheel::MILANO, {5, 4, 3, 2, 1}}},
     "44.00 - CINQUINA dopo 1 estrazioni.. MI \r\n"},
    {"TernoOfATenNumberBet",
     "1.2.3.4.5.6.7.8.9.10.",
     {{2, Wheel::FIRENZE, {10, 9, 8, 60, 61}}},
     "1.06 - TERNO dopo 1 estrazioni.. FI \r\n"},
    {"SixthAndSeventhOfSeven",
     "1.2.3.4.5.60.70.",
     {{2, Wheel::GENOVA, {60, 61, 62, 63, 70}}},
     "0.19 - AMBO dopo 1 estrazioni.. GE \r\n"},
    {"NationalWheelAlone",
     "5.",
     {{2, Wheel::NAZIONALE, {1, 2, 3, 4, 5}}},
     "0.07 - ESTRATTO dopo 1 estrazioni.. RN \r\n"},
    {"MissingWheelsNeverHit",
     "5.",
     {{2, Wheel::BARI, kNoNumbers}, {2, Wheel::ROMA, {5, 1, 2, 3, 4}}, {2, Wheel::NAZIONALE, kNoNumbers}},
     "0.07 - ESTRATTO dopo 1 estrazioni.. RO \r\n"},
    {"SilentDrawsStillCost",
     "5.",
     {{4, Wheel::BARI, {5, 1, 2, 3, 4}}},
     "-3.93 - ESTRATTO dopo 3 estrazioni.. BA \r\n",
     1,
     5},
    {"RepeatedBetNumberIsOneHit",
     "5.5.",
     {{2, Wheel::BARI, {5, 1, 2, 3, 4}}},
     "-2.00 - ESTRATTO dopo 1 estrazioni.. BA \r\n"},
    {"NumberDrawnTwiceIsOneHit",
     "5.12.",
     {{2, Wheel::BARI, {5, 5, 1, 2, 3}}},
     "-2.00 - ESTRATTO dopo 1 estrazioni.. BA \r\n"},
    {"RepeatedOnBothSidesNeverPassesCinquina",
     "5.5.5.5.5.5.",
     {{2, Wheel::BARI, {5, 5, 5, 5, 5}}},
     "-2.00 - ESTRATTO dopo 1 estrazioni.. BA \r\n"},
    {"NumbersBeyondTheRangeMatchAsGiven",
     "95.2147483647.",
     {{2, Wheel::BARI, {95, kTop, 95, -95, 0}}},
     "44.00 - AMBO dopo 1 estrazioni.. BA \r\n"},
    // 133 and -123 share their low seven bits with 5.
    {"NumbersThatOnlyLookLikeTheBet", "5.", {{2, Wheel::BARI, {133, -123, 1, 2, 3}}}, ""},
    {"UnusualWheelStillCounts",
     "5.12.",
     {{2, Wheel::BARI, {133, 12, -123, 5, 3}}},
     "44.00 - AMBO dopo 1 estrazioni.. BA \r\n"},
    {"EntriesBelowOneAreNoNumbers",
     "0.-5.7.",
     {{2, Wheel::BARI, {0, -5, 1, 2, 3}}, {2, Wheel::ROMA, {7, 1, 2, 3, 4}}},
     "0.07 - ESTRATTO dopo 1 estrazioni.. RO \r\n"},
    {"DrawCountPastTheArchiveStopsAtItsEnd",
     "5.",
     {{3, Wheel::BARI, {5, 1, 2, 3, 4}}},
     "-1.93 - ESTRATTO dopo 2 estrazioni.. BA \r\n",
     1,
     kTop,
     3},
};

INSTANTIATE_TEST_SUITE_P(Cases, EvaluateBetCase, testing::ValuesIn(kEvaluationCases), RowName());

TEST(EvaluateBet, ShownDrawBeforeTheArchiveExaminesOnlyExistingSlots) {
    // Slots 0 and 1 are charged, 2.07 - 2 x 2 = -1.93, and the indexes below 0 cost nothing. The
    // distance still counts from the shown draw, 1 + 2147483648, which is more than a signed
    // 32-bit integer can hold.
    const DrawArchive archive = MakeArchive(2, {{1, Wheel::BARI, {5, 1, 2, 3, 4}}});
    EXPECT_EQ(EvaluateBet(archive, std::numeric_limits<std::int32_t>::min(), 2, Bet("5.")),
              "-1.93 - ESTRATTO dopo 2147483649 estrazioni.. BA \r\n");
}

TEST(CountWheelHits, AppendsEveryWheelWithAHit) {
    const DrawArchive archive = MakeArchive(3, {
                                                   {3, Wheel::BARI, {7, 1, 2, 3, 4}},
                                                   {3, Wheel::NAPOLI, {45, 7, 1, 2, 3}},
                                                   {3, Wheel::VENEZIA, {7, 45, 1, 2, 3}},
                                               });
    // The text starts non-empty to show that codes are appended to it. The result is the best
    // count on a single wheel, 2 on Napoli and on Venezia, and not the 5 hits of the three wheels
    // together.
    std::string wheelList = "XX ";
    EXPECT_EQ(CountWheelHits(archive, 3, BetMembership(Bet("7.45.")), wheelList), 2);
    EXPECT_EQ(wheelList, "XX BA NA VE ");
}

TEST(CountWheelHits, SlotThatDoesNotExistHasNoHits) {
    const DrawArchive archive = MakeArchive(3, {});
    std::string wheelList;
    EXPECT_EQ(CountWheelHits(archive, 4, BetMembership(Bet("86.")), wheelList), 0);
    EXPECT_EQ(CountWheelHits(archive, -1, BetMembership(Bet("86.")), wheelList), 0);
    EXPECT_EQ(wheelList, "");
    // The counter-check: 86 does hit in draw 3, so the zeros above come from the missing slots and
    // not from a bet that could not match.
    EXPECT_EQ(CountWheelHits(archive, 3, BetMembership(Bet("86.")), wheelList), 1);
}

// Wheels left out of the set neither count nor appear in the wheel list.
TEST(CountWheelHits, OnlyTheGivenWheelsCount) {
    const DrawArchive archive = MakeArchive(3, {
                                                   {3, Wheel::BARI, {7, 45, 2, 3, 4}},
                                                   {3, Wheel::NAPOLI, {45, 1, 2, 3, 6}},
                                                   {3, Wheel::NAZIONALE, {7, 1, 2, 3, 6}},
                                               });
    // A WheelSet has one bit per wheel, at its WheelPosition. Bari holds both bet numbers here, so
    // the result 1 shows that a wheel outside the set is left out of the best count as well as of
    // the text.
    const auto bit = [](Wheel wheel) { return static_cast<WheelSet>(1U << WheelPosition(wheel)); };
    std::string wheelList;
    EXPECT_EQ(CountWheelHits(archive, 3, BetMembership(Bet("7.45.")), wheelList,
                             bit(Wheel::NAPOLI) | bit(Wheel::NAZIONALE)),
              1);
    EXPECT_EQ(wheelList, "NA RN ");
    wheelList.clear();
    // An empty set means no wheels; it does not fall back to the full set.
    EXPECT_EQ(CountWheelHits(archive, 3, BetMembership(Bet("7.45.")), wheelList, 0), 0);
    EXPECT_EQ(wheelList, "");
}

// The wheel list of one draw whose given wheels hold 7 (the others kFiller), as its codes in wheel
// order whatever wheels and however many; a number outside the table on one wheel leaves the
// others counted.
struct WheelListCase {
    const char* name;
    std::vector<Wheel> withSeven;
    std::string wheelList;
    std::array<std::int32_t, kNumbersPerWheel> otherRow = kFiller;  // Bari's row when not among them
};

class CountWheelHitsList : public testing::TestWithParam<WheelListCase> {};

TEST_P(CountWheelHitsList, NamesTheWheelsWithAHitInOrder) {
    const WheelListCase& c = GetParam();
    // Bari's row goes in first. A case that lists Bari adds a second row for the same wheel, and
    // EveryWheel expects that later row to be the one that holds.
    std::vector<WheelNumbers> wheels = {{3, Wheel::BARI, c.otherRow}};
    for (const Wheel wheel : c.withSeven) wheels.push_back({3, wheel, {1, 2, 7, 3, 4}});
    const DrawArchive archive = MakeArchive(3, wheels);
    std::string wheelList = "XX ";
    EXPECT_EQ(CountWheelHits(archive, 3, BetMembership(Bet("7.")), wheelList), c.withSeven.empty() ? 0 : 1);
    EXPECT_EQ(wheelList, "XX " + c.wheelList);
}

const WheelListCase kWheelListCases[] = {
    {"NoWheel", {}, ""},
    {"EveryWheel",
     {Wheel::BARI, Wheel::CAGLIARI, Wheel::FIRENZE, Wheel::GENOVA, Wheel::MILANO, Wheel::NAPOLI,
      Wheel::PALERMO, Wheel::ROMA, Wheel::TORINO, Wheel::VENEZIA, Wheel::NAZIONALE},
     "BA CA FI GE MI NA PA RO TO VE RN "},
    {"NapoliAndPalermoSideBySide", {Wheel::NAPOLI, Wheel::PALERMO}, "NA PA "},
    {"OnlyTheLastWheels", {Wheel::TORINO, Wheel::VENEZIA, Wheel::NAZIONALE}, "TO VE RN "},
    {"OneOfEachSide", {Wheel::CAGLIARI, Wheel::VENEZIA}, "CA VE "},
    {"UnusualNumberOnAnotherWheel", {Wheel::ROMA}, "RO ", {133, -123, 1, 2, 3}},
    {"UnusualNumberBesideAHit", {Wheel::GENOVA, Wheel::NAZIONALE}, "GE RN ", {-1, 2147483647, 1, 2, 3}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CountWheelHitsList, testing::ValuesIn(kWheelListCases), RowName());

// A number outside the lookup table, wherever it stands in the draw, is no bet number: one that
// the table's size would bring back onto a bet number (135 is 7 past 128), one below it, and the
// largest. The other wheels still count.
TEST(CountWheelHits, NumberOutsideTheTableInAnyPlaceIsNoHit) {
    const BetMembership bet(Bet("7.45."));
    for (const std::int32_t odd : {7 + 128, -1, std::numeric_limits<std::int32_t>::max()}) {
        for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
            for (std::size_t place = 0; place < kNumbersPerWheel; ++place) {
                DrawArchive archive = MakeArchive(3, {});
                DrawRecord& draw = archive.SlotForWriting(3);
                // These rows hold neither 7 nor 45, so a hit on the wheel that gets the odd number
                // could come only from taking that number for a bet number.
                for (auto& row : draw.numbers) row = {1, 2, 3, 4, 5};
                draw.numbers[wheel][place] = odd;
                // The next wheel, wrapping from the last to the first, holds both bet numbers, so
                // the best count must be 2 and the list must name this wheel alone. If 135 were
                // cut to its low seven bits it would read as 7, and the code of the odd wheel
                // would appear too.
                const std::size_t other = (wheel + 1) % kWheelCount;
                draw.numbers[other] = {45, 6, 7, 8, 9};
                std::string wheelList;
                EXPECT_EQ(CountWheelHits(archive, 3, bet, wheelList), 2)
                    << odd << " " << wheel << " " << place;
                EXPECT_EQ(wheelList, std::string(kWheelCodes[other]) + " ")
                    << odd << " " << wheel << " " << place;
            }
        }
    }
}

struct CentsCase {
    const char* name;
    double balance;
    std::int64_t cents;
};

class BalanceCentsCase : public testing::TestWithParam<CentsCase> {};

// The cents agree with the report's text of the same balance, which is what every money text shows.
TEST_P(BalanceCentsCase, AsTheReportRoundsIt) {
    EXPECT_EQ(BalanceCents(GetParam().balance), GetParam().cents);
}

// In binary 2.07 - 2.0 comes out slightly under 0.07, so cutting off the decimals would give 6
// cents where rounding gives 7. Balances too large for 64 bits are held at the limits and
// not-a-number becomes 0; a direct conversion of such values to an integer is undefined in C++.
const CentsCase kCentsCases[] = {
    {"Zero", 0.0, 0},
    {"NegativeZero", -0.0, 0},
    {"OneStake", -2.0, -200},
    {"PayoutOfAnEstratto", 2.07 * 5 - 2.0, 835},
    // 0.07 accumulated is not 0.07 exactly, yet the report says 0.07.
    {"AccumulatedSevenCents", 2.07 - 2.0, 7},
    {"LongRunningLoss", -14718.24, -1471824},
    {"Huge", 1e300, std::numeric_limits<std::int64_t>::max()},
    {"HugeLoss", -1e300, std::numeric_limits<std::int64_t>::min()},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, BalanceCentsCase, testing::ValuesIn(kCentsCases), RowName());

}  // namespace
