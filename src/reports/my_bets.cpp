#include "reports/my_bets.h"

#include "archive/draw_date.h"
#include "bets/bet_numbers.h"
#include "bets/journal.h"
#include "play/play_run.h"
#include "play/played_wheels.h"
#include "text/progress_text.h"

#include <algorithm>
#include <map>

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

// "05/2019" of "30/05/2019", "2019/05" of "2019/05/30"; a date of neither form whole.
std::string_view MonthPart(std::string_view date) {
    constexpr std::size_t kDateLength = 10;
    if (date.size() == kDateLength && date[2] == '/') return date.substr(3);
    if (date.size() == kDateLength && date[4] == '/') return date.substr(0, 7);
    return date;
}

// The months of a run's colpi, each with what its colpi cost and paid.
std::vector<MonthMoney> MonthsOf(const PlayRun& run, const DrawArchive& archive) {
    std::vector<MonthMoney> months;
    auto win = run.wins.begin();
    std::string_view monthText;  // the date less its day, so that a month is read once
    for (std::int32_t index = run.firstIndex; run.colpi > 0 && index <= run.lastIndex; ++index) {
        const std::string_view text = archive[index].Date();
        const std::string_view month = MonthPart(text);
        if (months.empty() || month != monthText) {
            monthText = month;
            const std::optional<CalendarDate> date = ReadDrawDate(text);
            const int year = date ? date->year : archive[index].year;
            const int number = date ? date->month : 0;
            if (months.empty() || months.back().year != year || months.back().month != number)
                months.push_back({year, number, {}});
        }
        Cents gross = 0;
        Cents tax = 0;
        if (win != run.wins.end() && win->index == index) {
            gross = win->price.gross;
            tax = win->price.tax;
            ++win;
        }
        months.back().money.AddColpo(run.cost, gross, tax);
    }
    return months;
}

// The bet of one line played from the draw after the saved one, with its own play when it has one;
// a problem of the play is the note.
std::string PriceLine(const JournalLine& line, const DrawArchive& archive, int drawCount,
                      const MyBetsSettings& settings, const OwnPlay* own, MyBetRow& row) {
    const BetNumbers read = ReadBetNumbers(line.numbers);
    const std::vector<std::int32_t> numbers(read.numbers.begin(), read.numbers.end());
    const PlayedWheels wheels = ReadPlayedWheels(line.wheels);
    const int numberCount = static_cast<int>(numbers.size());
    // A bet's own stakes are the player's for its numbers: a sort they cannot play is told, not dropped.
    row.stakes = own != nullptr ? own->stakes : StakesOfBet(settings.stakes, numberCount, row.closedSorts);
    std::string note = UnplayableNote(row.stakes, numberCount);
    if (!note.empty()) return note;
    const PlayCheck check = MakePlay(numbers, wheels.wheels, row.stakes);
    if (!check.ok()) return check.FirstMessage();

    const int colpi = own != nullptr ? own->colpi : settings.colpi;
    const PlayRun run = EvaluatePlay(check.play, archive, line.drawIndex, drawCount, colpi);
    row.money = {static_cast<const Ledger&>(run), run.colpi};
    row.pending = run.colpi == 0;
    row.months = MonthsOf(run, archive);
    if (!run.wins.empty()) {
        row.firstWinColpo = run.wins.front().colpo;
        row.firstWinDraw = run.wins.front().index;
        if (run.wins.back().index == drawCount) {
            row.lastDrawWin = WhatWonText(check.play, run.wins.back().price);
            row.lastDrawNet = run.wins.back().price.net;
        }
    }
    return {};
}

// The settings of a journal line when they were made for its bytes as they are.
const BetSettings* SettingsOfLine(const BetSettingsFile& perBet, const JournalLine& line) {
    const BetSettings* settings = perBet.Of(line.number);
    return settings != nullptr && settings->digest == JournalLineDigest(line.text) ? settings : nullptr;
}

// A whole row for one line: priced, or with the note of why not, and what the player set for it.
MyBetRow RowOfLine(const JournalLine& line, const DrawArchive& archive, int drawCount,
                   const MyBetsSettings& settings, const BetSettings* own) {
    MyBetRow row;
    const OwnPlay* play = own != nullptr && own->own ? &*own->own : nullptr;
    row.note = DrawNote(line.drawIndex, drawCount);
    if (row.note.empty()) row.note = PriceLine(line, archive, drawCount, settings, play, row);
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
    row.digest = JournalLineDigest(line.text);
    if (own != nullptr) {
        row.ownStakes = play != nullptr;
        row.played = own->played;
        row.hidden = own->hidden;
        row.remark = own->note;
    }
    return row;
}

void AddMonths(std::map<std::pair<int, int>, Ledger>& months, const MyBetRow& row) {
    for (const MonthMoney& month : row.months) months[{month.year, month.month}] += month.money;
}

}  // namespace

SortStakes DefaultStakes(int numberCount) {
    SortStakes stakes{};
    stakes[numberCount >= 2 ? kAmbo : kEstratto] = kCentsPerEuro;
    return stakes;
}

MyBets PriceMyBets(std::string_view journalBytes, const DrawArchive& archive, int drawCount,
                   const MyBetsSettings& settings, const LongWork& work, const BetSettingsFile& perBet) {
    MyBets bets;
    JournalLines lines(journalBytes);
    JournalLine line;
    std::vector<bool> fitted(perBet.bets.size());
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
        const BetSettings* own = SettingsOfLine(perBet, line);
        if (own != nullptr) fitted[static_cast<std::size_t>(own - perBet.bets.data())] = true;
        MyBetRow row = RowOfLine(line, archive, drawCount, settings, own);
        AddMoney(bets.total, row.money);
        bets.winningOnLast += row.lastDrawWin.empty() ? 0 : 1;
        bets.rows.push_back(std::move(row));
    }
    // A stopped reading has not met every line its settings are for.
    for (std::size_t k = 0; k < perBet.bets.size() && !work.StopRequested(); ++k) {
        if (fitted[k]) continue;
        const BetSettings& stale = perBet.bets[k];
        bets.staleSettings.push_back({stale.fileLine, stale.line,
                                      "Impostazioni della riga " + std::to_string(stale.line) +
                                          " del giornale, che non \xC3\xA8 pi\xC3\xB9 la giocata per cui "
                                          "furono scritte: messe da parte."});
    }
    std::sort(bets.rows.begin(), bets.rows.end(), [](const MyBetRow& a, const MyBetRow& b) {
        return a.draw != b.draw ? a.draw > b.draw : a.line > b.line;
    });
    return bets;
}

NewestDrawWinners WinnersOnNewestDraw(std::string_view journalBytes, const BetSettingsFile& perBet,
                                      const DrawArchive& archive, int drawCount) {
    // Only a bet whose colpi reach the newest draw can win on it: the rest are not priced at all.
    const MyBetsSettings defaults;
    const auto reaches = [drawCount](std::int32_t saved, int colpi) {
        return saved >= 1 && saved < drawCount && (colpi == 0 || drawCount - saved <= colpi);
    };
    std::vector<MyBetRow> candidates;
    bool ownFitted = false;
    JournalLines lines(journalBytes);
    JournalLine line;
    while (lines.Next(line)) {
        if (line.fault != JournalLineFault::None) continue;
        const BetSettings* own = SettingsOfLine(perBet, line);
        const bool hasOwn = own != nullptr && own->own.has_value();
        ownFitted = ownFitted || hasOwn;
        if ((own != nullptr && own->hidden) ||
            !reaches(line.drawIndex, hasOwn ? own->own->colpi : defaults.colpi))
            continue;
        MyBetRow row = RowOfLine(line, archive, drawCount, defaults, own);
        if (!row.lastDrawWin.empty()) candidates.push_back(std::move(row));
    }
    // Settings that fit no line any more count as none.
    NewestDrawWinners winners;
    for (const MyBetRow& row : candidates) {
        if (ownFitted && !row.ownStakes) continue;
        ++winners.count;
        winners.net += row.lastDrawNet;
    }
    return winners;
}

MyBetsShown ShownMyBets(const MyBets& bets, bool onlyWinningOnLast, bool showHidden) {
    MyBetsShown shown;
    shown.onlyWinningOnLast = onlyWinningOnLast;
    shown.betCount = static_cast<int>(bets.rows.size());
    std::map<std::pair<int, int>, Ledger> months;
    for (const MyBetRow& row : bets.rows) {
        shown.hiddenCount += row.hidden ? 1 : 0;
        if (row.hidden && !showHidden) continue;
        if (onlyWinningOnLast && row.lastDrawWin.empty()) continue;
        shown.rows.push_back(&row);
        AddMoney(shown.total, row.money);
        shown.winningOnLast += row.lastDrawWin.empty() ? 0 : 1;
        if (!row.played) continue;
        ++shown.playedCount;
        AddMoney(shown.playedTotal, row.money);
        AddMonths(months, row);
    }
    for (auto month = months.rbegin(); month != months.rend(); ++month)
        shown.playedMonths.push_back({month->first.first, month->first.second, month->second});
    return shown;
}
