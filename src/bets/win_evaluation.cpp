#include "bets/win_evaluation.h"

#include "bets/bet_membership.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// What one winning pair pays (for a one-number bet, what its number pays), by count of bet numbers.
constexpr std::array<double, kBetEntries + 1> kPayoutFactor = {0,    2.07, 46,   15.33, 7.67, 4.6,
                                                               3.07, 2.19, 1.64, 1.28,  1.02};
constexpr std::array<std::string_view, kNumbersPerWheel + 1> kCategoryNames = {
    "NESSUNA VINCITA", "ESTRATTO", "AMBO", "TERNO", "QUATERNA", "CINQUINA"};

// Each wheel of a wheel list: its code and a blank, padded to four bytes so that one store puts it
// in place (the next entry overwrites the padding).
constexpr std::size_t kWheelEntrySize = 3;
constexpr std::size_t kWheelEntryStore = 4;
constexpr auto kWheelEntries = [] {
    std::array<std::array<char, kWheelEntryStore>, kWheelCount> entries{};
    for (std::size_t wheel = 0; wheel < entries.size(); ++wheel) {
        entries[wheel] = {kWheelCodes[wheel][0], kWheelCodes[wheel][1], ' ', ' '};
    }
    return entries;
}();

constexpr int kSingleHit = 1;
constexpr int kPairHit = 2;

int CountBetNumbers(const BetEntries& bet) {
    return static_cast<int>(
        std::count_if(bet.begin(), bet.end(), [](std::int32_t entry) { return entry >= 1; }));
}

// Every wheel counts unless `Chosen` says that only those of `wheels` do: the evaluation of
// "Vincite" takes them all and pays nothing for the choice.
template <bool Chosen>
int HitsOfDraw(const DrawRecord& draw, const BetMembership& membership, WheelSet wheels,
               std::string& wheelList) {
    // The codes are gathered without a branch per wheel, whose outcome no predictor could guess.
    std::array<char, kWheelCount * kWheelEntrySize + kWheelEntryStore - kWheelEntrySize> names;
    std::size_t length = 0;
    int best = 0;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        int hits = membership.HitsOnWheel(draw.numbers[wheel]);
        if constexpr (Chosen) hits *= static_cast<int>((wheels >> wheel) & 1U);
        std::copy_n(kWheelEntries[wheel].begin(), kWheelEntryStore,
                    names.begin() + static_cast<std::ptrdiff_t>(length));
        length += hits > 0 ? kWheelEntrySize : 0;
        best = std::max(best, hits);
    }
    wheelList.append(names.data(), length);
    return best;
}

bool WinsDraw(int numbersInBet, int best) {
    return (numbersInBet == 1 && best == kSingleHit) || (numbersInBet >= 2 && best >= kPairHit);
}

// What one draw adds to the balance. A wheel with three or more hits holds best * (best - 1) / 2
// winning pairs, each paid the factor of one pair; the draw still wins only once, however many wheels
// reach the count.
double DrawScore(int numbersInBet, int best, double factor) {
    if (!WinsDraw(numbersInBet, best)) return -kStake;
    if (numbersInBet == 1) return factor - kStake;
    const int pairs = best * (best - 1) / 2;
    return pairs * factor - kStake;
}

void AppendLine(std::string& report, double balance, int best, std::int64_t distance,
                std::string_view wheelList) {
    report += BalanceText(balance);
    report += " - ";
    report += CategoryName(best);
    report += " dopo ";
    report += std::to_string(distance);
    report += " estrazioni.. ";
    report += wheelList;
    report += "\r\n";
}

}  // namespace

std::string_view DrawOutcome::Date() const {
    return {date.data(), static_cast<std::size_t>(std::find(date.begin(), date.end(), '\0') - date.begin())};
}

std::string_view CategoryName(int best) {
    return kCategoryNames[static_cast<std::size_t>(std::clamp(best, 0, kNumbersPerWheel))];
}

// Two decimals and always a full stop, whatever the locale says.
std::string BalanceText(double balance) {
    // Room for any double in fixed notation: up to 309 integer digits, sign, point and two decimals.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 16> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), balance, std::chars_format::fixed, 2);
    return std::string(text.data(), result.ptr);
}

std::int64_t BalanceCents(double balance) {
    // Beyond this the cents would not fit in 64 bits.
    constexpr double kLargest = 9.0e16;
    if (std::isnan(balance)) return 0;
    if (balance >= kLargest) return std::numeric_limits<std::int64_t>::max();
    if (balance <= -kLargest) return std::numeric_limits<std::int64_t>::min();
    std::int64_t cents = 0;
    const std::string text = BalanceText(balance);
    for (const char c : text) {
        if (c >= '0' && c <= '9') cents = cents * 10 + (c - '0');
    }
    return text.front() == '-' ? -cents : cents;
}

int CountWheelHits(const DrawArchive& archive, int drawIndex, const BetMembership& bet,
                   std::string& wheelList, WheelSet wheels) {
    if (!archive.HasSlot(drawIndex)) return 0;
    const DrawRecord& draw = archive[drawIndex];
    if (wheels == kAllWheels) return HitsOfDraw<false>(draw, bet, wheels, wheelList);
    return HitsOfDraw<true>(draw, bet, wheels, wheelList);
}

BetEvaluation EvaluateDraws(const DrawArchive& archive, int currentDraw, int drawCount, const BetEntries& bet,
                            WheelSet wheels) {
    BetEvaluation evaluation;
    evaluation.currentDraw = currentDraw;
    evaluation.numbersInBet = CountBetNumbers(bet);
    const double factor = kPayoutFactor[static_cast<std::size_t>(evaluation.numbersInBet)];

    // Draws that have no slot are not examined at all; the walk never reads past the archive.
    const std::int64_t first = std::max<std::int64_t>(std::int64_t{currentDraw} + 1, 0);
    const std::int64_t last = std::min<std::int64_t>(drawCount, archive.SlotCount() - 1);
    if (last >= first) evaluation.draws.reserve(static_cast<std::size_t>(last - first + 1));

    const BetMembership membership(bet);
    double balance = 0.0;
    for (std::int64_t index = first; index <= last; ++index) {
        const DrawRecord& record = archive[static_cast<int>(index)];
        DrawOutcome& outcome = evaluation.draws.emplace_back();
        outcome.index = static_cast<std::int32_t>(index);
        outcome.date = record.date;
        outcome.wheelListStart = static_cast<std::uint32_t>(evaluation.wheelLists.size());
        outcome.best = CountWheelHits(archive, outcome.index, membership, evaluation.wheelLists, wheels);
        outcome.wheelListSize =
            static_cast<std::uint32_t>(evaluation.wheelLists.size()) - outcome.wheelListStart;
        outcome.wins = WinsDraw(evaluation.numbersInBet, outcome.best);
        outcome.score = DrawScore(evaluation.numbersInBet, outcome.best, factor);
        balance += outcome.score;
        outcome.balance = balance;
    }
    return evaluation;
}

std::string ReportOf(const BetEvaluation& evaluation) {
    std::string report;
    for (const DrawOutcome& draw : evaluation.draws) {
        if (draw.best < 1) continue;
        AppendLine(report, draw.balance, draw.best, evaluation.DistanceOf(draw), evaluation.WheelList(draw));
    }
    return report;
}

std::string EvaluateBet(const DrawArchive& archive, int currentDraw, int drawCount, const BetEntries& bet) {
    return ReportOf(EvaluateDraws(archive, currentDraw, drawCount, bet));
}
