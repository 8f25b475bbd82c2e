#include "play/play_run.h"

#include "play/draw_gross.h"

#include "converted_archive.h"
#include "play_fixture.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using row_name::PrintTo;

// Two years of the archive of 21 August 2026 as a player has them. Every figure below was worked
// out from the official file's lines.
class RealArchivePlay : public testing::Test {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        m_2005 = ConvertEdition(kEditionAugust21, "2005/", "2006/");
        m_2019 = ConvertEdition(kEditionAugust21, "2019/", "2020/");
    }

    ConvertedArchive m_2005;
    ConvertedArchive m_2019;
};

// 5, 65 and 86 on Bari and Napoli, 0.50 on estratto and 1.00 on ambo, for seven colpi after the draw
// of 18/04/2019. Per wheel an estratto pays 0.50 × 11.23 / (3 × 2) = 0.9358 (0.94), two of them
// 1.87, three 2.8075 (2.81); one ambo 250 / 6 = 41.6667 (41.67), three 125.00.
//   2019/04/20 BA 63 4 46 16 5    NA 83 52 81 11 4    BA estratto          0.94, tax 0.08 (0.0752)
//   2019/04/23 BA 5 31 30 47 89   NA 40 3 37 50 4     BA estratto          0.94, tax 0.08
//   2019/04/26 BA 5 16 86 65 26   NA 14 20 55 38 81   BA 3 estratti, 3 ambi 127.81, tax 10.22 (10.2248)
//   2019/04/27 BA 86 49 58 65 90  NA 43 11 83 42 1    BA 2 estratti, ambo  43.54, tax 3.48 (3.4832)
//   2019/04/30, 2019/05/02: neither wheel has one of the numbers
//   2019/05/04 BA 22 89 25 56 3   NA 5 81 3 60 34     NA estratto          0.94, tax 0.08
TEST_F(RealArchivePlay, ThreeNumbersOnBariAndNapoliInApril2019) {
    const int shown = m_2019.IndexOfDate("18/04/2019");
    ASSERT_GT(shown, 0);
    const Play play = ValidPlay({86, 5, 65}, "BA.NA.", {50, 100, 0, 0, 0});
    const PlayRun run = EvaluatePlay(play, m_2019.draws, shown, m_2019.drawCount, 7);

    EXPECT_EQ(m_2019.draws[run.firstIndex].Date(), "20/04/2019");
    EXPECT_EQ(m_2019.draws[run.lastIndex].Date(), "04/05/2019");
    EXPECT_EQ(run.colpi, 7);
    EXPECT_EQ(run.cost, 150);
    EXPECT_EQ(run.spent, 1'050);
    EXPECT_EQ(run.gross, 17'417);
    EXPECT_EQ(run.tax, 1'394);
    EXPECT_EQ(run.net, 16'023);
    EXPECT_EQ(run.balance, 14'973);
    EXPECT_EQ(run.lackingDraws, 0);
    EXPECT_EQ(run.balances, (std::vector<Cents>{-64, -128, 11'481, 15'337, 15'187, 15'037, 14'973}));

    struct Expected {
        int colpo;
        const char* date;
        Cents gross;
        Cents tax;
        const char* whatWon;
    };
    const Expected expected[] = {
        {1, "20/04/2019", 94, 8, "BA estratto"},
        {2, "23/04/2019", 94, 8, "BA estratto"},
        {3, "26/04/2019", 12'781, 1'022,
         "BA estratto \xC3\x97"
         "3, ambo \xC3\x97"
         "3"},
        {4, "27/04/2019", 4'354, 348,
         "BA estratto \xC3\x97"
         "2, ambo"},
        {7, "04/05/2019", 94, 8, "NA estratto"},
    };
    ASSERT_EQ(run.wins.size(), std::size(expected));
    for (std::size_t k = 0; k < run.wins.size(); ++k) {
        const PlayedWin& win = run.wins[k];
        EXPECT_EQ(win.colpo, expected[k].colpo);
        EXPECT_EQ(win.Date(), expected[k].date);
        EXPECT_EQ(win.price.gross, expected[k].gross);
        EXPECT_EQ(win.price.tax, expected[k].tax);
        EXPECT_EQ(WhatWonText(play, win.price), expected[k].whatWon);
    }
}

// 5, 17 and 65 on Bari and Napoli, 1.00 on the 1° estratto and 1.00 on the ambetto, for the same
// seven colpi. The twelve pairs are 5, 17 or 65 with a neighbour of another: 4 and 6 with 17 and 65,
// 16 and 18 with 5 and 65, 64 and 66 with 5 and 17. Per wheel the 1° estratto pays 55 / (3 × 2) =
// 9.1667 (9.17), one pair 260 / (12 × 2) = 10.8333 (10.83), two 21.6667 (21.67).
//   2019/04/20 BA 63 4 46 16 5    {5, 16}                      10.83, tax 0.87 (0.8664)
//   2019/04/23 BA 5 31 30 47 89   5 drawn first                 9.17, tax 0.73 (0.7336)
//   2019/04/26 BA 5 16 86 65 26   5 first; {5, 16}, {65, 16}   30.84, tax 2.47 (2.4672)
//   2019/04/27 BA 86 49 58 65 90  65 with no neighbour, not first
//   2019/04/30 to 2019/05/02: none of the numbers on either wheel
//   2019/05/04 NA 5 81 3 60 34    5 drawn first                 9.17, tax 0.73
// Napoli's 4 on 2019/04/20 and 2019/04/23 and its 87 on 2019/04/30 are neighbours without a played
// number beside them.
TEST_F(RealArchivePlay, DeterminatoAndAmbettoInApril2019) {
    const int shown = m_2019.IndexOfDate("18/04/2019");
    ASSERT_GT(shown, 0);
    const Play play = ValidPlay({65, 17, 5}, "BA.NA.", Stakes({}, {100}, 100));
    const PlayRun run = EvaluatePlay(play, m_2019.draws, shown, m_2019.drawCount, 7);

    EXPECT_EQ(run.colpi, 7);
    EXPECT_EQ(run.spent, 1'400);
    EXPECT_EQ(run.gross, 6'001);
    EXPECT_EQ(run.tax, 480);
    EXPECT_EQ(run.balance, 4'121);
    EXPECT_EQ(run.balances, (std::vector<Cents>{796, 1'440, 4'077, 3'877, 3'677, 3'477, 4'121}));
    const std::vector<std::string> expected = {"BA ambetto", "BA 1\xC2\xB0 estratto",
                                               "BA 1\xC2\xB0 estratto, ambetto \xC3\x97"
                                               "2",
                                               "NA 1\xC2\xB0 estratto"};
    ASSERT_EQ(run.wins.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(WhatWonText(play, run.wins[k].price), expected[k]);
    EXPECT_EQ(run.wins[2].price.gross, 3'084);
}

// 18 and 31 on Bari and the Nazionale, 1.00 on estratto, across the Nazionale's first draw
// (2005/05/04). An estratto pays 11.23 / (2 × 2) = 2.8075 (2.81), tax 0.22 (0.2248); two 5.62, tax 0.45.
//   2005/04/30 BA 31 75 3 51 26   no Nazionale          2.81
//   2005/05/04 BA 29 10 18 7 85   RN 72 12 42 57 31     5.62
//   2005/05/07 BA 11 9 85 82 6    RN 18 67 87 7 26      2.81
//   2005/05/11 BA 70 27 80 18 59  RN 67 86 41 60 31     5.62
TEST_F(RealArchivePlay, BariAndTheNazionaleWhenItStarts) {
    const int shown = m_2005.IndexOfDate("27/04/2005");
    ASSERT_GT(shown, 0);
    const PlayRun run = EvaluatePlay(ValidPlay({31, 18}, "BA.RN.", {100, 0, 0, 0, 0}), m_2005.draws, shown,
                                     m_2005.drawCount, 4);
    EXPECT_EQ(m_2005.draws[run.lastIndex].Date(), "11/05/2005");
    EXPECT_EQ(run.lackingDraws, 1);
    EXPECT_EQ(run.spent, 400);
    EXPECT_EQ(run.gross, 1'686);
    EXPECT_EQ(run.tax, 134);
    EXPECT_EQ(run.net, 1'552);
    EXPECT_EQ(run.balance, 1'152);
    ASSERT_EQ(run.wins.size(), 4U);
    EXPECT_TRUE(run.wins[0].price.lacksPlayedWheel);
    EXPECT_EQ(run.wins[0].price.gross, 281);
    EXPECT_EQ(run.wins[1].price.gross, 562);
}

// A play that pays on its sorts' hits alone is run on them, and priced in full only in the draws
// that win: draw by draw over 2005 as the updater writes it (the Nazionale missing until May, then
// played) and a damaged draw, what the run keeps is what PriceDraw gives for every draw.
struct HitsPlayCase {
    const char* name;
    std::vector<std::int32_t> numbers;
    const char* wheels;
    SortStakes stakes;
    bool onHits;
};

class HitsAlonePlay : public testing::TestWithParam<HitsPlayCase> {};

TEST_P(HitsAlonePlay, RunsAsPricedDrawByDraw) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const HitsPlayCase& c = GetParam();
    ConvertedArchive year = ConvertEdition(kEditionAugust21, "2005/", "2006/");
    // Past the year's last draw: 0, repeats and values past 90 or below 0 on every wheel.
    DrawRecord& damaged = year.draws.SlotForWriting(++year.drawCount);
    damaged.numbers.fill({c.numbers.front(), c.numbers.front(), 95, -7, 0});
    damaged.numbers[0] = {};
    const Play play = ValidPlay(c.numbers, c.wheels, c.stakes);
    ASSERT_EQ(PaysOnHitsAlone(play), c.onHits);

    Ledger ledger;
    int lacking = 0;
    std::vector<Cents> balances;
    std::vector<std::pair<int, Cents>> wins;
    for (int index = 1; index <= year.drawCount; ++index) {
        const DrawPrice price = PriceDraw(play, year.draws[index]);
        if (c.onHits) {
            const DrawGross gross = GrossOnHits(play, year.draws[index]);
            EXPECT_EQ(gross.gross, price.gross) << index;
            EXPECT_EQ(gross.lacksPlayedWheel, price.lacksPlayedWheel) << index;
        }
        ledger.AddColpo(play.cost, price.gross, price.tax);
        lacking += price.lacksPlayedWheel ? 1 : 0;
        balances.push_back(ledger.balance);
        if (price.gross > 0) wins.emplace_back(index, price.gross);
    }
    const PlayRun run = EvaluatePlay(play, year.draws, 0, year.drawCount, 0);
    EXPECT_EQ(static_cast<const Ledger&>(run), ledger);
    EXPECT_EQ(run.lackingDraws, lacking);
    EXPECT_EQ(run.balances, balances);
    ASSERT_EQ(run.wins.size(), wins.size());
    for (std::size_t k = 0; k < wins.size(); ++k) {
        EXPECT_EQ(run.wins[k].index, wins[k].first);
        EXPECT_EQ(run.wins[k].price.gross, wins[k].second);
        EXPECT_EQ(run.wins[k].balance, balances[static_cast<std::size_t>(wins[k].first - 1)]);
    }
    EXPECT_GT(wins.size(), 0U);
}

const HitsPlayCase kHitsPlayCases[] = {
    {"OneNumberOnEveryWheel", {31}, "TT.", Stakes({100}), true},
    {"AmboOnBariAndTheNazionale", {18, 31, 72}, "BA.RN.", Stakes({0, 100}), true},
    {"TenNumbersEverySort",
     {3, 14, 25, 36, 47, 58, 69, 72, 81, 90},
     "TT.",
     Stakes({100, 100, 100, 100, 100}),
     true},
    {"WithTheDeterminato", {18, 31}, "NA.RN.", Stakes({100}, {0, 50}), false},
    {"WithTheAmbetto", {18, 31, 72}, "TT.", Stakes({0, 100}, {}, 100), false},
};

INSTANTIATE_TEST_SUITE_P(Cases, HitsAlonePlay, testing::ValuesIn(kHitsPlayCases), RowName());

}  // namespace
