#include "reports/my_bets.h"
#include "reports/my_bets_report.h"

#include "draw_fixture.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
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

const MyBetRow& RowOfLine(const MyBets& bets, int line) {
    const auto found = std::find_if(bets.rows.begin(), bets.rows.end(),
                                    [line](const MyBetRow& row) { return row.line == line; });
    EXPECT_NE(found, bets.rows.end()) << "line " << line;
    return found == bets.rows.end() ? bets.rows.front() : *found;
}

TEST(MyBets, SmallJournalWorkedByHand) {
    const MyBets bets = PriceMyBets(kJournal, SmallArchive(), kNewest, {});

    // Every line the reader takes is a row: newest saved draw first, the later line first within a
    // draw; the draws 11 and 0 are no draw of the archive, so their rows have notes.
    std::vector<int> rowLines;
    for (const MyBetRow& row : bets.rows) rowLines.push_back(row.line);
    EXPECT_EQ(rowLines, (std::vector<int>{6, 5, 2, 12, 8, 1, 4, 11}));

    const MyBetRow& pending = RowOfLine(bets, 5);
    EXPECT_TRUE(pending.pending);
    EXPECT_EQ(pending.money.spent, 0);
    EXPECT_EQ(pending.note, "");

    const MyBetRow& twoWheels = RowOfLine(bets, 2);
    EXPECT_EQ(twoWheels.numbers, "7.");
    EXPECT_EQ(twoWheels.wheels, "NA.RO.");
    EXPECT_EQ((std::vector<Cents>{twoWheels.money.colpi, twoWheels.money.spent, twoWheels.money.gross,
                                  twoWheels.money.tax, twoWheels.money.net, twoWheels.money.balance}),
              (std::vector<Cents>{2, 200, 562, 45, 517, 317}));
    EXPECT_EQ(twoWheels.firstWinColpo, 2);
    EXPECT_EQ(twoWheels.firstWinDraw, kNewest);
    EXPECT_EQ(twoWheels.lastDrawWin, "RO estratto");

    const MyBetRow& ambo = RowOfLine(bets, 1);
    EXPECT_EQ((std::vector<Cents>{ambo.money.colpi, ambo.money.spent, ambo.money.gross, ambo.money.tax,
                                  ambo.money.net, ambo.money.balance}),
              (std::vector<Cents>{7, 700, 25'000, 2'000, 23'000, 22'300}));
    EXPECT_EQ(ambo.firstWinColpo, 1);
    EXPECT_EQ(ambo.lastDrawWin, "");

    const MyBetRow& never = RowOfLine(bets, 4);
    EXPECT_EQ(never.money.balance, -800);
    EXPECT_EQ(never.firstWinColpo, 0);

    EXPECT_EQ(RowOfLine(bets, 6).note,
              "salvata su un'estrazione che l'archivio non ha ancora (indice 11 del giornale)");
    EXPECT_EQ(RowOfLine(bets, 6).numbers, "1.");
    EXPECT_EQ(RowOfLine(bets, 8).note, "La giocata non ha numeri: sceglierne da 1 a 10.");
    EXPECT_EQ(RowOfLine(bets, 11).note,
              "salvata su un indice che non \xC3\xA8 di un'estrazione (indice 0 del giornale)");
    EXPECT_EQ(RowOfLine(bets, 12).note, "La giocata non ha ruote: sceglierne almeno una, o TT per tutte.");

    EXPECT_EQ((std::vector<Cents>{bets.total.colpi, bets.total.spent, bets.total.gross, bets.total.tax,
                                  bets.total.net, bets.total.balance}),
              (std::vector<Cents>{17, 1'700, 25'562, 2'045, 23'517, 21'817}));
    EXPECT_EQ(bets.winningOnLast, 1);

    // Only the lines the journal's reader refuses are listed apart.
    std::vector<int> unreadLines;
    for (const UnreadLine& unread : bets.unreadable) unreadLines.push_back(unread.line);
    EXPECT_EQ(unreadLines, (std::vector<int>{7, 9, 10}));
    EXPECT_EQ(bets.unreadable[0].reason, "Indice del concorso non valido.");
    EXPECT_EQ(bets.unreadable[1].reason,
              "Riga incompleta: servono concorso, numeri e ruote separati da tabulazioni.");
    EXPECT_EQ(bets.unreadable[2].reason, "Caratteri non ammessi nei numeri o nelle ruote.");
}

// A bet the stakes cannot play keeps its row, with its note, its texts and no money.
struct UnplayedRow {
    const char* name;
    std::string journal;
    MyBetsSettings settings;
    std::string note;
};

class MyBetsUnplayed : public testing::TestWithParam<UnplayedRow> {};

TEST_P(MyBetsUnplayed, IsARowWithItsNote) {
    const UnplayedRow& row = GetParam();
    const MyBets bets = PriceMyBets(row.journal, SmallArchive(), kNewest, row.settings);
    EXPECT_TRUE(bets.unreadable.empty());
    ASSERT_EQ(bets.rows.size(), 1U);
    const MyBetRow& bet = bets.rows[0];
    EXPECT_EQ(bet.note, row.note);
    EXPECT_EQ(bet.line, 1);
    EXPECT_EQ(bet.money.colpi, 0);
    EXPECT_EQ(bet.money.spent, 0);
    EXPECT_EQ(bets.total.spent, 0);
    const DrawArchive archive = SmallArchive();
    YearOfDraws year;
    const MyBetRowTexts texts = MyBetTexts(bet, archive, kNewest, Grouping::Thousands, year);
    EXPECT_EQ(texts[ColumnIndex(MyBetColumn::Note)], row.note);
    for (const MyBetColumn money : {MyBetColumn::Sorts, MyBetColumn::Colpi, MyBetColumn::Spent,
                                    MyBetColumn::Balance, MyBetColumn::FirstWin, MyBetColumn::LastDraw})
        EXPECT_EQ(texts[ColumnIndex(money)], "") << ColumnOf(money).header;
}

using row_name::PrintTo;
const UnplayedRow kUnplayedRows[] = {
    {"OneNumberWithOnlyAnAmboStake",
     "3\t7.\tBA.\t\n",
     {{0, 100, 0, 0, 0}, 0},
     "nessuna sorte in gioco con queste poste"},
    {"ElevenNumbers",
     "3\t1.2.3.4.5.6.7.8.9.10.11.\tBA.\t\n",
     {},
     "11 numeri: la schedina ne gioca al pi\xC3\xB9 10"},
    {"ElevenNumbersWithStakes",
     "3\t1.2.3.4.5.6.7.8.9.10.11.\tBA.\t\n",
     {{0, 100, 100, 0, 0}, 0},
     "11 numeri: la schedina ne gioca al pi\xC3\xB9 10"},
    {"SavedOnADrawTheArchiveHasNotYet",
     "7365\t5.12.\tBA.\t\n",
     {},
     "salvata su un'estrazione che l'archivio non ha ancora (indice 7365 del giornale)"},
    // A stake on estratto that closes ambo leaves 0,50 a colpo: the play's own message.
    {"CostBelowTheLeastOnceASortCloses",
     "8\t7.\tNA.RO.\t\n",
     {{50, 100, 100, 0, 0}, 0},
     "Il costo di un colpo deve essere da 1,00 a 200,00 \xE2\x82\xAC: ora \xC3\xA8 0,50 \xE2\x82\xAC."},
};
INSTANTIATE_TEST_SUITE_P(MyBets, MyBetsUnplayed, testing::ValuesIn(kUnplayedRows), RowName());

// With the filter on, the total is of the winning rows alone and says so.
TEST(MyBets, TheTotalIsOfTheRowsShown) {
    const MyBets bets = PriceMyBets(kJournal, SmallArchive(), kNewest, {});
    const MyBetsShown all = ShownMyBets(bets, false);
    EXPECT_EQ(all.rows.size(), bets.rows.size());
    EXPECT_EQ(all.total.spent, bets.total.spent);
    EXPECT_EQ(MyBetTotalTexts(all, Grouping::Thousands)[ColumnIndex(MyBetColumn::Numbers)], "8 giocate");

    const MyBetsShown winning = ShownMyBets(bets, true);
    ASSERT_EQ(winning.rows.size(), 1U);
    EXPECT_EQ(winning.rows[0]->line, 2);
    EXPECT_EQ(MyBetTotalTexts(winning, Grouping::Thousands),
              (MyBetRowTexts{"Totale", "1 vincente su 8 giocate", "", "", "", "2", "2,00", "5,62", "0,45",
                             "5,17", "3,17", "", "vincenti: 1", "", "", "", ""}));

    // One colpo each: nothing won on the newest draw, and the total is of no row.
    const MyBets oneColpo = PriceMyBets(kJournal, SmallArchive(), kNewest, {{}, 1});
    EXPECT_EQ(MyBetTotalTexts(ShownMyBets(oneColpo, true), Grouping::Thousands),
              (MyBetRowTexts{"Totale", "0 vincenti su 8 giocate", "", "", "", "0", "0,00", "0,00", "0,00",
                             "0,00", "0,00", "", "", "", "", "", ""}));
}

// One colpo each: the two-wheel bet plays draw 9 only, so the newest draw's 7 is not its win.
TEST(MyBets, TheNewestDrawCountsOnlyWithinTheColpi) {
    const MyBets bets = PriceMyBets(kJournal, SmallArchive(), kNewest, {{}, 1});
    EXPECT_EQ(RowOfLine(bets, 2).money.colpi, 1);
    EXPECT_EQ(RowOfLine(bets, 2).lastDrawWin, "");
    EXPECT_EQ(RowOfLine(bets, 1).money.gross, 25'000);
    EXPECT_EQ(bets.winningOnLast, 0);
    EXPECT_EQ(bets.total.spent, 300);
}

// Stakes set for every bet: a sort a bet's numbers cannot make is left out of its play, and a bet left
// below the least cost of a colpo keeps its row with the play's own message.
TEST(MyBets, SetStakesCloseTheSortsABetCannotMake) {
    const MyBetsSettings settings{{50, 100, 100, 0, 0}, 0};
    const MyBets bets = PriceMyBets("3\t5.12.\tBA.\t\n8\t7.\tNA.RO.\t\n", SmallArchive(), kNewest, settings);
    ASSERT_EQ(bets.rows.size(), 2U);
    EXPECT_EQ(RowOfLine(bets, 1).stakes, (SortStakes{50, 100, 0, 0, 0}));
    EXPECT_EQ(RowOfLine(bets, 1).closedSorts, 1U << 2);
    EXPECT_TRUE(bets.unreadable.empty());
    EXPECT_EQ(
        RowOfLine(bets, 2).note,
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
        {"", "1.", "BA.", "poste della finestra", "", "", "", "", "", "", "", "", "", "", "", "",
         "salvata su un'estrazione che l'archivio non ha ancora (indice 11 del giornale)"},
        {"10/2021, 10/03/2021", "1.2.", "TT.", "poste della finestra", "ambo", "0", "", "", "", "", "", "",
         "in attesa dell'estrazione", "", "", "", ""},
        {"8/2021, 08/03/2021", "7.", "NA.RO.", "poste della finestra", "estratto", "2", "2,00", "5,62",
         "0,45", "5,17", "3,17", "2 (10/03/2021)", "RO estratto", "", "", "", ""},
        {"5/2021, 05/03/2021", "1.", "", "poste della finestra", "", "", "", "", "", "", "", "", "", "", "",
         "", "La giocata non ha ruote: sceglierne almeno una, o TT per tutte."},
        {"5/2021, 05/03/2021", "", "BA.", "poste della finestra", "", "", "", "", "", "", "", "", "", "", "",
         "", "La giocata non ha numeri: sceglierne da 1 a 10."},
        {"3/2021, 03/03/2021", "5.12.", "BA.", "poste della finestra", "ambo", "7", "7,00", "250,00", "20,00",
         "230,00", "223,00", "1 (04/03/2021)", "", "", "", "", ""},
        {"2/2021, 02/03/2021", "40.", "NA.", "poste della finestra", "estratto", "8", "8,00", "0,00", "0,00",
         "0,00", "-8,00", "nessuno", "", "", "", "", ""},
        {"", "1.", "BA.", "poste della finestra", "", "", "", "", "", "", "", "", "", "", "", "",
         "salvata su un indice che non \xC3\xA8 di un'estrazione (indice 0 del giornale)"},
    };
    EXPECT_EQ(rows, expected);
    const MyBetsShown shown = ShownMyBets(bets, false);
    EXPECT_EQ(MyBetTotalTexts(shown, Grouping::Thousands),
              (MyBetRowTexts{"Totale", "8 giocate", "", "", "", "17", "17,00", "255,62", "20,45", "235,17",
                             "218,17", "", "vincenti: 1", "", "", "", ""}));

    const std::string csv = MyBetsCsv(shown, settings, archive, kNewest);
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // The header is the table's columns.
    std::string header;
    for (const MyBetColumnInfo& column : kMyBetColumns)
        header += (header.empty() ? "" : ";") + std::string(column.header);
    EXPECT_EQ(header,
              "Salvata al;Numeri;Ruote;Poste;Sorti;Colpi;Spesa;Lorde;Ritenuta;Netto;Saldo;Primo vincente;"
              "Ultima estrazione;Davvero;Nascosta;Nota;Avviso");
    EXPECT_NE(csv.find("\r\n" + header + "\r\n"), std::string::npos);
    EXPECT_EQ(
        csv.substr(3, csv.find("\r\nSalvata") - 3),
        "Poste;1,00 \xE2\x82\xAC su ambo, 1,00 \xE2\x82\xAC su estratto per un numero solo\r\nColpi;18");
    EXPECT_NE(
        csv.find("\r\n8/2021, 08/03/2021;7.;NA.RO.;poste della finestra;estratto;2;2,00;5,62;0,45;5,17;3,17;"
                 "2 (10/03/2021);RO estratto;;;;\r\n"),
        std::string::npos);
    EXPECT_NE(
        csv.find("\r\n;1.;BA.;poste della finestra;;;;;;;;;;;;;salvata su un'estrazione che l'archivio non "
                 "ha ancora (indice 11 del giornale)\r\n"),
        std::string::npos);
    // No bet played for real: their total is of none, and there are no months.
    EXPECT_TRUE(
        csv.ends_with("\r\nTotale;8 giocate;;;;17;17,00;255,62;20,45;235,17;218,17;;vincenti: 1;;;;\r\n"
                      "Giocate davvero;0 giocate;;;;0;0,00;0,00;0,00;0,00;0,00;;;;;;\r\n"));

    // With the filter on, the CSV holds the rows shown and their total.
    const std::string winning = MyBetsCsv(ShownMyBets(bets, true), settings, archive, kNewest);
    EXPECT_EQ(
        winning.substr(winning.find(header) + header.size()),
        "\r\n8/2021, 08/03/2021;7.;NA.RO.;poste della finestra;estratto;2;2,00;5,62;0,45;5,17;3,17;"
        "2 (10/03/2021);RO estratto;;;;\r\nTotale;1 vincente su 8 giocate;;;;2;2,00;5,62;0,45;5,17;3,17;;"
        "vincenti: 1;;;;\r\nGiocate davvero;0 giocate;;;;0;0,00;0,00;0,00;0,00;0,00;;;;;;\r\n");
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
