/*
 * Plants chosen numbers in a generated history, bets from draw 100 and compares the whole report
 * text, balances included. The history has to be written before Start, and the window moved to
 * draw 100 before the report is asked for. Hits are therefore counted from there: one on draw 102
 * reads "dopo 2 estrazioni".
 */
#include "main_window_fixture.h"

// "Vincite" through the window, on histories laid out as the two worked examples of the report.
namespace {

constexpr int kBari = 0, kMilano = 4, kNapoli = 5, kRoma = 7, kTorino = 8;

class Vincite : public MainWindowTest {
protected:
    // Draws 1-52 in 2019, the rest in 2020; the window is moved to draw 100 (number 48 of 2020).
    void StartOnDraw100(HistoryBuilder& history, int drawCount) {
        history.AddYear(2019, 52);
        // drawCount is the total over both years: 104 leaves 52 draws for 2020 and makes 104 the
        // last one.
        history.AddYear(2020, drawCount - 52);
    }
    void ShowDraw100() {
        Type(1064, QStringLiteral("2020"));
        // Number 47 of 2020 is draw 52 + 47 = 99, so one step forward lands on 100.
        Type(ids::kDrawOfYear, QStringLiteral("47"));
        Click(ids::kNextDraw);
        ASSERT_EQ(dialog->CurrentDraw(), 100);
    }
};

TEST_F(Vincite, TwoNumberBetGivesTheAmboAndEstrattoLinesWithTheRunningBalance) {
    HistoryBuilder history;
    StartOnDraw100(history, 104);
    history.Set(102, kBari, 1, 5);
    // Napoli gets both 12 and 5 while Bari is given only the 5, yet one AMBO line names both
    // wheels.
    history.Set(102, kNapoli, 0, 12);
    history.Set(102, kNapoli, 4, 5);
    history.Set(103, kRoma, 2, 12);
    history.WriteTo(home.path());
    Start();
    ShowDraw100();
    Click(NumberToggle(5));
    Click(NumberToggle(12));
    Click(ids::kVincite);
    EXPECT_EQ(Text(ids::kReport), QStringLiteral("42.00 - AMBO dopo 2 estrazioni.. BA NA \n"
                                                 "40.00 - ESTRATTO dopo 3 estrazioni.. RO \n"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Vincite, OneNumberBetWinsEachEstrattoOnce) {
    HistoryBuilder history;
    StartOnDraw100(history, 103);
    history.Set(101, kMilano, 3, 5);
    history.Set(103, kBari, 0, 5);
    // Two wheels hit on the same draw share one line, BA TO.
    history.Set(103, kTorino, 4, 5);
    history.WriteTo(home.path());
    Start();
    ShowDraw100();
    Click(NumberToggle(5));
    Click(ids::kVincite);
    EXPECT_EQ(Text(ids::kReport), QStringLiteral("0.07 - ESTRATTO dopo 1 estrazioni.. MI \n"
                                                 "-1.86 - ESTRATTO dopo 3 estrazioni.. BA TO \n"));
}

TEST_F(Vincite, OnTheLastDrawTheReportEmpties) {
    HistoryBuilder history;
    StartOnDraw100(history, 104);
    // This hit fills the first report, so the empty text at the end shows that the old lines were
    // cleared.
    history.Set(104, kBari, 0, 5);
    history.WriteTo(home.path());
    Start();
    ShowDraw100();
    Click(NumberToggle(5));
    Click(ids::kVincite);
    EXPECT_FALSE(Text(ids::kReport).isEmpty());
    Click(ids::kNextDraw);
    Click(ids::kNextDraw);
    Click(ids::kNextDraw);
    Click(ids::kNextDraw);
    ASSERT_EQ(dialog->CurrentDraw(), 104);
    Click(ids::kVincite);
    EXPECT_EQ(Text(ids::kReport), QString());
}

}  // namespace
