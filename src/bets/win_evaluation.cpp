#include "bets/win_evaluation.h"

#include "bets/bet_membership.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// What one winning pair pays (for a one-number bet, what its number pays), by count of bet numbers.
constexpr std::array<double, kBetEntries + 1> kPayoutFactor = {0,    2.07, 46,   15.33, 7.67, 4.6,
                                                               3.07, 2.19, 1.64, 1.28,  1.02};
constexpr double kStake = 2.0;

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

int HitsOfDraw(const DrawRecord& draw, const BetMembership& membership, std::string& wheelList) {
    // The codes are gathered without a branch per wheel, whose outcome no predictor could guess.
    std::array<char, kWheelCount * kWheelEntrySize + kWheelEntryStore - kWheelEntrySize> names;
    std::size_t length = 0;
    int best = 0;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        const int hits = membership.HitsOnWheel(draw.numbers[wheel]);
        std::copy_n(kWheelEntries[wheel].begin(), kWheelEntryStore,
                    names.begin() + static_cast<std::ptrdiff_t>(length));
        length += hits > 0 ? kWheelEntrySize : 0;
        best = std::max(best, hits);
    }
    wheelList.append(names.data(), length);
    return best;
}

// What one draw adds to the balance. A wheel with three or more hits holds best * (best - 1) / 2
// winning pairs, each paid the factor of one pair; the draw still wins only once, however many wheels
// reach the count.
double DrawScore(int numbersInBet, int best, double factor) {
    if (numbersInBet == 1 && best == kSingleHit) return factor - kStake;
    if (numbersInBet >= 2 && best >= kPairHit) {
        const int pairs = best * (best - 1) / 2;
        return pairs * factor - kStake;
    }
    return -kStake;
}

// The balance with two decimals and always a full stop, whatever the locale says.
void AppendBalance(std::string& report, double balance) {
    // Room for any double in fixed notation: up to 309 integer digits, sign, point and two decimals.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 16> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), balance, std::chars_format::fixed, 2);
    report.append(text.data(), result.ptr);
}

void AppendLine(std::string& report, double balance, int best, std::int64_t distance,
                std::string_view wheelList) {
    AppendBalance(report, balance);
    report += " - ";
    report += kCategoryNames[static_cast<std::size_t>(std::min(best, kNumbersPerWheel))];
    report += " dopo ";
    report += std::to_string(distance);
    report += " estrazioni.. ";
    report += wheelList;
    report += "\r\n";
}

// Callers ask draw after draw about the same bet, and building its table costs more than examining
// a draw, so the table of the last bet asked about is kept.
const BetMembership& MembershipOf(const BetEntries& bet) {
    thread_local BetEntries lastBet{};
    thread_local BetMembership lastMembership(lastBet);
    if (bet != lastBet) {
        lastBet = bet;
        lastMembership = BetMembership(bet);
    }
    return lastMembership;
}

}  // namespace

int CountWheelHits(const DrawArchive& archive, int drawIndex, const BetEntries& bet, std::string& wheelList) {
    if (!archive.HasSlot(drawIndex)) return 0;
    return HitsOfDraw(archive[drawIndex], MembershipOf(bet), wheelList);
}

std::string EvaluateBet(const DrawArchive& archive, int currentDraw, int drawCount, const BetEntries& bet) {
    const BetMembership membership(bet);
    const int numbersInBet = CountBetNumbers(bet);
    const double factor = kPayoutFactor[static_cast<std::size_t>(numbersInBet)];

    // Draws that have no slot are not examined at all; the walk never reads past the archive.
    const std::int64_t first = std::max<std::int64_t>(std::int64_t{currentDraw} + 1, 0);
    const std::int64_t last = std::min<std::int64_t>(drawCount, archive.SlotCount() - 1);

    std::string report;
    std::string wheelList;
    double balance = 0.0;
    for (std::int64_t index = first; index <= last; ++index) {
        wheelList.clear();
        const int best = HitsOfDraw(archive[static_cast<int>(index)], membership, wheelList);
        balance += DrawScore(numbersInBet, best, factor);
        if (best >= 1) AppendLine(report, balance, best, index - currentDraw, wheelList);
    }
    return report;
}
