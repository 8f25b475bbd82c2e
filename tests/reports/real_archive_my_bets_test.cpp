#include "reports/my_bets.h"

#include "bets/journal.h"

#include "converted_archive.h"
#include "recording_sink.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

constexpr int kBets = 1'000;
constexpr Cents kAmboWin = 25'000;     // 1 euro on ambo, one wheel
constexpr Cents kEstrattoWin = 1'123;  // 1 euro on estratto, one wheel

// The journal the main window writes for 1,000 bets spread over the whole history: bet i is saved on
// draw 1 + i × (draws / 1,000), the last one on the newest draw; even bets play two numbers on one
// wheel, odd ones a single number.
struct SavedBet {
    int draw;
    int wheel;
    int first;
    int second;  // 0 for a bet of one number
};

SavedBet BetNumber(int i, int drawCount) {
    const int draw = i == kBets - 1 ? drawCount : 1 + i * (drawCount / kBets);
    const int wheel = i % kWheelCount;
    const int first = 1 + (i * 7) % 90;
    const int second = i % 2 == 0 ? 1 + (first + 10 + i % 30) % 90 : 0;
    return {draw, wheel, first, second};
}

std::string NumbersText(const SavedBet& bet) {
    return std::to_string(bet.first) + "." + (bet.second == 0 ? "" : std::to_string(bet.second) + ".");
}

bool Drawn(const DrawRecord& draw, int wheel, int number) {
    const auto& numbers = draw.numbers[static_cast<std::size_t>(wheel)];
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// Every bet's money counted again from the draws, each win by the published pay table with nothing
// shared out: one wheel and the one sort the defaults stake.
TEST(MyBetsOnTheRealArchive, ThousandBetsOverEveryLaterDraw) {
    QUORVELA_REQUIRE_SHARED_DATA();
    const ConvertedArchive archive = ConvertEdition(kEditionAugust21);
    TempFolder folder;
    const std::filesystem::path journal = folder / "giocateLotto.txt";
    RecordingSink messages;
    for (int i = 0; i < kBets; ++i) {
        const SavedBet bet = BetNumber(i, archive.drawCount);
        ASSERT_EQ(
            AppendBet(bet.draw, NumbersText(bet),
                      std::string(kWheelCodes[static_cast<std::size_t>(bet.wheel)]) + ".", messages, journal),
            1);
    }
    const MyBets bets = PriceMyBets(*ReadJournalBytes(journal), archive.draws, archive.drawCount, {{}, 0});

    ASSERT_EQ(bets.rows.size(), static_cast<std::size_t>(kBets));
    EXPECT_TRUE(bets.unreadable.empty());
    EXPECT_TRUE(bets.rows.front().pending);
    EXPECT_EQ(bets.rows.front().line, kBets);
    MyBetMoney total;
    for (const MyBetRow& row : bets.rows) {
        const SavedBet bet = BetNumber(row.line - 1, archive.drawCount);
        Cents gross = 0;
        int firstWin = 0;
        for (int index = bet.draw + 1; index <= archive.drawCount; ++index) {
            const DrawRecord& draw = archive.draws[index];
            const bool won = bet.second == 0
                                 ? Drawn(draw, bet.wheel, bet.first)
                                 : Drawn(draw, bet.wheel, bet.first) && Drawn(draw, bet.wheel, bet.second);
            if (!won) continue;
            gross += bet.second == 0 ? kEstrattoWin : kAmboWin;
            if (firstWin == 0) firstWin = index - bet.draw;
        }
        const int colpi = archive.drawCount - bet.draw;
        ASSERT_EQ(row.draw, bet.draw) << "line " << row.line;
        EXPECT_EQ(row.money.colpi, colpi) << "line " << row.line;
        EXPECT_EQ(row.money.spent, Cents{100} * colpi) << "line " << row.line;
        EXPECT_EQ(row.money.gross, gross) << "line " << row.line;
        EXPECT_EQ(row.money.balance, row.money.net - row.money.spent) << "line " << row.line;
        EXPECT_EQ(row.firstWinColpo, firstWin) << "line " << row.line;
        total.spent += row.money.spent;
        total.gross += row.money.gross;
    }
    EXPECT_EQ(bets.total.spent, total.spent);
    EXPECT_EQ(bets.total.gross, total.gross);
    EXPECT_GT(total.gross, 0);
}

}  // namespace
