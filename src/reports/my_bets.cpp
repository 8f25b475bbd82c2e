#include "reports/my_bets.h"

#include "bets/bet_numbers.h"
#include "bets/journal.h"
#include "play/play_run.h"
#include "play/played_wheels.h"

#include <algorithm>

namespace {

constexpr std::size_t kEstratto = 0;
constexpr std::size_t kAmbo = 1;

std::string LineFaultReason(JournalLineFault fault) {
    switch (fault) {
        case JournalLineFault::MissingFields:
            return "Riga incompleta: servono concorso, numeri e ruote separati da tabulazioni.";
        case JournalLineFault::BadDrawField:
            return "Indice del concorso non valido.";
        case JournalLineFault::RefusedBytes:
            return "Caratteri non ammessi nei numeri o nelle ruote.";
        case JournalLineFault::None:
            break;
    }
    return {};
}

std::string BeyondArchive(std::int32_t draw, int drawCount) {
    return "Il concorso " + std::to_string(draw) + " non \xC3\xA8 nell'archivio, che ne ha " +
           GroupedCount(drawCount) + ".";
}

// Why the line gives no bet to price, or nothing when it gives one.
std::string DrawProblem(const JournalLine& line, int drawCount) {
    if (line.fault != JournalLineFault::None) return LineFaultReason(line.fault);
    if (line.drawIndex < 1) return LineFaultReason(JournalLineFault::BadDrawField);
    if (line.drawIndex > drawCount) return BeyondArchive(line.drawIndex, drawCount);
    return {};
}

// The stakes set for every bet, less those on sorts that need more numbers than this bet has.
SortStakes StakesOfBet(const SortStakes& set, int numberCount, unsigned& closedSorts) {
    const bool anySet = std::any_of(set.begin(), set.end(), [](Cents stake) { return stake > 0; });
    if (!anySet) return DefaultStakes(numberCount);
    SortStakes stakes = set;
    for (std::size_t k = 0; k < kStakeSorts.size(); ++k) {
        if (stakes[k] == 0 || numberCount >= kStakeSorts[k].leastNumbers) continue;
        stakes[k] = 0;
        closedSorts |= 1U << k;
    }
    return stakes;
}

void AddMoney(MyBetMoney& total, const MyBetMoney& money) {
    total.colpi += money.colpi;
    total.spent += money.spent;
    total.gross += money.gross;
    total.tax += money.tax;
    total.net += money.net;
    total.balance += money.balance;
}

// The bet of one line played from the draw after the saved one; a problem of the play is the reason.
std::string PriceLine(const JournalLine& line, const DrawArchive& archive, int drawCount,
                      const MyBetsSettings& settings, MyBetRow& row) {
    const BetNumbers read = ReadBetNumbers(line.numbers);
    const std::vector<std::int32_t> numbers(read.numbers.begin(), read.numbers.end());
    const PlayedWheels wheels = ReadPlayedWheels(line.wheels);
    row.stakes = StakesOfBet(settings.stakes, static_cast<int>(numbers.size()), row.closedSorts);
    const PlayCheck check = MakePlay(numbers, wheels.wheels, row.stakes);
    if (!check.ok()) return check.FirstMessage();

    const PlayRun run = EvaluatePlay(check.play, archive, line.drawIndex, drawCount, settings.colpi);
    row.money = {run.colpi, run.spent, run.gross, run.tax, run.net, run.balance};
    row.pending = run.colpi == 0;
    if (!run.wins.empty()) {
        row.firstWinColpo = run.wins.front().colpo;
        row.firstWinDraw = run.wins.front().index;
        if (run.wins.back().index == drawCount)
            row.lastDrawWin = WhatWonText(check.play, run.wins.back().price);
    }
    return {};
}

}  // namespace

SortStakes DefaultStakes(int numberCount) {
    SortStakes stakes{};
    stakes[numberCount >= 2 ? kAmbo : kEstratto] = kCentsPerEuro;
    return stakes;
}

MyBets PriceMyBets(std::string_view journalBytes, const DrawArchive& archive, int drawCount,
                   const MyBetsSettings& settings) {
    MyBets bets;
    JournalLines lines(journalBytes);
    JournalLine line;
    while (lines.Next(line)) {
        MyBetRow row;
        std::string reason = DrawProblem(line, drawCount);
        if (reason.empty()) reason = PriceLine(line, archive, drawCount, settings, row);
        if (!reason.empty()) {
            bets.unreadable.push_back({line.number, std::move(reason)});
            continue;
        }
        row.line = line.number;
        row.draw = line.drawIndex;
        row.numbers = line.numbers;
        row.wheels = line.wheels;
        AddMoney(bets.total, row.money);
        bets.winningOnLast += row.lastDrawWin.empty() ? 0 : 1;
        bets.rows.push_back(std::move(row));
    }
    std::sort(bets.rows.begin(), bets.rows.end(), [](const MyBetRow& a, const MyBetRow& b) {
        return a.draw != b.draw ? a.draw > b.draw : a.line > b.line;
    });
    return bets;
}
