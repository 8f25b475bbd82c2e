// Le mie giocate prices the whole journal in one walk over the history; each bet must come out as
// its play run on its own over its colpi, as "Giocata in euro" runs one, would give it.
#include "reports/my_bets.h"

#include "archive/draw_date.h"
#include "bets/bet_numbers.h"
#include "bets/journal.h"
#include "play/play_run.h"
#include "play/played_wheels.h"

#include "converted_archive.h"
#include "recording_sink.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kSpreadBets = 150;
constexpr int kPlays = 30;  // bet i plays play i % 30: the same numbers saved on many draws
constexpr std::array<const char*, 5> kWheels = {"BA.", "NA.RO.", "TT.", "MI.FI.PA.", "RN."};
// Own colpi, tutti first: the stretches of one play's bets overlap, meet, or lie apart.
constexpr std::array<int, 5> kOwnColpi = {0, 1, 9, 18, 300};
const MyBetsSettings kWindow{{100, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0}, 9};

// Every third play has stakes of its own, on the sorts its numbers can make; the determinato and
// the ambetto make it a play priced on every draw one of its numbers comes out.
SortStakes OwnStakes(int play) {
    const int numbers = 1 + play % 6;
    SortStakes stakes{};
    switch (play % 4) {
        case 0:
            stakes[0] = 50;
            stakes[5] = 100;  // 1st estratto
            break;
        case 1:
            stakes[numbers >= 2 ? 10 : 0] = 100;  // ambetto
            stakes[numbers >= 2 ? 1 : 6] = 50;
            break;
        case 2:
            stakes[numbers >= 3 ? 2 : 0] = 150;
            break;
        default:
            stakes[0] = 100;
            stakes[7] = 200;  // 3rd estratto
            break;
    }
    return stakes;
}

std::string NumbersOf(int play) {
    std::string text;
    for (int k = 0; k < 1 + play % 6; ++k) text += std::to_string(1 + (play * 11 + k * 17) % 90) + ".";
    return text;
}

// The bets: spread over the whole history, then six on the last draws, the newest among them, that
// play the numbers the newest draw gave Bari, half of them with their own stakes and colpi tutti.
constexpr int kLastBets = 6;

struct Journal {
    std::string bytes;
    BetSettingsFile perBet;
};

std::string NewestBariNumbers(const ConvertedArchive& archive, int count) {
    std::string text;
    for (int k = 0; k < count; ++k)
        text +=
            std::to_string(archive.draws[archive.drawCount].numbers[0][static_cast<std::size_t>(k)]) + ".";
    return text;
}

std::optional<OwnPlay> OwnPlayOfLine(int line) {
    if (line > kSpreadBets) {
        if (line % 2 == 0) return std::nullopt;
        SortStakes stakes{};
        stakes[0] = 100;
        stakes[5] = 100;  // 1st estratto
        return OwnPlay{stakes, 0};
    }
    const int play = (line - 1) % kPlays;
    if (play % 3 != 0) return std::nullopt;
    return OwnPlay{OwnStakes(play), kOwnColpi[static_cast<std::size_t>(line) % kOwnColpi.size()]};
}

Journal MakeJournal(const ConvertedArchive& archive, const std::filesystem::path& path) {
    RecordingSink messages;
    for (int i = 0; i < kSpreadBets; ++i) {
        const int play = i % kPlays;
        EXPECT_EQ(AppendBet(1 + i * (archive.drawCount / kSpreadBets), NumbersOf(play),
                            kWheels[static_cast<std::size_t>(play) % kWheels.size()], messages, path),
                  1);
    }
    for (int k = 0; k < kLastBets; ++k) {
        EXPECT_EQ(AppendBet(archive.drawCount - kLastBets + 1 + k, NewestBariNumbers(archive, 1 + k % 3),
                            "BA.", messages, path),
                  1);
    }
    Journal journal{*ReadJournalBytes(path), {}};
    JournalLines lines(journal.bytes);
    JournalLine line;
    while (lines.Next(line)) {
        BetSettings bet;
        bet.line = line.number;
        bet.digest = JournalLineDigest(line.text);
        bet.own = OwnPlayOfLine(line.number);
        bet.played = line.number % 2 == 0;
        journal.perBet.Set(bet);
    }
    return journal;
}

// One bet priced on its own: its run, and its months counted colpo by colpo from each draw's date.
struct AloneBet {
    PlayRun run;
    std::string lastDrawWin;
    std::vector<MonthMoney> months;
};

AloneBet PricedAlone(const MyBetRow& row, int colpi, const ConvertedArchive& archive) {
    const BetNumbers read = ReadBetNumbers(row.numbers);
    const std::vector<std::int32_t> numbers(read.numbers.begin(), read.numbers.end());
    const PlayCheck check = MakePlay(numbers, ReadPlayedWheels(row.wheels).wheels, row.stakes);
    EXPECT_TRUE(check.ok()) << "line " << row.line << ": " << check.FirstMessage();
    AloneBet alone{EvaluatePlay(check.play, archive.draws, row.draw, archive.drawCount, colpi), {}, {}};
    auto win = alone.run.wins.begin();
    for (std::int32_t index = alone.run.firstIndex; alone.run.colpi > 0 && index <= alone.run.lastIndex;
         ++index) {
        const DrawRecord& draw = archive.draws[index];
        const std::optional<CalendarDate> date = ReadDrawDate(draw.Date());
        const int year = date ? date->year : draw.year;
        const int month = date ? date->month : 0;
        if (alone.months.empty() || alone.months.back().year != year || alone.months.back().month != month)
            alone.months.push_back({year, month, {}});
        const bool won = win != alone.run.wins.end() && win->index == index;
        alone.months.back().money.AddColpo(alone.run.cost, won ? win->price.gross : 0,
                                           won ? win->price.tax : 0);
        if (won) ++win;
    }
    if (!alone.run.wins.empty() && alone.run.wins.back().index == archive.drawCount)
        alone.lastDrawWin = WhatWonText(check.play, alone.run.wins.back().price);
    return alone;
}

std::vector<Cents> Figures(const Ledger& money) {
    return {money.spent, money.gross, money.tax, money.net, money.balance};
}

TEST(MyBetsInOneWalk, EveryBetAsItsOwnRunWouldPriceIt) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive archive = ConvertEdition(kEditionAugust21);
    TempFolder folder;
    const Journal journal = MakeJournal(archive, folder / "giocateLotto.txt");
    const MyBets bets =
        PriceMyBets(journal.bytes, archive.draws, archive.drawCount, kWindow, {}, journal.perBet);
    ASSERT_EQ(bets.rows.size(), static_cast<std::size_t>(kSpreadBets + kLastBets));

    int own = 0;
    int priced = 0;
    int wonOnNewest = 0;
    for (const MyBetRow& row : bets.rows) {
        ASSERT_EQ(row.note, "") << "line " << row.line;
        const BetSettings* settings = journal.perBet.Of(row.line);
        const bool hasOwn = settings != nullptr && settings->own.has_value();
        ASSERT_EQ(row.ownStakes, hasOwn) << "line " << row.line;
        own += hasOwn ? 1 : 0;
        const AloneBet alone = PricedAlone(row, hasOwn ? settings->own->colpi : kWindow.colpi, archive);
        EXPECT_EQ(row.money.colpi, alone.run.colpi) << "line " << row.line;
        EXPECT_EQ(Figures(row.money), Figures(alone.run)) << "line " << row.line;
        EXPECT_EQ(row.pending, alone.run.colpi == 0) << "line " << row.line;
        EXPECT_EQ(row.firstWinColpo, alone.run.wins.empty() ? 0 : alone.run.wins.front().colpo)
            << "line " << row.line;
        EXPECT_EQ(row.firstWinDraw, alone.run.wins.empty() ? 0 : alone.run.wins.front().index)
            << "line " << row.line;
        EXPECT_EQ(row.lastDrawWin, alone.lastDrawWin) << "line " << row.line;
        EXPECT_EQ(row.lastDrawNet, alone.lastDrawWin.empty() ? 0 : alone.run.wins.back().price.net)
            << "line " << row.line;
        // Only the months of a bet really played go into a total.
        ASSERT_EQ(row.months.size(), row.played ? alone.months.size() : 0) << "line " << row.line;
        for (std::size_t k = 0; k < row.months.size(); ++k) {
            EXPECT_EQ(row.months[k].year, alone.months[k].year) << "line " << row.line;
            EXPECT_EQ(row.months[k].month, alone.months[k].month) << "line " << row.line;
            EXPECT_EQ(Figures(row.months[k].money), Figures(alone.months[k].money)) << "line " << row.line;
        }
        priced += alone.run.wins.empty() ? 0 : 1;
        wonOnNewest += alone.lastDrawWin.empty() ? 0 : 1;
    }
    // The journal asks for what it means to: bets of both kinds, many that won, some on the newest draw.
    EXPECT_GT(own, 20);
    EXPECT_GT(priced, kSpreadBets / 2);
    EXPECT_GT(wonOnNewest, 0);
    EXPECT_EQ(bets.winningOnLast, wonOnNewest);
}

// The notice asks only about the newest draw; it names the bets Le mie giocate, played with the
// defaults, shows winning there.
TEST(MyBetsInOneWalk, TheNoticeCountsWhatTheWindowShowsWinningOnTheNewestDraw) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive archive = ConvertEdition(kEditionAugust21);
    TempFolder folder;
    const Journal journal = MakeJournal(archive, folder / "giocateLotto.txt");
    for (const BetSettingsFile& perBet : {journal.perBet, BetSettingsFile{}}) {
        const MyBets bets = PriceMyBets(journal.bytes, archive.draws, archive.drawCount, {}, {}, perBet);
        const bool anyOwn = std::any_of(bets.rows.begin(), bets.rows.end(),
                                        [](const MyBetRow& row) { return row.ownStakes; });
        NewestDrawWinners expected;
        for (const MyBetRow& row : bets.rows) {
            if (row.lastDrawWin.empty() || row.hidden || (anyOwn && !row.ownStakes)) continue;
            ++expected.count;
            expected.net += row.lastDrawNet;
        }
        const NewestDrawWinners told =
            WinnersOnNewestDraw(journal.bytes, perBet, archive.draws, archive.drawCount);
        EXPECT_GT(expected.count, 0) << (anyOwn ? "own stakes" : "defaults");
        EXPECT_EQ(told.count, expected.count) << (anyOwn ? "own stakes" : "defaults");
        EXPECT_EQ(told.net, expected.net) << (anyOwn ? "own stakes" : "defaults");
    }
}

}  // namespace
