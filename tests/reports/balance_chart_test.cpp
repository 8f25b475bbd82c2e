/*
 * Checks the chart of a bet's running balance: its points, title, summary lines and the reasons
 * for drawing nothing. Most tests call BuildBalanceChart on the worked example with draw 100
 * shown, so draws 101 to 104 are played, and vary one thing: the settings, the numbers text or the
 * dates. The last test uses a second history and compares the chart with the text report of
 * EvaluateBet, so the two ways of reckoning the money must agree.
 */
#include "reports/balance_chart.h"

#include "dated_archive.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using row_name::PrintTo;

TEST(BalanceChart, WorkedExampleWithTwoNumbers) {
    const DrawArchive archive = WorkedExampleArchive();
    const BalanceChart chart = BuildBalanceChart(archive, 100, 104, "5.12.", "", {});
    ASSERT_EQ(chart.nothingToDraw, "");
    EXPECT_EQ(chart.title, "5.12. dal concorso 48 del 2020 (13/10/2020): 4 estrazioni, saldo finale 38,00");
    ASSERT_EQ(chart.points.size(), 4U);
    // Each draw costs 2,00 and draw 102 pays 46,00: -2, then -4 + 46 = 42, then 40 and 38. The
    // draw shown, 100, is not played and has no point.
    const double balances[] = {-2.0, 42.0, 40.0, 38.0};
    for (std::size_t k = 0; k < chart.points.size(); ++k) {
        EXPECT_EQ(chart.points[k].index, 101 + static_cast<int>(k));
        EXPECT_DOUBLE_EQ(chart.points[k].balance, balances[k]);
    }
    // Draw 102 is number 50 of 2020: 25/10/2020.
    EXPECT_EQ(ItalianDate(chart.points[1].date), "25/10/2020");
    EXPECT_TRUE(chart.points[1].wins);
    // The most numbers found on one wheel, not the sum over wheels: Bari has one and Napoli two,
    // which gives 2 and not 3.
    EXPECT_EQ(chart.points[1].best, 2);
    EXPECT_EQ(chart.wins, 1);
    EXPECT_DOUBLE_EQ(chart.minBalance, -2.0);
    EXPECT_DOUBLE_EQ(chart.maxBalance, 42.0);
    EXPECT_DOUBLE_EQ(chart.finalBalance, 38.0);
    EXPECT_EQ(chart.summary,
              (std::vector<std::string>{"Estrazioni giocate: 4 (vincenti: 1)",
                                        "Spesa: 8,00   Vinto: 46,00   Saldo finale: 38,00", "Ruote: tutte"}));
}

// Settings of the chart window alone; the worked example has 5 on Bari and 5, 12 on Napoli in
// draw 102, 12 on Roma in draw 103.
struct SettingsCase {
    const char* name;
    std::string wheelsText;
    // In the rows below the first value says whether the wheels text counts, the second how many
    // draws to play; 0 plays up to the last draw.
    ChartSettings settings;
    std::vector<double> balances;
    std::string wheelsLine;
};

class ChartSettingsCase : public testing::TestWithParam<SettingsCase> {};

TEST_P(ChartSettingsCase, Balances) {
    const SettingsCase& c = GetParam();
    const BalanceChart chart =
        BuildBalanceChart(WorkedExampleArchive(), 100, 104, "5.12.", c.wheelsText, c.settings);
    std::vector<double> balances;
    for (const ChartPoint& point : chart.points) balances.push_back(point.balance);
    // Compared without a tolerance: the expected balances are whole numbers, which a double holds
    // exactly.
    EXPECT_EQ(balances, c.balances);
    ASSERT_FALSE(chart.summary.empty());
    EXPECT_EQ(chart.summary.back(), "Ruote: " + c.wheelsLine);
}

// The 46,00 comes wholly from the ambo on Napoli, so any choice with Napoli gives the same
// balances as every wheel. Bari or Roma alone has a single number, which pays nothing on a bet of
// two. The cost stays 2,00 a draw whatever the wheels, even with none named, so those rows only go
// down.
const SettingsCase kSettingsCases[] = {
    {"DefaultsPlayEveryWheelWhateverTheText", "RO.", {}, {-2, 42, 40, 38}, "tutte"},
    {"ColpiStopsAfterThatManyDraws", "", {false, 2}, {-2, 42}, "tutte"},
    {"ColpiPastTheLastDrawPlaysThemAll", "", {false, 100}, {-2, 42, 40, 38}, "tutte"},
    {"OnlyRomaPlayed", "RO.", {true, 0}, {-2, -4, -6, -8}, "RO"},
    {"BariAndNapoliPlayed", "BA.NA.", {true, 0}, {-2, 42, 40, 38}, "BA NA"},
    {"NapoliAloneStillHoldsTheAmbo", "NA.", {true, 0}, {-2, 42, 40, 38}, "NA"},
    {"BariAloneHasOnlyTheEstratto", "BA.", {true, 3}, {-2, -4, -6}, "BA"},
    {"TotalMeansEveryWheel", "BA.TT.", {true, 0}, {-2, 42, 40, 38}, "tutte"},
    {"NoWheelNamedCountsNone", "", {true, 0}, {-2, -4, -6, -8}, "nessuna"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChartSettingsCase, testing::ValuesIn(kSettingsCases), RowName());

struct NothingCase {
    const char* name;
    std::string numbersText;
    int currentDraw;
    const char* reason;
};

class NothingToDraw : public testing::TestWithParam<NothingCase> {};

// With a reason set, the points and title must be empty too, so no half-built chart comes with it.
TEST_P(NothingToDraw, SaysWhyAndHasNoPoints) {
    const NothingCase& c = GetParam();
    const BalanceChart chart =
        BuildBalanceChart(WorkedExampleArchive(), c.currentDraw, 104, c.numbersText, "", {});
    EXPECT_EQ(chart.nothingToDraw, c.reason);
    EXPECT_TRUE(chart.points.empty());
    EXPECT_EQ(chart.title, "");
}

const char kNoNumbers[] = "La giocata non ha numeri: non c'\u00e8 nulla da disegnare.";
const char kNoLaterDraw[] = "Nessuna estrazione segue quella mostrata: non c'\u00e8 nulla da disegnare.";

// The last row has both faults, no numbers and no later draw, and fixes that the numbers are
// judged first. "0.-5." has entries, but none from 1 up, so it counts as empty.
const NothingCase kNothingCases[] = {
    {"EmptyNumbersText", "", 100, kNoNumbers},
    {"EntriesBelowOne", "0.-5.", 100, kNoNumbers},
    {"LastDrawShown", "5.12.", 104, kNoLaterDraw},
    {"NoNumbersOnTheLastDraw", "", 104, kNoNumbers},
};

INSTANTIATE_TEST_SUITE_P(Cases, NothingToDraw, testing::ValuesIn(kNothingCases), RowName());

TEST(BalanceChart, BetOfMoreThanTenNumbersNamesTheTenEvaluated) {
    const BalanceChart chart =
        BuildBalanceChart(WorkedExampleArchive(), 100, 104, "1.2.3.4.5.6.7.8.9.10.11.12.", "", {});
    ASSERT_FALSE(chart.summary.empty());
    EXPECT_EQ(chart.summary.back(), "Numeri valutati (i primi dieci): 1.2.3.4.5.6.7.8.9.10.");
    const BalanceChart ten =
        BuildBalanceChart(WorkedExampleArchive(), 100, 104, "1.2.3.4.5.6.7.8.9.10.", "", {});
    // Exactly ten numbers add no line: the list of those evaluated appears only when something was
    // left out.
    EXPECT_EQ(ten.summary.size(), chart.summary.size() - 1);
}

// Draws whose date does not read have no place on the time axis: they stay out of the chart and
// the summary counts them, while the money is still that of every draw played.
struct UndatedCase {
    const char* name;
    std::vector<std::pair<int, std::string>> dates;  // draw, date text
    // The draws that keep a point, in order. A gap stays a gap: the points keep their own draw
    // index and are not renumbered.
    std::vector<int> charted;
    std::string firstDate;  // of the first point
    std::string outLine;    // the summary's line for the draws left out; empty when there is none
};

class UndatedDraws : public testing::TestWithParam<UndatedCase> {};

TEST_P(UndatedDraws, StayOutAndAreCounted) {
    const UndatedCase& c = GetParam();
    DrawArchive archive = WorkedExampleArchive();
    // Only the date is overwritten; the numbers drawn stay, so the hits and the money are those of
    // the worked example.
    for (const auto& [draw, date] : c.dates) archive.SlotForWriting(draw).SetDate(date);
    const BalanceChart chart = BuildBalanceChart(archive, 100, 104, "5.12.", "", {});
    ASSERT_EQ(chart.nothingToDraw, "");
    std::vector<int> charted;
    for (const ChartPoint& point : chart.points) charted.push_back(point.index);
    EXPECT_EQ(charted, c.charted);
    ASSERT_FALSE(chart.points.empty());
    EXPECT_EQ(ItalianDate(chart.points.front().date), c.firstDate);
    // Not always the balance of the last point: with draw 104 undated the last point is draw 103,
    // at 40,00, while the final balance is still 38,00.
    EXPECT_DOUBLE_EQ(chart.finalBalance, 38.0);
    EXPECT_EQ(chart.summary[0], "Estrazioni giocate: 4 (vincenti: 1)");
    EXPECT_EQ(chart.summary[1], "Spesa: 8,00   Vinto: 46,00   Saldo finale: 38,00");
    // Three lines as in the worked example, plus one when draws were left out.
    EXPECT_EQ(chart.summary.size(), c.outLine.empty() ? 3U : 4U);
    if (!c.outLine.empty()) {
        EXPECT_EQ(chart.summary.back(), c.outLine);
    }
}

// A date must exist in the calendar, not just have the right shape. The second row drops draw 102,
// the one that wins, and the summary must still count its win. The line for draws left out has a
// singular and a plural form, so one row leaves out one draw and another two. The shown draw only
// marks where play starts, so its date doesn't matter.
const UndatedCase kUndatedCases[] = {
    {"EveryDateInTheUpdatersForm",
     {{101, "19/10/2020"}, {102, "25/10/2020"}, {103, "01/11/2020"}, {104, "07/11/2020"}},
     {101, 102, 103, 104},
     "19/10/2020",
     ""},
    {"ThirtiethOfFebruary",
     {{102, "30/02/2019"}},
     {101, 103, 104},
     "19/10/2020",
     "Fuori dal grafico, senza una data valida: 1 estrazione"},
    {"YearZeroAndNoDate",
     {{101, "01/01/0000"}, {104, ""}},
     {102, 103},
     "25/10/2020",
     "Fuori dal grafico, senza una data valida: 2 estrazioni"},
    {"ShownDrawUndatedChangesNothing", {{100, "garbage!!!"}}, {101, 102, 103, 104}, "19/10/2020", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, UndatedDraws, testing::ValuesIn(kUndatedCases), RowName());

// April has 30 days, so none of the four dates is valid. The draws are played all the same, hence
// a reason of its own, apart from the one for no later draw.
TEST(BalanceChart, NoDrawWithADateHasNothingToDraw) {
    DrawArchive archive = WorkedExampleArchive();
    for (int draw = 101; draw <= 104; ++draw) archive.SlotForWriting(draw).SetDate("31/04/2020");
    const BalanceChart chart = BuildBalanceChart(archive, 100, 104, "5.12.", "", {});
    EXPECT_EQ(chart.nothingToDraw,
              "Nessuna estrazione giocata ha una data valida: non c'\u00e8 nulla da disegnare.");
    EXPECT_TRUE(chart.points.empty());
}

// The first ten pieces hold 1 twice, so nine different numbers are evaluated.
TEST(BalanceChart, RepeatedNumbersInTheFirstTenNameTheNumbersEvaluated) {
    // The eleventh piece, 10, is a number of the text that the evaluation never takes.
    const BalanceChart chart =
        BuildBalanceChart(WorkedExampleArchive(), 100, 104, "1.1.2.3.4.5.6.7.8.9.10.", "", {});
    ASSERT_FALSE(chart.summary.empty());
    EXPECT_EQ(chart.summary.back(), "Numeri valutati (i primi dieci): 1.2.3.4.5.6.7.8.9.");
    // 0 and 99 are dropped without a line about it: the summary still ends on the wheels, as there
    // are no more than ten pieces.
    const BalanceChart invalid = BuildBalanceChart(WorkedExampleArchive(), 100, 104, "0.5.12.99.", "", {});
    EXPECT_EQ(invalid.summary.back(), "Ruote: tutte");
}

// On the scenarios' small history, the chart ends where the report of "Vincite" ends: its final
// balance is the one of the report's last line whenever the last draw had a hit.
TEST(BalanceChart, EndsOnTheReportsFinalBalance) {
    const SmallHistory history;
    ASSERT_EQ(history.drawCount, 20);
    int compared = 0;
    for (const int current : {1, 7, 16}) {
        for (const char* numbers : {"5.51.", "5.", "10.21.43.", "1.2.3.4.5.6.7.8.9.10."}) {
            BetEntries bet{};
            ParseNumberList(bet, numbers);
            const std::string report = EvaluateBet(history.archive, current, history.drawCount, bet);
            const BalanceChart chart =
                BuildBalanceChart(history.archive, current, history.drawCount, numbers, "", {});
            ASSERT_EQ(chart.nothingToDraw, "") << numbers << " from " << current;
            // When no number of the bet came out in the last draw, the report's last line can't be
            // relied on to hold the final balance, so the pair is skipped.
            std::string wheelList;
            if (CountWheelHits(history.archive, history.drawCount, BetMembership(bet), wheelList) == 0)
                continue;
            // Starting at size - 3 steps over the line break that closes the report. In
            // "a\r\nb\r\n", 6 characters, the search from 3 finds the break at 1, and the last
            // line starts at 3. With no earlier break the report is a single line, taken from 0.
            const std::size_t previous = report.rfind("\r\n", report.size() - 3);
            const std::string last = report.substr(previous == std::string::npos ? 0 : previous + 2);
            // The balance is the line's first field, up to the first blank, and is compared as
            // text in BalanceText's format.
            EXPECT_EQ(last.substr(0, last.find(' ')), BalanceText(chart.finalBalance))
                << numbers << " from " << current;
            ++compared;
        }
    }
    // Without this the test would pass even if every pair had been skipped.
    EXPECT_GT(compared, 0);
}

}  // namespace
