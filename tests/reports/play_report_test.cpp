#include "reports/play_report.h"

#include "play/played_wheels.h"

#include "converted_archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kEuro = " \xE2\x82\xAC";
constexpr const char* kTimes = "\xC3\x97";

Play PlayOf(const std::vector<std::int32_t>& numbers, std::string_view wheels, const SortStakes& stakes) {
    const PlayCheck check = MakePlay(numbers, ReadPlayedWheels(wheels).wheels, stakes);
    EXPECT_TRUE(check.ok()) << check.FirstMessage();
    return check.play;
}

// 5, 65 and 86 on Bari and Napoli, 0,50 on estratto and 1,00 on ambo, seven colpi after the draw of
// 18/04/2019 (number 47 of 2019): the figures worked out from the file's lines in the library's own
// test of this stretch, here as the window shows them.
class PlayReportIn2019 : public testing::Test {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        archive = ConvertEdition(kEditionAugust21, "2019/", "2020/");
        play = PlayOf({5, 65, 86}, "BA.NA.", {50, 100, 0, 0, 0});
        run = EvaluatePlay(play, archive.draws, archive.IndexOfDate("18/04/2019"), archive.drawCount, 7);
    }

    ConvertedArchive archive;
    Play play;
    PlayRun run;
};

TEST_F(PlayReportIn2019, SummaryInItalian) {
    const std::vector<std::string> expected = {
        std::string("Costo per colpo: 1,50") + kEuro,
        "Colpi giocati: 7, dal concorso 48 del 2019 (20/04/2019) al concorso 54 del 2019 (04/05/2019)",
        std::string("Spesa: 10,50") + kEuro,
        std::string("Vincite lorde: 174,17") + kEuro,
        std::string("Ritenuta: 13,94") + kEuro,
        std::string("Vincite nette: 160,23") + kEuro,
        std::string("Saldo: 149,73") + kEuro,
        "Primo colpo vincente: 1 (20/04/2019)",
        "Colpi vincenti: 5",
        "Colpi senza numeri su una ruota giocata: 0",
    };
    EXPECT_EQ(PlaySummary(run, archive.draws, archive.drawCount), expected);
}

// Fifty colpi asked with the archive ending seven draws on: the seven are played, and the summary
// says how many were asked.
TEST_F(PlayReportIn2019, SummarySaysWhenFewerColpiWerePlayedThanAsked) {
    const int shown = archive.IndexOfDate("18/04/2019");
    const PlayRun shortRun = EvaluatePlay(play, archive.draws, shown, shown + 7, 50);
    EXPECT_EQ(
        PlaySummary(shortRun, archive.draws, shown + 7)[1],
        "Colpi giocati: 7 dei 50 chiesti, dal concorso 48 del 2019 (20/04/2019) al concorso 54 del 2019 "
        "(04/05/2019)");
    const PlayRun everyDraw = EvaluatePlay(play, archive.draws, shown, shown + 7, 0);
    EXPECT_EQ(PlaySummary(everyDraw, archive.draws, shown + 7)[1],
              "Colpi giocati: 7, dal concorso 48 del 2019 (20/04/2019) al concorso 54 del 2019 (04/05/2019)");
}

TEST_F(PlayReportIn2019, OneRowPerWinningDrawAndTheCsv) {
    const std::vector<PlayRowTexts> rows = PlayRows(play, run, archive.draws, archive.drawCount);
    const std::vector<PlayRowTexts> expected = {
        {"1", "48", "20/04/2019", "BA estratto", "0,94", "0,08", "0,86", "-0,64"},
        {"2", "49", "23/04/2019", "BA estratto", "0,94", "0,08", "0,86", "-1,28"},
        {"3", "50", "26/04/2019", std::string("BA estratto ") + kTimes + "3, ambo " + kTimes + "3", "127,81",
         "10,22", "117,59", "114,81"},
        {"4", "51", "27/04/2019", std::string("BA estratto ") + kTimes + "2, ambo", "43,54", "3,48", "40,06",
         "153,37"},
        {"7", "54", "04/05/2019", "NA estratto", "0,94", "0,08", "0,86", "149,73"},
    };
    EXPECT_EQ(rows, expected);
    // What was played first, then the rows, then the totals: a saved file tells what it is.
    EXPECT_EQ(PlayCsv(play, run, archive.draws, archive.drawCount),
              std::string("\xEF\xBB\xBF") +
                  "Numeri;5 65 86\r\n"
                  "Ruote;BA NA\r\n"
                  "Posta estratto;0,50\r\n"
                  "Posta ambo;1,00\r\n"
                  "Colpi giocati;7\r\n"
                  "Dal;concorso 48 del 2019 (20/04/2019)\r\n"
                  "Al;concorso 54 del 2019 (04/05/2019)\r\n"
                  "\r\n"
                  "Colpo;Concorso;Data;Vincite;Lordo;Ritenuta;Netto;Saldo\r\n"
                  "1;48;20/04/2019;BA estratto;0,94;0,08;0,86;-0,64\r\n"
                  "2;49;23/04/2019;BA estratto;0,94;0,08;0,86;-1,28\r\n"
                  "3;50;26/04/2019;BA estratto " +
                  kTimes + "3, ambo " + kTimes +
                  "3;127,81;10,22;117,59;114,81\r\n"
                  "4;51;27/04/2019;BA estratto " +
                  kTimes +
                  "2, ambo;43,54;3,48;40,06;153,37\r\n"
                  "7;54;04/05/2019;NA estratto;0,94;0,08;0,86;149,73\r\n"
                  "\r\n"
                  "Spesa;10,50\r\n"
                  "Vincite lorde;174,17\r\n"
                  "Ritenuta;13,94\r\n"
                  "Vincite nette;160,23\r\n"
                  "Saldo;149,73\r\n");
}

// Money in the CSV is not grouped, and what won on several wheels, which the table separates with
// ';', is quoted.
TEST(PlayCsv, QuotesWhatWonOnSeveralWheelsAndLeavesThousandsUngrouped) {
    const std::vector<PlayRowTexts> rows = {
        {"12", "3", "17/01/2026", "BA ambo; NA estratto", "1234,50", "98,76", "1135,74", "-20,26"}};
    EXPECT_EQ(PlayRowsCsv(rows),
              "Colpo;Concorso;Data;Vincite;Lordo;Ritenuta;Netto;Saldo\r\n"
              "12;3;17/01/2026;\"BA ambo; NA estratto\";1234,50;98,76;1135,74;-20,26\r\n");
}

// Every staked sort by the name "Vincite" gives it, the positions of the estratto determinato among them.
TEST(StakesLine, NamesEveryStakedSort) {
    SortStakes stakes{50, 100};
    stakes[kDeterminatoStake + 1] = 100;
    stakes[kAmbettoStake] = 1'250;
    EXPECT_EQ(StakesLine(stakes), std::string("Poste: estratto 0,50") + kEuro + ", ambo 1,00" + kEuro +
                                      ", 2\xC2\xB0 estratto 1,00" + kEuro + ", ambetto 12,50" + kEuro);
    EXPECT_EQ(StakesLine(SortStakes{0, 0, 0, 0, 100}), std::string("Poste: cinquina 1,00") + kEuro);
}

TEST(PlaySummary, NoDrawAfterTheShownOne) {
    PlayRun run;
    run.cost = 250;
    const DrawArchive archive;
    EXPECT_EQ(PlaySummary(run, archive, 1),
              (std::vector<std::string>{std::string("Costo per colpo: 2,50") + kEuro,
                                        std::string(kNoDrawAfterShown)}));
}

}  // namespace
