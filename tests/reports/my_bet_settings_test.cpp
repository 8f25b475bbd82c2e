#include "reports/my_bet_settings.h"
#include "reports/my_bets.h"
#include "reports/my_bets_report.h"

#include "draw_fixture.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

constexpr int kNewest = 12;

// Draws 1 to 12: 1 to 6 in November 2026 (04/11 to 24/11), 7 to 12 in December (04/12 to 24/12).
// Bari has 5 and 12 in draw 3; Roma has 7 and Milano 20 in draw 12, the newest.
DrawArchive TwoMonths() {
    DrawArchive archive = MakeArchive(kNewest, {{3, Wheel::BARI, {5, 12, 86, 87, 88}},
                                                {12, Wheel::ROMA, {7, 86, 87, 88, 89}},
                                                {12, Wheel::MILANO, {20, 86, 87, 88, 89}}});
    for (int draw = 1; draw <= kNewest; ++draw) {
        const int day = 4 * (draw <= 6 ? draw : draw - 6);
        archive.SlotForWriting(draw).year = 2026;
        archive.SlotForWriting(draw).SetDate((day < 10 ? "0" : "") + std::to_string(day) +
                                             (draw <= 6 ? "/11/2026" : "/12/2026"));
    }
    return archive;
}

const std::string kJournal =
    "1\t5.12.\tBA.\t\n"
    "5\t7.\tRO.\t\n"
    "6\t40.41.\tNA.\t\n"
    "11\t20.\tMI.\t\n";

BetSettings Settings(int line, std::string_view journalLine) {
    BetSettings settings;
    settings.line = line;
    settings.digest = JournalLineDigest(journalLine);
    return settings;
}

// By hand, the window's stakes left blank (1 euro on ambo, or on estratto for one number, 18 colpi):
//   line 1, its own 2,00 on ambo for 3 colpi, played: draws 2 to 4, 6,00; the ambo of draw 3 pays
//           500,00 gross, 40,00 withheld, 460,00 net. All in November.
//   line 2, its own 1,00 on estratto for tutti, played: draws 6 to 12, 7,00; 7 on Roma in draw 12
//           pays 11,23 gross, 0,90 withheld, 10,33 net. Draw 6 in November, the rest in December.
//   line 3, the window's ambo over draws 7 to 12, 6,00 and no win: hidden, with a note.
//   line 4, the window's estratto over draw 12, 1,00; 20 on Milano pays 11,23, not played.
BetSettingsFile HandSettings() {
    BetSettingsFile file;
    BetSettings first = Settings(1, "1\t5.12.\tBA.\t");
    first.own = OwnPlay{{}, 3};
    first.own->stakes[1] = 200;
    first.played = true;
    BetSettings second = Settings(2, "5\t7.\tRO.\t");
    second.own = OwnPlay{{}, 0};
    second.own->stakes[0] = 100;
    second.played = true;
    second.note = "dal tabaccaio, schedina n\xC2\xB0 12";
    BetSettings third = Settings(3, "6\t40.41.\tNA.\t");
    third.hidden = true;
    third.note = "da rivedere";
    for (const BetSettings& settings : {first, second, third}) file.Set(settings);
    return file;
}

const MyBetRow& RowOfLine(const MyBets& bets, int line) {
    const auto found = std::find_if(bets.rows.begin(), bets.rows.end(),
                                    [line](const MyBetRow& row) { return row.line == line; });
    EXPECT_NE(found, bets.rows.end()) << "line " << line;
    return found == bets.rows.end() ? bets.rows.front() : *found;
}

std::vector<Cents> Figures(const MyBetMoney& money) {
    return {money.colpi, money.spent, money.gross, money.tax, money.net, money.balance};
}

TEST(MyBetSettings, HandWorkedJournalWithItsOwnStakesMarksAndNotes) {
    const DrawArchive archive = TwoMonths();
    const MyBets bets = PriceMyBets(kJournal, archive, kNewest, {}, {}, HandSettings());
    ASSERT_EQ(bets.rows.size(), 4U);
    EXPECT_TRUE(bets.staleSettings.empty());

    EXPECT_EQ(Figures(RowOfLine(bets, 1).money), (std::vector<Cents>{3, 600, 50000, 4000, 46000, 45400}));
    EXPECT_EQ(Figures(RowOfLine(bets, 2).money), (std::vector<Cents>{7, 700, 1123, 90, 1033, 333}));
    EXPECT_EQ(Figures(RowOfLine(bets, 3).money), (std::vector<Cents>{6, 600, 0, 0, 0, -600}));
    EXPECT_EQ(Figures(RowOfLine(bets, 4).money), (std::vector<Cents>{1, 100, 1123, 90, 1033, 933}));
    EXPECT_TRUE(RowOfLine(bets, 1).ownStakes);
    EXPECT_FALSE(RowOfLine(bets, 3).ownStakes);
    EXPECT_EQ(RowOfLine(bets, 3).remark, "da rivedere");

    // The hidden bet is out of the list and the totals; the played ones make a total of their own.
    const MyBetsShown shown = ShownMyBets(bets, false);
    EXPECT_EQ(shown.rows.size(), 3U);
    EXPECT_EQ(shown.hiddenCount, 1);
    EXPECT_EQ(Figures(shown.total), (std::vector<Cents>{11, 1400, 52246, 4180, 48066, 46666}));
    EXPECT_EQ(shown.playedCount, 2);
    EXPECT_EQ(Figures(shown.playedTotal), (std::vector<Cents>{10, 1300, 51123, 4090, 47033, 45733}));
    std::vector<std::string> months;
    for (const MonthMoney& month : shown.playedMonths) months.push_back(MonthText(month));
    EXPECT_EQ(months, (std::vector<std::string>{
                          "Dicembre 2026: spesa 6,00 \xE2\x82\xAC, lorde 11,23 \xE2\x82\xAC, ritenuta 0,90 "
                          "\xE2\x82\xAC, netto 10,33 \xE2\x82\xAC, saldo 4,33 \xE2\x82\xAC",
                          "Novembre 2026: spesa 7,00 \xE2\x82\xAC, lorde 500,00 \xE2\x82\xAC, ritenuta 40,00 "
                          "\xE2\x82\xAC, netto 460,00 \xE2\x82\xAC, saldo 453,00 \xE2\x82\xAC"}));

    const MyBetsShown all = ShownMyBets(bets, false, true);
    EXPECT_EQ(all.rows.size(), 4U);
    EXPECT_EQ(Figures(all.total), (std::vector<Cents>{17, 2000, 52246, 4180, 48066, 46066}));

    YearOfDraws year;
    const MyBetRowTexts texts = MyBetTexts(RowOfLine(bets, 2), archive, kNewest, Grouping::Thousands, year);
    EXPECT_EQ(texts[ColumnIndex(MyBetColumn::Stakes)], "poste proprie");
    EXPECT_EQ(texts[ColumnIndex(MyBetColumn::Played)], "s\xC3\xAC");
    EXPECT_EQ(texts[ColumnIndex(MyBetColumn::Hidden)], "");
    EXPECT_EQ(texts[ColumnIndex(MyBetColumn::PlayerNote)], "dal tabaccaio, schedina n\xC2\xB0 12");
    EXPECT_EQ(MyBetPlayedTotalTexts(shown, Grouping::Thousands)[ColumnIndex(MyBetColumn::Numbers)],
              "2 giocate");

    // The report: the two totals, then the played bets' months, the newest first.
    const std::string csv = MyBetsCsv(shown, {}, archive, kNewest);
    EXPECT_NE(csv.find("\r\n5/2026, 20/11/2026;7.;RO.;poste proprie;estratto;7;7,00;11,23;0,90;10,33;3,33;"
                       "7 (24/12/2026);RO estratto;s\xC3\xAC;;dal tabaccaio, schedina n\xC2\xB0 12;\r\n"),
              std::string::npos);
    EXPECT_TRUE(csv.ends_with(
        "\r\nTotale;3 giocate;;;;11;14,00;522,46;41,80;480,66;466,66;;vincenti: 2;;;;\r\n"
        "Giocate davvero;2 giocate;;;;10;13,00;511,23;40,90;470,33;457,33;;;;;;\r\n\r\n"
        "Mese (giocate davvero);Spesa;Lorde;Ritenuta;Netto;Saldo\r\n"
        "Dicembre 2026;6,00;11,23;0,90;10,33;4,33\r\nNovembre 2026;7,00;500,00;40,00;460,00;453,00\r\n"))
        << csv;
}

TEST(MyBetSettings, TheNoticeCountsTheBetsWithTheirOwnStakesOrEveryBetWhenNoneHas) {
    const DrawArchive archive = TwoMonths();
    // Line 4 wins on the newest draw too, but line 2 has its own stakes and line 4 has not.
    const NewestDrawWinners own = WinnersOnNewestDraw(kJournal, HandSettings(), archive, kNewest);
    EXPECT_EQ(own.count, 1);
    EXPECT_EQ(own.net, 1033);
    EXPECT_EQ(WinnersNoticeText(own),
              "1 giocata vincente sull'ultima estrazione: 10,33 \xE2\x82\xAC netti. Vedi Le mie giocate");
    // No settings: every bet on its defaults, lines 2 and 4 each 1 euro on estratto.
    const NewestDrawWinners every = WinnersOnNewestDraw(kJournal, {}, archive, kNewest);
    EXPECT_EQ(every.count, 2);
    EXPECT_EQ(every.net, 2066);
    EXPECT_EQ(WinnersNoticeText(every),
              "2 giocate vincenti sull'ultima estrazione: 20,66 \xE2\x82\xAC netti. Vedi Le mie giocate");
    // A hidden bet is told of no more; one draw later nothing wins.
    BetSettingsFile hidden;
    BetSettings fourth = Settings(4, "11\t20.\tMI.\t");
    fourth.hidden = true;
    hidden.Set(fourth);
    EXPECT_EQ(WinnersOnNewestDraw(kJournal, hidden, archive, kNewest).count, 1);
    EXPECT_EQ(WinnersOnNewestDraw(kJournal, {}, archive, kNewest - 1).count, 0);
    EXPECT_EQ(WinnersNoticeText({}), "");
}

// The journal edited by hand under its settings: the edited line keeps none of them, the lines
// below it moved keep theirs only where their bytes are the same, and a journal that grew keeps all.
TEST(MyBetSettings, AJournalEditedByHandNeverGivesABetAnothersSettings) {
    const DrawArchive archive = TwoMonths();
    const std::string edited =
        "1\t5.12.13.\tBA.\t\n"  // line 1 edited: its 2,00 on ambo for 3 colpi are set aside
        "5\t7.\tRO.\t\r\n"      // the same bytes with a CR: still line 2's
        "11\t20.\tMI.\t\n";     // line 3 deleted: line 4 moved up, into line 3's place
    const MyBets bets = PriceMyBets(edited, archive, kNewest, {}, {}, HandSettings());
    EXPECT_FALSE(RowOfLine(bets, 1).ownStakes);
    EXPECT_FALSE(RowOfLine(bets, 1).played);
    EXPECT_TRUE(RowOfLine(bets, 2).ownStakes);
    EXPECT_FALSE(RowOfLine(bets, 3).hidden);
    EXPECT_EQ(RowOfLine(bets, 3).remark, "");
    std::vector<int> stale;
    for (const StaleSettings& settings : bets.staleSettings) stale.push_back(settings.journalLine);
    EXPECT_EQ(stale, (std::vector<int>{1, 3}));

    const MyBets grown = PriceMyBets(kJournal + "12\t1.\tBA.\t\n", archive, kNewest, {}, {}, HandSettings());
    EXPECT_TRUE(grown.staleSettings.empty());
    EXPECT_TRUE(RowOfLine(grown, 3).hidden);
    EXPECT_FALSE(RowOfLine(grown, 5).played);
}

TEST(MyBetSettings, WrittenAndReadBackTheSame) {
    BetSettingsFile file = HandSettings();
    BetSettings tabs = Settings(7, "x");
    tabs.note = "una\tnota\r\nsu due righe";
    tabs.own = OwnPlay{{}, 18};
    tabs.own->stakes[1] = 100;
    tabs.own->stakes[10] = 50;
    file.Set(tabs);
    const std::string text = BetSettingsText(file);
    EXPECT_EQ(text.substr(0, 11), "# Quorvela:");
    EXPECT_NE(text.find("\tambo=100,ambetto=50\t18\t-\tuna nota  su due righe\n"), std::string::npos);
    EXPECT_NE(text.find("\testratto=100\ttutti\tdavvero\tdal tabaccaio"), std::string::npos);

    const BetSettingsFile read = ReadBetSettings(text);
    EXPECT_TRUE(read.refused.empty());
    ASSERT_EQ(read.bets.size(), 4U);
    for (std::size_t k = 0; k < read.bets.size(); ++k) {
        BetSettings expected = file.bets[k];
        if (expected.line == 7) expected.note = "una nota  su due righe";
        expected.fileLine = static_cast<int>(k) + 2;  // after the line that says what the file is
        EXPECT_EQ(read.bets[k], expected) << "journal line " << expected.line;
    }
    // Settings with nothing left take their line out.
    BetSettings cleared = Settings(3, "6\t40.41.\tNA.\t");
    file.Set(cleared);
    EXPECT_EQ(file.Of(3), nullptr);
    EXPECT_EQ(ReadBetSettings(BetSettingsText(file)).bets.size(), 3U);
}

struct BadLine {
    const char* name;
    std::string line;
    std::string reason;  // the start of it
};

const std::string kDigest = "0123456789abcdef";

const std::vector<BadLine> kBadLines = {
    {"TooFewFields", "3\t" + kDigest + "\t-\t-\t-", "Campi mancanti"},
    {"LineNotANumber", "tre\t" + kDigest + "\t-\t-\tdavvero\t", "Riga del giornale non valida"},
    {"LineZero", "0\t" + kDigest + "\t-\t-\tdavvero\t", "Riga del giornale non valida"},
    {"LineSigned", "+3\t" + kDigest + "\t-\t-\tdavvero\t", "Riga del giornale non valida"},
    {"LineTooLong", "12345678901\t" + kDigest + "\t-\t-\tdavvero\t", "Riga del giornale non valida"},
    {"DigestShort", "3\t0123\t-\t-\tdavvero\t", "Impronta non valida"},
    {"DigestNotHex", "3\t0123456789abcdeg\t-\t-\tdavvero\t", "Impronta non valida"},
    {"StakesWithoutColpi", "3\t" + kDigest + "\tambo=100\t-\t-\t", "Poste e colpi vanno insieme"},
    {"ColpiWithoutStakes", "3\t" + kDigest + "\t-\t18\t-\t", "Poste e colpi vanno insieme"},
    {"UnknownSort", "3\t" + kDigest + "\tsestina=100\t18\t-\t", "Sorte sconosciuta"},
    {"SortTwice", "3\t" + kDigest + "\tambo=100,ambo=50\t18\t-\t", "Sorte ripetuta"},
    {"StakeWithoutEquals", "3\t" + kDigest + "\tambo\t18\t-\t", "Posta senza"},
    {"StakeInEuros", "3\t" + kDigest + "\tambo=1,00\t18\t-\t", "Posta senza \"=\""},
    {"StakeZero", "3\t" + kDigest + "\tambo=0\t18\t-\t", "Posta non valida su ambo"},
    {"StakePastACost", "3\t" + kDigest + "\tambo=20005\t18\t-\t", "Posta non valida su ambo"},
    {"ColpiZero", "3\t" + kDigest + "\tambo=100\t0\t-\t", "Colpi non validi"},
    {"ColpiWord", "3\t" + kDigest + "\tambo=100\tdiciotto\t-\t", "Colpi non validi"},
    {"UnknownMark", "3\t" + kDigest + "\t-\t-\tvinta\t", "Segno non valido"},
    {"MarkTwice", "3\t" + kDigest + "\t-\t-\tdavvero,davvero\t", "Segno non valido"},
    {"MarksEmpty", "3\t" + kDigest + "\t-\t-\t\t", "Segno non valido"},
    {"ControlByteInNote", "3\t" + kDigest + "\t-\t-\t-\tnota\x01", "Caratteri di controllo"},
    {"SameJournalLineTwice", "2\t" + kDigest + "\t-\t-\tnascosta\t", "La riga 2 del giornale ha gi\xC3\xA0"},
};

class MyBetSettingsBadLine : public testing::TestWithParam<BadLine> {};

// A bad line is refused with its line and reason, the good lines around it are read, and it is
// written back as it stood.
TEST_P(MyBetSettingsBadLine, IsRefusedWithItsLineAndReason) {
    const BadLine& bad = GetParam();
    const std::string good = "2\t" + kDigest + "\t-\t-\tdavvero\t\n";
    const std::string after = "9\t" + kDigest + "\tambo=100\ttutti\tnascosta\tultima\r\n";
    const BetSettingsFile file = ReadBetSettings("# commento\n" + good + "\n" + bad.line + "\r\n" + after);
    ASSERT_EQ(file.refused.size(), 1U);
    EXPECT_EQ(file.refused[0].line, 4);
    EXPECT_EQ(file.refused[0].reason.substr(0, bad.reason.size()), bad.reason) << file.refused[0].reason;
    ASSERT_EQ(file.bets.size(), 2U);
    EXPECT_TRUE(file.bets[0].played);
    EXPECT_EQ(file.bets[1].line, 9);
    EXPECT_EQ(file.bets[1].note, "ultima");
    EXPECT_EQ(file.bets[1].own, (OwnPlay{{0, 100}, 0}));
    const std::string written = BetSettingsText(file);
    EXPECT_NE(written.find("\n" + bad.line + "\n"), std::string::npos);
    EXPECT_EQ(ReadBetSettings(written).refused.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(MyBetSettings, MyBetSettingsBadLine, testing::ValuesIn(kBadLines), RowName());

// Settings of a line priced with stakes its numbers cannot play tell it in the row's note.
TEST(MyBetSettings, OwnStakesABetCannotPlayAreItsNote) {
    BetSettingsFile file;
    BetSettings terno = Settings(4, "11\t20.\tMI.\t");
    terno.own = OwnPlay{{}, 18};
    terno.own->stakes[2] = 100;
    file.Set(terno);
    const MyBets bets = PriceMyBets(kJournal, TwoMonths(), kNewest, {}, {}, file);
    EXPECT_TRUE(RowOfLine(bets, 4).ownStakes);
    EXPECT_EQ(RowOfLine(bets, 4).money.spent, 0);
    EXPECT_NE(RowOfLine(bets, 4).note, "");
}

}  // namespace
