#include "reports/my_bets.h"

#include "bets/bet_numbers.h"
#include "bets/journal.h"
#include "play/play_run.h"
#include "play/played_wheels.h"
#include "reports/my_bets_walk.h"
#include "text/progress_text.h"

#include <algorithm>
#include <optional>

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

// The play of one line, with its own stakes and colpi when it has them, kept for the draws after the
// saved one; a problem of the play is the note.
std::string PlayOfLine(const JournalLine& line, const DrawArchive& archive, int drawCount,
                       const MyBetsSettings& settings, const OwnPlay* own, MyBetRow& row,
                       std::optional<WalkedBet>& bet) {
    const BetNumbers read = ReadBetNumbers(line.numbers);
    const std::vector<std::int32_t> numbers(read.numbers.begin(), read.numbers.end());
    const PlayedWheels wheels = ReadPlayedWheels(line.wheels);
    const int numberCount = static_cast<int>(numbers.size());
    // A bet's own stakes are the player's for its numbers: a sort they cannot play is told, not dropped.
    row.stakes = own != nullptr ? own->stakes : StakesOfBet(settings.stakes, numberCount, row.closedSorts);
    std::string note = UnplayableNote(row.stakes, numberCount);
    if (!note.empty()) return note;
    PlayCheck check = MakePlay(numbers, wheels.wheels, row.stakes);
    if (!check.ok()) return check.FirstMessage();
    const int colpi = own != nullptr ? own->colpi : settings.colpi;
    bet = WalkedBet{std::move(check.play), StretchOfColpi(archive, line.drawIndex, drawCount, colpi)};
    return {};
}

// The settings of a journal line when they were made for its bytes as they are.
const BetSettings* SettingsOfLine(const BetSettingsFile& perBet, const JournalLine& line) {
    const BetSettings* settings = perBet.Of(line.number);
    return settings != nullptr && settings->digest == JournalLineDigest(line.text) ? settings : nullptr;
}

// A whole row for one line, with the bet that prices it, or with the note of why not, and what the
// player set for it.
MyBetRow RowOfLine(const JournalLine& line, const DrawArchive& archive, int drawCount,
                   const MyBetsSettings& settings, const BetSettings* own, std::optional<WalkedBet>& bet) {
    MyBetRow row;
    const OwnPlay* play = own != nullptr && own->own ? &*own->own : nullptr;
    row.note = DrawNote(line.drawIndex, drawCount);
    if (row.note.empty()) row.note = PlayOfLine(line, archive, drawCount, settings, play, row, bet);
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

// The months of many bets added up, by year and month: a bet played for decades has a thousand.
class MonthTotals {
public:
    void Add(const MyBetRow& row) {
        for (const MonthMoney& month : row.months) {
            if (m_totals.empty()) m_firstYear = month.year;
            if (month.year < m_firstYear) {
                m_totals.insert(m_totals.begin(), Slot(m_firstYear - month.year), {});
                m_firstYear = month.year;
            }
            const std::size_t slot = Slot(month.year - m_firstYear) + static_cast<std::size_t>(month.month);
            if (slot >= m_totals.size()) m_totals.resize(Slot(month.year - m_firstYear + 1));
            m_totals[slot].money += month.money;
            m_totals[slot].used = true;
        }
    }

    // The newest month first.
    std::vector<MonthMoney> Months() const {
        std::vector<MonthMoney> months;
        for (std::size_t slot = m_totals.size(); slot-- > 0;) {
            if (!m_totals[slot].used) continue;
            months.push_back({m_firstYear + static_cast<int>(slot / kSlotsPerYear),
                              static_cast<int>(slot % kSlotsPerYear), m_totals[slot].money});
        }
        return months;
    }

private:
    static constexpr std::size_t kSlotsPerYear = 13;  // month 0 for the dates that do not read
    static std::size_t Slot(int years) { return static_cast<std::size_t>(years) * kSlotsPerYear; }

    struct Total {
        Ledger money;
        bool used = false;
    };
    std::vector<Total> m_totals;
    int m_firstYear = 0;
};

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
    std::vector<WalkedBet> walked;
    std::vector<std::size_t> rowOfBet;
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
        std::optional<WalkedBet> bet;
        bets.rows.push_back(RowOfLine(line, archive, drawCount, settings, own, bet));
        if (bet) {
            walked.push_back(std::move(*bet));
            rowOfBet.push_back(bets.rows.size() - 1);
        }
    }
    // The bets are priced together, so a stop leaves none priced.
    for (std::size_t k = 0; k < walked.size(); ++k) walked[k].row = &bets.rows[rowOfBet[k]];
    if (work.StopRequested() || !PriceInOneWalk(walked, archive, drawCount, work)) return {};
    for (const MyBetRow& row : bets.rows) {
        AddMoney(bets.total, row.money);
        bets.winningOnLast += row.lastDrawWin.empty() ? 0 : 1;
    }
    for (std::size_t k = 0; k < perBet.bets.size(); ++k) {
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
    std::vector<WalkedBet> walked;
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
        std::optional<WalkedBet> bet;
        MyBetRow row = RowOfLine(line, archive, drawCount, defaults, own, bet);
        // Only the newest draw is asked about: what the earlier colpi paid is told in Le mie giocate.
        if (!bet || bet->stretch.last != drawCount) continue;
        bet->stretch = {bet->stretch.last, bet->stretch.last, 1};
        walked.push_back(std::move(*bet));
        candidates.push_back(std::move(row));
    }
    for (std::size_t k = 0; k < walked.size(); ++k) walked[k].row = &candidates[k];
    PriceInOneWalk(walked, archive, drawCount);
    // Settings that fit no line any more count as none.
    NewestDrawWinners winners;
    for (const MyBetRow& row : candidates) {
        if (row.lastDrawWin.empty() || (ownFitted && !row.ownStakes)) continue;
        ++winners.count;
        winners.net += row.lastDrawNet;
    }
    return winners;
}

MyBetsShown ShownMyBets(const MyBets& bets, bool onlyWinningOnLast, bool showHidden) {
    MyBetsShown shown;
    shown.onlyWinningOnLast = onlyWinningOnLast;
    shown.betCount = static_cast<int>(bets.rows.size());
    MonthTotals months;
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
        months.Add(row);
    }
    shown.playedMonths = months.Months();
    return shown;
}
