#include "bets/win_evaluation.h"

#include "bets/bet_membership.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

// What one winning pair pays (for a one-number bet, what its number pays), by count of bet numbers.
constexpr std::array<double, kBetEntries + 1> kPayoutFactor = {0,    2.07, 46,   15.33, 7.67, 4.6,
                                                               3.07, 2.19, 1.64, 1.28,  1.02};
constexpr std::array<std::string_view, kNumbersPerWheel + 1> kCategoryNames = {
    "NESSUNA VINCITA", "ESTRATTO", "AMBO", "TERNO", "QUATERNA", "CINQUINA"};

// The codes of a wheel list, each followed by a blank, for every choice of wheels among the first
// six and among the other five: a draw's list is two copies whichever wheels had hits, where a
// branch per wheel would go the way of the numbers drawn.
constexpr std::size_t kWheelEntrySize = 3;
constexpr std::size_t kFirstPartWheels = 6;
constexpr std::size_t kPieceText = 24;  // room for six entries, copied whole
static_assert(kFirstPartWheels * kWheelEntrySize <= kPieceText);
struct WheelListPiece {
    std::array<char, kPieceText> text{};
    std::size_t length = 0;
};
template <std::size_t From, std::size_t Count>
constexpr auto WheelListPieces() {
    std::array<WheelListPiece, std::size_t{1} << Count> pieces{};
    for (std::size_t chosen = 0; chosen < pieces.size(); ++chosen) {
        WheelListPiece& piece = pieces[chosen];
        for (std::size_t k = 0; k < Count; ++k) {
            if (((chosen >> k) & 1U) == 0) continue;
            piece.text[piece.length++] = kWheelCodes[From + k][0];
            piece.text[piece.length++] = kWheelCodes[From + k][1];
            piece.text[piece.length++] = ' ';
        }
    }
    return pieces;
}
constexpr auto kFirstPieces = WheelListPieces<0, kFirstPartWheels>();
constexpr auto kLastPieces = WheelListPieces<kFirstPartWheels, kWheelCount - kFirstPartWheels>();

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
    const BetMembership::DrawHits hits = membership.HitsOfDraw(draw.numbers, Chosen ? wheels : kAllWheels);
    const unsigned withHits = hits.withHits;
    const int best = hits.best;
    const WheelListPiece& first = kFirstPieces[withHits & ((1U << kFirstPartWheels) - 1)];
    const WheelListPiece& last = kLastPieces[withHits >> kFirstPartWheels];
    // The whole of both pieces goes into the list itself and the list is cut back to its length: a
    // copy of one size every time, where one of the list's own length would branch inside the copy
    // on every draw. Nothing is read back from the copies, which would wait for them to land.
    const std::size_t start = wheelList.size();
    wheelList.resize(start + 2 * kPieceText);
    char* const names = wheelList.data() + start;
    std::memcpy(names, first.text.data(), kPieceText);
    std::memcpy(names + first.length, last.text.data(), kPieceText);
    wheelList.resize(start + first.length + last.length);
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
