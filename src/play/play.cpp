#include "play/play.h"

#include "play/played_wheels.h"
#include "play/stake_text.h"
#include "stats/wheel_draws.h"
#include "text/italian_format.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace {

constexpr std::int32_t kLowestNumber = 1;
constexpr std::int32_t kHighestNumber = 90;
constexpr std::string_view kTimesSign = "\xC3\x97";

constexpr std::string_view kNoNumbers = "La giocata non ha numeri: sceglierne da 1 a 10.";
constexpr std::string_view kBadNumbers = "I numeri della giocata devono essere diversi, da 1 a 90.";

std::string TooManyNumbers(int count) {
    return "La giocata ha " + std::to_string(count) + " numeri: se ne giocano al massimo 10.";
}

std::string SortNeedsNumbers(int sort) {
    return "Per la sorte " + std::string(kSortNames[static_cast<std::size_t>(sort - 1)]) +
           " servono almeno " + std::to_string(sort) + " numeri.";
}

std::string CostOutOfRange(Cents cost) {
    return "Il costo di un colpo deve essere da " + ItalianMoney(kLeastCost) + " a " +
           ItalianMoney(kMostCost) + " \xE2\x82\xAC: ora \xC3\xA8 " + ItalianMoney(cost) + " \xE2\x82\xAC.";
}

std::string OverCap(Cents largest) {
    return "Giocata rifiutata: la vincita lorda pi\xC3\xB9 alta possibile in un colpo, " +
           ItalianMoney(largest) + " \xE2\x82\xAC, supera il limite di " + ItalianMoney(kWinCap) +
           " \xE2\x82\xAC.";
}

bool NumbersAreValid(std::span<const std::int32_t> numbers) {
    std::vector<std::int32_t> sorted(numbers.begin(), numbers.end());
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() &&
           std::all_of(sorted.begin(), sorted.end(),
                       [](std::int32_t n) { return n >= kLowestNumber && n <= kHighestNumber; });
}

void CheckNumbers(PlayCheck& check, std::span<const std::int32_t> numbers) {
    const int count = static_cast<int>(numbers.size());
    if (count == 0) {
        check.problems.push_back({PlayField::Numbers, 0, std::string(kNoNumbers)});
    } else if (count > kMostPlayNumbers) {
        check.problems.push_back({PlayField::Numbers, 0, TooManyNumbers(count)});
    } else if (!NumbersAreValid(numbers)) {
        check.problems.push_back({PlayField::Numbers, 0, std::string(kBadNumbers)});
    } else {
        check.play.numbers.assign(numbers.begin(), numbers.end());
        std::sort(check.play.numbers.begin(), check.play.numbers.end());
    }
}

// Each stake on its own; a stake on a sort the numbers cannot make is only judged once they are known.
bool CheckStakes(PlayCheck& check, const SortStakes& stakes, bool numbersKnown) {
    bool ok = true;
    for (int sort = 1; sort <= kSortCount; ++sort) {
        const Cents stake = stakes[static_cast<std::size_t>(sort - 1)];
        std::string message = StakeProblem(stake);
        if (message.empty() && stake > 0 && numbersKnown && check.play.NumberCount() < sort)
            message = SortNeedsNumbers(sort);
        if (message.empty()) continue;
        check.problems.push_back({PlayField::Stake, sort, std::move(message)});
        ok = false;
    }
    return ok;
}

}  // namespace

Cents Play::LargestWin() const {
    return divisor * *std::max_element(wheelWinByHits.begin(), wheelWinByHits.end());
}

PlayCheck MakePlay(std::span<const std::int32_t> numbers, WheelSet wheels, const SortStakes& stakes) {
    PlayCheck check;
    CheckNumbers(check, numbers);
    const bool numbersKnown = check.problems.empty();
    if ((wheels & kAllWheels) == 0) {
        check.problems.push_back({PlayField::Wheels, 0, std::string(kNoWheelMessage)});
    }
    if (!CheckStakes(check, stakes, numbersKnown)) return check;

    Play& play = check.play;
    play.stakes = stakes;
    play.cost = std::accumulate(stakes.begin(), stakes.end(), Cents{0});
    if (play.cost < kLeastCost || play.cost > kMostCost) {
        check.problems.push_back({PlayField::Cost, 0, CostOutOfRange(play.cost)});
    }
    if (!check.problems.empty()) return check;

    play.wheels = WheelSet(wheels & kAllWheels);
    play.divisor = std::popcount(play.wheels);
    // More hits than numbers cannot happen, and must not count towards the largest win.
    for (int hits = 0; hits <= std::min(play.NumberCount(), kNumbersPerWheel); ++hits) {
        Cents win = 0;
        for (int sort = 1; sort <= kSortCount; ++sort) {
            win += SortWinOnWheel(sort, stakes[static_cast<std::size_t>(sort - 1)], play.NumberCount(), hits,
                                  play.divisor);
        }
        play.wheelWinByHits[static_cast<std::size_t>(hits)] = win;
    }
    if (play.LargestWin() > kWinCap)
        check.problems.push_back({PlayField::Cap, 0, OverCap(play.LargestWin())});

    BetEntries entries{};
    std::copy(play.numbers.begin(), play.numbers.end(), entries.begin());
    play.membership = BetMembership(entries);
    return check;
}

DrawPrice PriceDraw(const Play& play, const DrawRecord& draw) {
    DrawPrice price;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        if (((play.wheels >> wheel) & 1U) == 0) continue;
        const auto& drawn = draw.numbers[wheel];
        // A wheel the history lacks has no hits, as no number of a play is 0. No branch depends on
        // the hits: which way it would go changes from wheel to wheel past any guessing.
        price.lacksPlayedWheel = price.lacksPlayedWheel || !WheelHasNumbers(drawn);
        const int hits = play.membership.HitsOnWheel(drawn);
        price.hits[wheel] = static_cast<std::uint8_t>(hits);
        price.gross += play.wheelWinByHits[static_cast<std::size_t>(hits)];
    }
    price.tax = Withholding(price.gross);
    price.net = price.gross - price.tax;
    return price;
}

std::string WhatWonText(const Play& play, const DrawPrice& price) {
    std::string text;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        std::string wheelText;
        for (int sort = 1; sort <= kSortCount; ++sort) {
            const std::int64_t ways = Combinations(price.hits[wheel], sort);
            if (ways == 0 || play.stakes[static_cast<std::size_t>(sort - 1)] == 0) continue;
            wheelText += wheelText.empty() ? "" : ", ";
            wheelText += kSortNames[static_cast<std::size_t>(sort - 1)];
            if (ways > 1) wheelText += " " + std::string(kTimesSign) + std::to_string(ways);
        }
        if (wheelText.empty()) continue;
        text += text.empty() ? "" : "; ";
        text += std::string(kWheelCodes[wheel]) + " " + wheelText;
    }
    return text;
}
