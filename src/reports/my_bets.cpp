#include "reports/my_bets.h"

#include "bets/bet_numbers.h"
#include "bets/journal.h"
#include "play/play_run.h"
#include "play/played_wheels.h"
#include "text/progress_text.h"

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

// A line the reader takes whose draw the archive cannot show: saved on a draw newer than the
// archive (an archive not yet updated), or on an index no draw has.
std::string DrawNote(std::int32_t draw, int drawCount) {
    const std::string index = "(indice " + std::to_string(draw) + " del giornale)";
    if (draw < 1) return "salvata su un indice che non \xC3\xA8 di un'estrazione " + index;
    if (draw > drawCount) return "salvata su un'estrazione che l'archivio non ha ancora " + index;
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
    total += money;
}

// Why the stakes and the bet's numbers make no play, before the play's own checks, which would
// speak of a cost of 0,00 or of the slip's numbers.
std::string UnplayableNote(const SortStakes& stakes, int numberCount) {
    if (numberCount > kMostPlayNumbers) {
        return std::to_string(numberCount) + " numeri: la schedina ne gioca al pi\xC3\xB9 " +
               std::to_string(kMostPlayNumbers);
    }
    if (numberCount > 0 && std::all_of(stakes.begin(), stakes.end(), [](Cents stake) { return stake == 0; }))
        return "nessuna sorte in gioco con queste poste";
    return {};
}

// The bet of one line played from the draw after the saved one; a problem of the play is the note.
std::string PriceLine(const JournalLine& line, const DrawArchive& archive, int drawCount,
                      const MyBetsSettings& settings, MyBetRow& row) {
    const BetNumbers read = ReadBetNumbers(line.numbers);
    const std::vector<std::int32_t> numbers(read.numbers.begin(), read.numbers.end());
    const PlayedWheels wheels = ReadPlayedWheels(line.wheels);
    const int numberCount = static_cast<int>(numbers.size());
    row.stakes = StakesOfBet(settings.stakes, numberCount, row.closedSorts);
    std::string note = UnplayableNote(row.stakes, numberCount);
    if (!note.empty()) return note;
    const PlayCheck check = MakePlay(numbers, wheels.wheels, row.stakes);
    if (!check.ok()) return check.FirstMessage();

    const PlayRun run = EvaluatePlay(check.play, archive, line.drawIndex, drawCount, settings.colpi);
    row.money = {static_cast<const Ledger&>(run), run.colpi};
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
                   const MyBetsSettings& settings, const LongWork& work) {
    MyBets bets;
    JournalLines lines(journalBytes);
    JournalLine line;
    // Line numbers count the empty lines too, and so does this total.
    const auto lineCount =
        static_cast<std::int64_t>(std::count(journalBytes.begin(), journalBytes.end(), '\n')) +
        (journalBytes.empty() || journalBytes.back() == '\n' ? 0 : 1);
    while (lines.Next(line)) {
        if (work.ReportDue())
            work.Report(line.number - 1, lineCount,
                        ProgressText("Le mie giocate", line.number - 1, lineCount, "righe"));
        if (work.StopRequested()) break;
        if (line.fault != JournalLineFault::None) {
            bets.unreadable.push_back({line.number, LineFaultReason(line.fault)});
            continue;
        }
        MyBetRow row;
        row.note = DrawNote(line.drawIndex, drawCount);
        if (row.note.empty()) row.note = PriceLine(line, archive, drawCount, settings, row);
        // A bet not played keeps its row, with no money and no sort.
        if (!row.note.empty()) {
            MyBetRow unplayed;
            unplayed.note = std::move(row.note);
            row = std::move(unplayed);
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

MyBetsShown ShownMyBets(const MyBets& bets, bool onlyWinningOnLast) {
    MyBetsShown shown;
    shown.onlyWinningOnLast = onlyWinningOnLast;
    shown.betCount = static_cast<int>(bets.rows.size());
    for (const MyBetRow& row : bets.rows) {
        if (onlyWinningOnLast && row.lastDrawWin.empty()) continue;
        shown.rows.push_back(&row);
        AddMoney(shown.total, row.money);
        shown.winningOnLast += row.lastDrawWin.empty() ? 0 : 1;
    }
    return shown;
}
