#include "reports/my_bets.h"
#include "reports/my_bets_report.h"

#include "draw_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kNewest = 10;

// Draws 1 to 10 of 2021, the n-th on 0n/03/2021. Bari has 5 and 12 in draw 4 (an ambo for 5.12.)
// and Roma has 7 in draw 10, the newest.
DrawArchive SmallArchive() {
    DrawArchive archive =
        MakeArchive(kNewest, {{4, Wheel::BARI, {5, 12, 86, 87, 88}}, {10, Wheel::ROMA, {7, 86, 87, 88, 89}}});
    for (int draw = 1; draw <= kNewest; ++draw) {
        archive.SlotForWriting(draw).SetDate((draw < 10 ? "0" : "") + std::to_string(draw) + "/03/2021");
    }
    return archive;
}

// Worked by hand, with the default stakes over 18 colpi (the archive ends before any bet's 18th):
//   line 1: 5.12. on BA from draw 3: ambo 1 euro, draws 4 to 10, 7 colpi, 7,00 spent; the ambo of
//           draw 4 pays 250,00 gross, 20,00 withheld, 230,00 net; saldo 223,00; first win colpo 1.
//   line 2: 7. on NA and RO from draw 8: estratto 1 euro shared by two wheels, draws 9 and 10, 2,00
//           spent; 7 on RO in draw 10 pays 11,23 / 2 = 5,615, rounded up to 5,62 gross, 0,45
//           withheld, 5,17 net; saldo 3,17; first win colpo 2, on the newest draw.
//   line 4: 40. on NA from draw 2: estratto, draws 3 to 10, never out: 8,00 spent, saldo -8,00.
//   line 5: saved on the newest draw, waiting for its first colpo.
// The other lines name no draw of the archive, or hold no bet.
const std::string kJournal =
    "3\t5.12.\tBA.\t\n"
    "8\t7.\tNA.RO.\t\r\n"
    "\n"
    "2\t40.\tNA.\t\n"
    "10\t1.2.\tTT.\t\n"
    "11\t1.\tBA.\t\n"
    "x\t1.\tBA.\t\n"
    "5\t\tBA.\t\n"
    "5\t1.\tBA\n"
    "5\t1.#\tBA.\t\n"
    "0\t1.\tBA.\t\n"
    "5\t1.\t\t\n";

TEST(MyBets, SmallJournalWorkedByHand) {
    const MyBets bets = PriceMyBets(kJournal, SmallArchive(), kNewest, {});

    ASSERT_EQ(bets.rows.size(), 4U);
    const MyBetRow& pending = bets.rows[0];
    EXPECT_EQ(pending.line, 5);
    EXPECT_TRUE(pending.pending);
    EXPECT_EQ(pending.money.spent, 0);

    const MyBetRow& twoWheels = bets.rows[1];
    EXPECT_EQ(twoWheels.line, 2);
    EXPECT_EQ(twoWheels.numbers, "7.");
    EXPECT_EQ(twoWheels.wheels, "NA.RO.");
    EXPECT_EQ((std::vector<Cents>{twoWheels.money.colpi, twoWheels.money.spent, twoWheels.money.gross,
                                  twoWheels.money.tax, twoWheels.money.net, twoWheels.money.balance}),
              (std::vector<Cents>{2, 200, 562, 45, 517, 317}));
    EXPECT_EQ(twoWheels.firstWinColpo, 2);
    EXPECT_EQ(twoWheels.firstWinDraw, kNewest);
    EXPECT_EQ(twoWheels.lastDrawWin, "RO estratto");

    const MyBetRow& ambo = bets.rows[2];
    EXPECT_EQ(ambo.line, 1);
    EXPECT_EQ((std::vector<Cents>{ambo.money.colpi, ambo.money.spent, ambo.money.gross, ambo.money.tax,
                                  ambo.money.net, ambo.money.balance}),
              (std::vector<Cents>{7, 700, 25'000, 2'000, 23'000, 22'300}));
    EXPECT_EQ(ambo.firstWinColpo, 1);
    EXPECT_EQ(ambo.lastDrawWin, "");

    const MyBetRow& never = bets.rows[3];
    EXPECT_EQ(never.line, 4);
    EXPECT_EQ(never.money.balance, -800);
    EXPECT_EQ(never.firstWinColpo, 0);

    EXPECT_EQ((std::vector<Cents>{bets.total.colpi, bets.total.spent, bets.total.gross, bets.total.tax,
                                  bets.total.net, bets.total.balance}),
              (std::vector<Cents>{17, 1'700, 25'562, 2'045, 23'517, 21'817}));
    EXPECT_EQ(bets.winningOnLast, 1);

    std::vector<int> unreadLines;
    for (const UnreadLine& unread : bets.unreadable) unreadLines.push_back(unread.line);
    EXPECT_EQ(unreadLines, (std::vector<int>{6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(bets.unreadable[0].reason, "Il concorso 11 non \xC3\xA8 nell'archivio, che ne ha 10.");
    EXPECT_EQ(bets.unreadable[1].reason, "Indice del concorso non valido.");
    EXPECT_EQ(bets.unreadable[2].reason, "La giocata non ha numeri: sceglierne da 1 a 10.");
    EXPECT_EQ(bets.unreadable[3].reason,
              "Riga incompleta: servono concorso, numeri e ruote separati da tabulazioni.");
    EXPECT_EQ(bets.unreadable[4].reason, "Caratteri non ammessi nei numeri o nelle ruote.");
    EXPECT_EQ(bets.unreadable[5].reason, "Indice del concorso non valido.");
    EXPECT_EQ(bets.unreadable[6].reason, "La giocata non ha ruote: sceglierne almeno una, o TT per tutte.");
}

// One colpo each: the two-wheel bet plays draw 9 only, so the newest draw's 7 is not its win.
TEST(MyBets, TheNewestDrawCountsOnlyWithinTheColpi) {
    const MyBets bets = PriceMyBets(kJournal, SmallArchive(), kNewest, {{}, 1});
    ASSERT_EQ(bets.rows.size(), 4U);
    EXPECT_EQ(bets.rows[1].money.colpi, 1);
    EXPECT_EQ(bets.rows[1].lastDrawWin, "");
    EXPECT_EQ(bets.rows[2].money.gross, 25'000);
    EXPECT_EQ(bets.winningOnLast, 0);
    EXPECT_EQ(bets.total.spent, 300);
}

// Stakes set for every bet: a sort a bet's numbers cannot make is left out of its play, and a bet left
// below the least cost of a colpo is listed apart with the play's own message.
TEST(MyBets, SetStakesCloseTheSortsABetCannotMake) {
    const MyBetsSettings settings{{50, 100, 100, 0, 0}, 0};
    const MyBets bets = PriceMyBets("3\t5.12.\tBA.\t\n8\t7.\tNA.RO.\t\n", SmallArchive(), kNewest, settings);
    ASSERT_EQ(bets.rows.size(), 1U);
    EXPECT_EQ(bets.rows[0].stakes, (SortStakes{50, 100, 0, 0, 0}));
    EXPECT_EQ(bets.rows[0].closedSorts, 1U << 2);
    ASSERT_EQ(bets.unreadable.size(), 1U);
    EXPECT_EQ(bets.unreadable[0].line, 2);
    EXPECT_EQ(
        bets.unreadable[0].reason,
        "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 0,50 \xE2\x82\xAC.");
}

TEST(MyBets, NoJournalLinesNoRows) {
    const MyBets bets = PriceMyBets("", SmallArchive(), kNewest, {});
    EXPECT_TRUE(bets.rows.empty());
    EXPECT_TRUE(bets.unreadable.empty());
    EXPECT_EQ(bets.total.spent, 0);
}

TEST(MyBetsReport, RowsTotalAndCsv) {
    const DrawArchive archive = SmallArchive();
    const MyBetsSettings settings;
    const MyBets bets = PriceMyBets(kJournal, archive, kNewest, settings);
    YearOfDraws year;
    std::vector<MyBetRowTexts> rows;
    for (const MyBetRow& row : bets.rows)
        rows.push_back(MyBetTexts(row, archive, kNewest, Grouping::Thousands, year));
    const std::vector<MyBetRowTexts> expected = {
        {"10/2021, 10/03/2021", "1.2.", "TT.", "ambo", "0", "", "", "", "", "", "",
         "in attesa dell'estrazione"},
        {"8/2021, 08/03/2021", "7.", "NA.RO.", "estratto", "2", "2,00", "5,62", "0,45", "5,17", "3,17",
         "2 (10/03/2021)", "RO estratto"},
        {"3/2021, 03/03/2021", "5.12.", "BA.", "ambo", "7", "7,00", "250,00", "20,00", "230,00", "223,00",
         "1 (04/03/2021)", ""},
        {"2/2021, 02/03/2021", "40.", "NA.", "estratto", "8", "8,00", "0,00", "0,00", "0,00", "-8,00",
         "nessuno", ""},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(MyBetTotalTexts(bets, Grouping::Thousands),
              (MyBetRowTexts{"Totale", "4 giocate", "", "", "17", "17,00", "255,62", "20,45", "235,17",
                             "218,17", "", "vincenti: 1"}));

    const std::string csv = MyBetsCsv(bets, settings, archive, kNewest);
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(csv.find("\r\nSalvata al;Numeri;Ruote;Sorti;Colpi;Spesa;Lorde;Ritenuta;Netto;Saldo;Primo "
                       "vincente;Ultima estrazione\r\n"),
              std::string::npos);
    EXPECT_EQ(
        csv.substr(3, csv.find("\r\nSalvata") - 3),
        "Poste;1,00 \xE2\x82\xAC su ambo, 1,00 \xE2\x82\xAC su estratto per un numero solo\r\nColpi;18");
    EXPECT_NE(
        csv.find("\r\n8/2021, 08/03/2021;7.;NA.RO.;estratto;2;2,00;5,62;0,45;5,17;3,17;2 (10/03/2021);RO "
                 "estratto\r\n"),
        std::string::npos);
    EXPECT_TRUE(csv.ends_with("\r\nTotale;4 giocate;;;17;17,00;255,62;20,45;235,17;218,17;;vincenti: 1\r\n"));
}

TEST(MyBetsReport, HeadlineCountsTheBetsThatWonOnTheNewestDraw) {
    const DrawArchive archive = SmallArchive();
    EXPECT_EQ(MyBetsHeadline(PriceMyBets(kJournal, archive, kNewest, {}), archive, kNewest),
              "1 giocata vince sull'ultima estrazione (10/2021, 10/03/2021).");
    EXPECT_EQ(MyBetsHeadline(PriceMyBets(kJournal + kJournal, archive, kNewest, {}), archive, kNewest),
              "2 giocate vincono sull'ultima estrazione (10/2021, 10/03/2021).");
    EXPECT_EQ(MyBetsHeadline(PriceMyBets(kJournal, archive, kNewest, {{}, 1}), archive, kNewest),
              "Nessuna giocata vince sull'ultima estrazione (10/2021, 10/03/2021).");
}

TEST(MyBetsReport, StakesSetAndTutti) {
    const MyBetsSettings settings{{50, 100, 0, 0, 0}, 0};
    EXPECT_EQ(MyBetsStakesText(settings), "0,50 \xE2\x82\xAC su estratto, 1,00 \xE2\x82\xAC su ambo");
    EXPECT_EQ(MyBetsColpiText(settings), "tutti");
}

TEST(MyBetsReport, JournalBytesAboveAsciiShownAsTheirCharacters) {
    EXPECT_EQ(JournalTextAsUtf8("5.\xE8.\xFF"), "5.\xC3\xA8.\xC3\xBF");
}

}  // namespace
