// Bytes in: a draw index, a journal, a numbers text and, after a second separator, the draws of a
// history with the stakes and colpi of "Le mie giocate", and after a third the file of the bets' own
// settings, which must read back as it was written and reach the pricing, the totals and the notice. The
// journal reader must keep its two queues in step whatever the lines hold, every line must come out of "Le
// mie giocate" either priced or listed apart, a bet saved before the newest draw is played through its colpi
// with the money adding up, and the parsed bet must be counted against any drawn numbers the way a plain set
// intersection counts them.
#include "bets/journal.h"
#include "bets/number_list.h"
#include "bets/win_evaluation.h"
#include "play/payout.h"
#include "reports/my_bet_settings.h"
#include "reports/my_bets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr char kPartSeparator = '\xff';

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckJournal(std::string_view journal, std::int32_t draw) {
    std::string numbers;
    std::string wheels;
    CollectBetsForDraw(journal, draw, numbers, wheels);
    const auto entries = std::count(numbers.begin(), numbers.end(), '#');
    Require(entries == std::count(wheels.begin(), wheels.end(), '#'));
    Require(numbers.empty() || numbers.back() == '#');
    Require(wheels.empty() || wheels.back() == '#');

    // A journal read twice gives every bet twice, when its last line is finished.
    if (journal.empty() || journal.back() != '\n') return;
    std::string twiceNumbers;
    std::string twiceWheels;
    const std::string twice = std::string(journal) + std::string(journal);
    CollectBetsForDraw(twice, draw, twiceNumbers, twiceWheels);
    Require(twiceNumbers == numbers + numbers);
    Require(twiceWheels == wheels + wheels);
}

BetEntries CheckNumberList(const std::string& text) {
    BetEntries bet;
    ParseNumberList(bet, text);
    // A number counts only once its full stop closes it, so a digit added at the end changes nothing.
    BetEntries extended;
    ParseNumberList(extended, text + "7");
    Require(extended == bet);
    return bet;
}

// The draws: the text's bytes as small signed numbers, so that zeros, repeats, negative numbers and
// numbers past 90 all come up.
DrawArchive MakeDraws(std::string_view bytes, int drawCount) {
    DrawArchive archive;
    std::size_t next = 0;
    for (int index = 1; index <= drawCount; ++index) {
        DrawRecord& record = archive.SlotForWriting(index);
        record.index = index;
        record.SetDate(std::to_string(index) + "/01/2026");
        for (auto& wheel : record.numbers) {
            for (auto& number : wheel) {
                number = bytes.empty() ? 0 : static_cast<std::int8_t>(bytes[next++ % bytes.size()]);
            }
        }
    }
    return archive;
}

DrawArchive MakeDraw(std::string_view bytes) { return MakeDraws(bytes, 1); }

constexpr std::array kAmounts = {&MyBetMoney::spent, &MyBetMoney::gross, &MyBetMoney::tax, &MyBetMoney::net,
                                 &MyBetMoney::balance};

std::size_t LineCount(std::string_view journal) {
    std::size_t lines = 0;
    JournalLines reader(journal);
    JournalLine line;
    while (reader.Next(line)) ++lines;
    return lines;
}

// Over a history of one draw, every line is a bet waiting for its first colpo, a bet with the note
// that says why it is not played, or a line the reader refuses, listed apart with its reason.
void CheckMyBets(std::string_view journal, std::string_view bytes) {
    const MyBets bets = PriceMyBets(journal, MakeDraw(bytes), 1, {});
    Require(bets.rows.size() + bets.unreadable.size() == LineCount(journal));
    for (const MyBetRow& row : bets.rows)
        Require(row.money.spent == 0 && (row.note.empty() ? row.pending && row.draw == 1 : !row.pending));
    for (const UnreadLine& unread : bets.unreadable) Require(!unread.reason.empty());
}

// Up to a month of draws, so that bets saved on any of them are played.
constexpr int kMostDraws = 31;

struct PlayedJournal {
    DrawArchive archive;
    int drawCount = 1;
    MyBetsSettings settings;
    BetSettingsFile perBet;  // only settings that fit their journal line
};

// The draws' count, the colpi (0 for every draw after the saved one, up to one past the default),
// the sorts staked at 1 euro for every bet (bit by bit in kStakeSorts' order, none leaving each bet
// its own default), then the draws' numbers.
PlayedJournal ReadPlayedJournal(std::string_view bytes) {
    PlayedJournal played;
    const auto next = [&bytes]() -> std::uint8_t {
        if (bytes.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        return byte;
    };
    played.drawCount = 1 + next() % kMostDraws;
    played.settings.colpi = next() % (kMyBetsDefaultColpi + 2);
    const unsigned staked = next() | (static_cast<unsigned>(next()) << 8);
    for (std::size_t sort = 0; sort < played.settings.stakes.size(); ++sort)
        played.settings.stakes[sort] = ((staked >> sort) & 1U) != 0 ? kCentsPerEuro : 0;
    played.archive = MakeDraws(bytes, played.drawCount);
    return played;
}

// A bet with a note is not played and has no money; any other was saved on a draw of the history
// and is played from the draw after it, through the colpi asked or as many as the history has, with
// its money adding up.
void CheckPlayedRow(const MyBetRow& row, const PlayedJournal& played) {
    const MyBetMoney& money = row.money;
    if (!row.note.empty()) {
        Require(!row.pending && money.colpi == 0 && row.firstWinColpo == 0 && row.lastDrawWin.empty());
        for (const auto amount : kAmounts) Require(money.*amount == 0);
        return;
    }
    Require(row.draw >= 1 && row.draw <= played.drawCount);
    const int left = played.drawCount - row.draw;
    const BetSettings* own = played.perBet.Of(row.line);
    Require(row.ownStakes == (own != nullptr && own->own.has_value()));
    if (row.ownStakes) Require(row.stakes == own->own->stakes);
    const int colpi = row.ownStakes ? own->own->colpi : played.settings.colpi;
    Require(money.colpi == (colpi == 0 ? left : std::min(colpi, left)));
    Require(row.pending == (money.colpi == 0));
    const Cents cost = std::accumulate(row.stakes.begin(), row.stakes.end(), Cents{0});
    Require(cost > 0 && money.spent == cost * money.colpi && money.balance == money.net - money.spent);
    Require(money.net == money.gross - money.tax && money.tax >= 0);
    Require((row.firstWinColpo == 0) == (money.gross == 0));
    if (row.firstWinColpo != 0)
        Require(row.firstWinColpo <= money.colpi && row.firstWinDraw == row.draw + row.firstWinColpo);
    // What won on the newest draw is told only for a bet whose colpi reach it.
    if (!row.lastDrawWin.empty())
        Require(row.draw + money.colpi == played.drawCount && row.firstWinColpo != 0);
}

// A total is its rows' money added up, and counts the rows that won on the newest draw.
template <class Rows, class RowOf>
void CheckTotal(const Rows& rows, RowOf rowOf, const MyBetMoney& total, int winningOnLast) {
    int colpi = 0;
    int winning = 0;
    for (const auto& entry : rows) {
        colpi += rowOf(entry).money.colpi;
        winning += rowOf(entry).lastDrawWin.empty() ? 0 : 1;
    }
    Require(total.colpi == colpi && winningOnLast == winning);
    for (const auto amount : kAmounts) {
        Cents sum = 0;
        for (const auto& entry : rows) sum += rowOf(entry).money.*amount;
        Require(total.*amount == sum);
    }
}

// Hidden bets are out of the rows; the played ones' total is theirs, and their months add up to it.
void CheckPlayedTotals(const MyBetsShown& shown) {
    std::vector<const MyBetRow*> played;
    for (const MyBetRow* row : shown.rows) {
        Require(!row->hidden);
        if (row->played) played.push_back(row);
    }
    Require(shown.playedCount == static_cast<int>(played.size()));
    CheckTotal(
        played, [](const MyBetRow* row) -> const MyBetRow& { return *row; }, shown.playedTotal,
        static_cast<int>(std::count_if(played.begin(), played.end(),
                                       [](const MyBetRow* row) { return !row->lastDrawWin.empty(); })));
    Ledger months;
    for (std::size_t m = 0; m < shown.playedMonths.size(); ++m) {
        months += shown.playedMonths[m].money;
        if (m > 0) {
            const MonthMoney& newer = shown.playedMonths[m - 1];
            const MonthMoney& older = shown.playedMonths[m];
            Require(newer.year > older.year || (newer.year == older.year && newer.month > older.month));
        }
    }
    Require(months == static_cast<const Ledger&>(shown.playedTotal));
}

// The settings file's bytes read, written and read again: every bet it gave comes back the same,
// every refused line has its reason. The settings then fit the journal's lines they name when the
// digest's low bit says so, so that the pricing meets what the file can hold.
BetSettingsFile CheckSettingsFile(std::string_view bytes, std::string_view journal) {
    const BetSettingsFile file = ReadBetSettings(bytes);
    for (const RefusedSettingsLine& refused : file.refused)
        Require(!refused.reason.empty() && refused.line >= 1);
    for (std::size_t k = 1; k < file.bets.size(); ++k) Require(file.bets[k - 1].line < file.bets[k].line);
    const BetSettingsFile again = ReadBetSettings(BetSettingsText(file));
    for (const BetSettings& bet : file.bets) {
        const BetSettings* back = again.Of(bet.line);
        if (bet.Empty()) continue;
        Require(back != nullptr);
        BetSettings same = *back;
        same.fileLine = bet.fileLine;
        Require(same == bet);
    }
    BetSettingsFile fitted;
    JournalLines lines(journal);
    JournalLine line;
    while (lines.Next(line)) {
        const BetSettings* settings = file.Of(line.number);
        if (settings == nullptr || (settings->digest & 1U) != 0 || line.fault != JournalLineFault::None)
            continue;
        BetSettings fit = *settings;
        fit.digest = JournalLineDigest(line.text);
        fitted.Set(fit);
    }
    return fitted;
}

// Every line of the journal priced over the history; the rows newest draw first, the later line
// first within a draw; the total of every row, and of the rows shown with or without only those that
// won on the newest draw.
void CheckEvaluatedBets(std::string_view journal, const PlayedJournal& played) {
    const MyBets bets =
        PriceMyBets(journal, played.archive, played.drawCount, played.settings, {}, played.perBet);
    Require(bets.staleSettings.empty());
    Require(bets.rows.size() + bets.unreadable.size() == LineCount(journal));
    for (std::size_t r = 0; r < bets.rows.size(); ++r) {
        const MyBetRow& row = bets.rows[r];
        if (r > 0) {
            const MyBetRow& before = bets.rows[r - 1];
            Require(before.draw > row.draw || (before.draw == row.draw && before.line > row.line));
        }
        CheckPlayedRow(row, played);
    }
    CheckTotal(
        bets.rows, [](const MyBetRow& row) -> const MyBetRow& { return row; }, bets.total,
        bets.winningOnLast);
    for (const bool onlyWinning : {false, true}) {
        const MyBetsShown shown = ShownMyBets(bets, onlyWinning, true);
        Require(shown.betCount == static_cast<int>(bets.rows.size()));
        Require(shown.rows.size() ==
                (onlyWinning ? static_cast<std::size_t>(bets.winningOnLast) : bets.rows.size()));
        CheckTotal(
            shown.rows, [](const MyBetRow* row) -> const MyBetRow& { return *row; }, shown.total,
            shown.winningOnLast);
        CheckPlayedTotals(ShownMyBets(bets, onlyWinning));
    }
    const NewestDrawWinners winners =
        WinnersOnNewestDraw(journal, played.perBet, played.archive, played.drawCount);
    Require(winners.count >= 0 && winners.count <= static_cast<int>(bets.rows.size()) && winners.net >= 0);
    for (const UnreadLine& unread : bets.unreadable) Require(!unread.reason.empty());
}

void CheckHits(const BetEntries& bet, std::string_view bytes) {
    const DrawArchive archive = MakeDraw(bytes);
    std::set<std::int32_t> betNumbers;
    for (const std::int32_t entry : bet) {
        if (entry >= 1) betNumbers.insert(entry);
    }
    std::size_t best = 0;
    std::string expectedList;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        std::set<std::int32_t> hits;
        for (const std::int32_t number : archive[1].numbers[wheel]) {
            if (betNumbers.count(number) != 0) hits.insert(number);
        }
        if (!hits.empty()) expectedList += std::string(kWheelCodes[wheel]) + ' ';
        best = std::max(best, hits.size());
    }
    std::string wheelList;
    Require(CountWheelHits(archive, 1, BetMembership(bet), wheelList) == static_cast<int>(best));
    Require(wheelList == expectedList);
    Require(best <= kNumbersPerWheel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t draw = 0;
    if (size >= sizeof draw) {
        std::memcpy(&draw, data, sizeof draw);
        data += sizeof draw;
        size -= sizeof draw;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t separator = input.find(kPartSeparator);
    const std::string_view journal = input.substr(0, separator);
    const std::string_view afterJournal =
        separator == std::string_view::npos ? std::string_view{} : input.substr(separator + 1);
    const std::size_t secondSeparator = afterJournal.find(kPartSeparator);
    const std::string numbersText(afterJournal.substr(0, secondSeparator));

    CheckJournal(journal, draw);
    CheckMyBets(journal, numbersText);
    const BetEntries bet = CheckNumberList(numbersText);
    CheckHits(bet, numbersText);
    if (secondSeparator != std::string_view::npos) {
        const std::string_view afterNumbers = afterJournal.substr(secondSeparator + 1);
        const std::size_t thirdSeparator = afterNumbers.find(kPartSeparator);
        PlayedJournal played = ReadPlayedJournal(afterNumbers.substr(0, thirdSeparator));
        if (thirdSeparator != std::string_view::npos)
            played.perBet = CheckSettingsFile(afterNumbers.substr(thirdSeparator + 1), journal);
        CheckEvaluatedBets(journal, played);
    }
    return 0;
}
