#include "reports/my_bets_walk.h"

#include "archive/draw_date.h"
#include "text/progress_text.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// A few microseconds of draws between two looks at the work's stop and progress.
constexpr std::int32_t kDrawsBetweenWorkChecks = 256;

// How many numbers of a play came out on each wheel, wheel w in bits 4w to 4w + 3: added up over the
// play's numbers from what each drawn number makes. Five numbers are drawn on a wheel, so no count
// carries into the next wheel's.
using WheelCounts = std::uint64_t;
constexpr int kCountBits = 4;
static_assert(kWheelCount * kCountBits <= 64);
constexpr WheelCounts kHighBitOfEachCount = [] {
    WheelCounts bits = 0;
    for (int wheel = 0; wheel < kWheelCount; ++wheel) bits |= WheelCounts{8} << (kCountBits * wheel);
    return bits;
}();

WheelCounts CountsOf(WheelSet wheels, WheelCounts each) {
    WheelCounts counts = 0;
    for (int wheel = 0; wheel < kWheelCount; ++wheel)
        if ((wheels >> wheel) & 1U) counts |= each << (kCountBits * wheel);
    return counts;
}

// The fewest of its numbers a play needs on one wheel for a draw to pay it anything: a play that pays
// on its sorts' hits alone needs its cheapest paying count, an estratto determinato or an ambetto one
// number. Past five, nothing ever pays.
int LeastPayingHits(const Play& play) {
    if (!PaysOnHitsAlone(play)) return 1;
    for (int hits = 1; hits <= kNumbersPerWheel; ++hits)
        if (play.wheelWinByHits[static_cast<std::size_t>(hits)] > 0) return hits;
    return kNumbersPerWheel + 1;
}

// A draw that paid a play: what the months and the totals need of it. The newest draw keeps its whole
// price beside, for the text of what won.
struct PaidDraw {
    std::int32_t index = 0;
    Cents gross = 0;
    Cents tax = 0;
};

// A play as the walk asks about it: its numbers at hand, and what a draw must show before it is priced.
struct WalkedPlay {
    const Play* play = nullptr;
    std::array<std::int32_t, kMostPlayNumbers> numbers{};
    int numberCount = 0;
    WheelCounts played = 0;  // 0xF on each played wheel
    // Added to the played wheels' counts, it sets a count's high bit from the least paying one on.
    WheelCounts threshold = 0;
    bool canPay = false;
    std::vector<PaidDraw> paid;  // in draw order
    DrawPrice newest;            // when the last of `paid` is the newest draw
};

// Draws from `first` to `last` of one play: its bets' stretches run together.
struct Stretch {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::size_t play = 0;
};

// The draws of one month, from `first` until the next month's first.
struct MonthOfDraws {
    std::int32_t first = 0;
    int year = 0;
    int month = 0;
};

// "05/2019" of "30/05/2019", "2019/05" of "2019/05/30"; a date of neither form whole.
std::string_view MonthPart(std::string_view date) {
    constexpr std::size_t kDateLength = 10;
    if (date.size() == kDateLength && date[2] == '/') return date.substr(3);
    if (date.size() == kDateLength && date[4] == '/') return date.substr(0, 7);
    return date;
}

// The months of the draws walked: a month is read once, then each draw's month only compared. A date
// that does not read is month 0 of its draw's year.
class MonthsOfWalk {
public:
    void Add(const DrawRecord& draw, std::int32_t index) {
        const std::string_view month = MonthPart(draw.Date());
        if (!months.empty() && month == m_text) return;
        m_text = month;
        const std::optional<CalendarDate> date = ReadDrawDate(draw.Date());
        const int year = date ? date->year : draw.year;
        const int number = date ? date->month : 0;
        if (months.empty() || months.back().year != year || months.back().month != number)
            months.push_back({index, year, number});
    }

    std::vector<MonthOfDraws> months;

private:
    std::string_view m_text;  // the date less its day, of the archive's own record
};

// The distinct plays of the bets, each bet's play named by its place among them.
std::vector<WalkedPlay> DistinctPlays(const std::vector<WalkedBet>& bets,
                                      std::vector<std::size_t>& playOfBet) {
    std::vector<WalkedPlay> plays;
    std::map<std::tuple<std::vector<std::int32_t>, WheelSet, SortStakes>, std::size_t> known;
    for (const WalkedBet& bet : bets) {
        const Play& play = bet.play;
        const auto [found, added] = known.try_emplace({play.numbers, play.wheels, play.stakes}, plays.size());
        playOfBet.push_back(found->second);
        if (!added) continue;
        WalkedPlay& walked = plays.emplace_back();
        walked.play = &play;
        walked.numberCount = std::min(play.NumberCount(), kMostPlayNumbers);
        std::copy_n(play.numbers.begin(), walked.numberCount, walked.numbers.begin());
        const int least = LeastPayingHits(play);
        walked.canPay = least <= kNumbersPerWheel;
        walked.played = CountsOf(play.wheels, 0xF);
        walked.threshold = walked.canPay ? CountsOf(play.wheels, WheelCounts(8 - least)) : 0;
    }
    return plays;
}

// The stretches of each play with its bets' overlapping ones run together, the earliest first.
std::vector<Stretch> StretchesOf(const std::vector<WalkedBet>& bets,
                                 const std::vector<std::size_t>& playOfBet) {
    std::vector<Stretch> each;
    for (std::size_t k = 0; k < bets.size(); ++k) {
        if (bets[k].stretch.colpi > 0)
            each.push_back({bets[k].stretch.first, bets[k].stretch.last, playOfBet[k]});
    }
    std::sort(each.begin(), each.end(), [](const Stretch& a, const Stretch& b) {
        return std::tie(a.play, a.first) < std::tie(b.play, b.first);
    });
    std::vector<Stretch> joined;
    for (const Stretch& stretch : each) {
        if (!joined.empty() && joined.back().play == stretch.play && stretch.first <= joined.back().last + 1)
            joined.back().last = std::max(joined.back().last, stretch.last);
        else
            joined.push_back(stretch);
    }
    std::stable_sort(joined.begin(), joined.end(),
                     [](const Stretch& a, const Stretch& b) { return a.first < b.first; });
    return joined;
}

// One draw for every play under way: a play is priced only when enough of its numbers came out on a
// played wheel for the draw to pay it anything.
void PriceDrawForPlays(const DrawRecord& draw, std::int32_t index, std::int32_t newestDraw,
                       const std::vector<Stretch>& running, std::vector<WalkedPlay>& plays) {
    // What each drawn number makes, one entry past 90 for anything a damaged history holds.
    std::array<WheelCounts, kHighestNumber + 2> counts{};
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        for (const std::int32_t drawn : draw.numbers[wheel]) {
            counts[std::min(static_cast<std::uint32_t>(drawn), std::uint32_t{kHighestNumber + 1})] +=
                WheelCounts{1} << (kCountBits * wheel);
        }
    }
    for (const Stretch& stretch : running) {
        WalkedPlay& walked = plays[stretch.play];
        if (!walked.canPay) continue;
        WheelCounts hits = 0;
        for (int k = 0; k < walked.numberCount; ++k)
            hits += counts[static_cast<std::size_t>(walked.numbers[k])];
        if ((((hits & walked.played) + walked.threshold) & kHighBitOfEachCount) == 0) continue;
        const DrawPrice price = PriceDraw(*walked.play, draw);
        if (price.gross == 0) continue;
        walked.paid.push_back({index, price.gross, price.tax});
        if (index == newestDraw) walked.newest = price;
    }
}

// Every play over its stretches, in one walk from the first draw any of them plays.
bool WalkTheDraws(const DrawArchive& archive, int drawCount, const std::vector<Stretch>& stretches,
                  std::vector<WalkedPlay>& plays, MonthsOfWalk& months, const LongWork& work) {
    if (stretches.empty()) return true;
    const std::int32_t first = stretches.front().first;
    std::int32_t last = first;
    for (const Stretch& stretch : stretches) last = std::max(last, stretch.last);
    const std::int64_t total = std::int64_t{last} - first + 1;
    std::vector<Stretch> running;
    std::size_t next = 0;
    for (std::int32_t index = first; index <= last; ++index) {
        if ((index - first) % kDrawsBetweenWorkChecks == 0) {
            if (work.ReportDue())
                work.Report(index - first, total,
                            ProgressText("Le mie giocate", index - first, total, "estrazioni"));
            if (work.StopRequested()) return false;
        }
        while (next < stretches.size() && stretches[next].first == index)
            running.push_back(stretches[next++]);
        const DrawRecord& draw = archive[index];
        months.Add(draw, index);
        if (running.empty()) continue;
        PriceDrawForPlays(draw, index, drawCount, running, plays);
        std::erase_if(running, [index](const Stretch& stretch) { return stretch.last == index; });
    }
    return true;
}

// `colpi` colpi up to draw `to`, from the next paid draw on: those that paid one by one, the rest all
// at once, as a year of them would be a year of additions.
void AddColpi(Ledger& money, std::vector<PaidDraw>::const_iterator& paid,
              std::vector<PaidDraw>::const_iterator paidEnd, std::int32_t to, int colpi, Cents cost) {
    for (; paid != paidEnd && paid->index <= to; ++paid, --colpi)
        money.AddColpo(cost, paid->gross, paid->tax);
    money.AddColpo(cost * colpi, 0, 0);
}

// A bet's row from its play's paid draws within its stretch, month by month.
void FillRow(const WalkedBet& bet, const WalkedPlay& walked, const std::vector<MonthOfDraws>& months,
             int drawCount, MyBetRow& row) {
    const ColpiStretch& stretch = bet.stretch;
    row.money = {};
    row.money.colpi = stretch.colpi;
    row.pending = stretch.colpi == 0;
    row.months.clear();
    if (stretch.colpi == 0) return;
    const Cents cost = bet.play.cost;
    const auto byIndex = [](const PaidDraw& paid, std::int32_t index) { return paid.index < index; };
    auto paid = std::lower_bound(walked.paid.begin(), walked.paid.end(), stretch.first, byIndex);
    const auto paidEnd = std::lower_bound(paid, walked.paid.end(), stretch.last + 1, byIndex);
    if (paid != paidEnd) {
        row.firstWinColpo = paid->index - stretch.first + 1;
        row.firstWinDraw = paid->index;
        const PaidDraw& latest = *(paidEnd - 1);
        if (latest.index == drawCount) {
            row.lastDrawWin = WhatWonText(bet.play, walked.newest);
            row.lastDrawNet = walked.newest.net;
        }
    }
    // The months are totalled for the bets really played only.
    if (!row.played) {
        AddColpi(row.money, paid, paidEnd, stretch.last, stretch.colpi, cost);
        return;
    }
    const auto monthAfter = [&months](std::int32_t index) {
        return std::upper_bound(
            months.begin(), months.end(), index,
            [](std::int32_t draw, const MonthOfDraws& month) { return draw < month.first; });
    };
    // The walk began on a month's first draw, so a month holds the stretch's first.
    auto month = monthAfter(stretch.first) - 1;
    const auto monthsEnd = monthAfter(stretch.last);
    row.months.reserve(static_cast<std::size_t>(monthsEnd - month));
    for (; month != monthsEnd; ++month) {
        const std::int32_t from = std::max(month->first, stretch.first);
        const std::int32_t to = month + 1 == monthsEnd ? stretch.last : (month + 1)->first - 1;
        MonthMoney& money = row.months.emplace_back(MonthMoney{month->year, month->month, {}});
        AddColpi(money.money, paid, paidEnd, to, to - from + 1, cost);
        static_cast<Ledger&>(row.money) += money.money;
    }
}

}  // namespace

bool PriceInOneWalk(std::vector<WalkedBet>& bets, const DrawArchive& archive, int drawCount,
                    const LongWork& work) {
    std::vector<std::size_t> playOfBet;
    std::vector<WalkedPlay> plays = DistinctPlays(bets, playOfBet);
    MonthsOfWalk months;
    if (!WalkTheDraws(archive, drawCount, StretchesOf(bets, playOfBet), plays, months, work)) return false;
    for (std::size_t k = 0; k < bets.size(); ++k)
        FillRow(bets[k], plays[playOfBet[k]], months.months, drawCount, *bets[k].row);
    return true;
}
