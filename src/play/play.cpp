#include "play/play.h"

#include "play/ambetto_pairs.h"
#include "play/draw_gross.h"
#include "play/played_wheels.h"
#include "play/stake_text.h"
#include "stats/wheel_draws.h"
#include "text/italian_format.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>

namespace {

constexpr std::string_view kTimesSign = "\xC3\x97";

constexpr std::string_view kNoNumbers = "La giocata non ha numeri: sceglierne da 1 a 10.";
constexpr std::string_view kBadNumbers = "I numeri della giocata devono essere diversi, da 1 a 90.";

std::string TooManyNumbers(int count) {
    return "La giocata ha " + std::to_string(count) + " numeri: se ne giocano al massimo 10.";
}

std::string SortNeedsNumbers(const StakeSort& sort) {
    return "Per la sorte " + std::string(sort.name) + " servono almeno " + std::to_string(sort.leastNumbers) +
           " numeri.";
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
    for (std::size_t k = 0; k < kStakeSorts.size(); ++k) {
        std::string message = StakeProblem(stakes[k]);
        if (message.empty() && stakes[k] > 0 && numbersKnown &&
            check.play.NumberCount() < kStakeSorts[k].leastNumbers)
            message = SortNeedsNumbers(kStakeSorts[k]);
        if (message.empty()) continue;
        check.problems.push_back({PlayField::Stake, static_cast<int>(k) + 1, std::move(message)});
        ok = false;
    }
    return ok;
}

// What one played wheel wins by the count of the numbers drawn there, for each sort and position.
void PrepareWins(Play& play) {
    const int count = play.NumberCount();
    // More hits than numbers cannot happen, and must not count towards the largest win.
    for (int hits = 0; hits <= std::min(count, kNumbersPerWheel); ++hits) {
        Cents win = 0;
        for (int sort = 1; sort <= kSortCount; ++sort) {
            win += SortWinOnWheel(sort, play.stakes[static_cast<std::size_t>(sort - 1)], count, hits,
                                  play.divisor);
        }
        play.wheelWinByHits[static_cast<std::size_t>(hits)] = win;
    }
    for (std::size_t place = 0; place < kPositionCount; ++place) {
        play.determinatoWin[place] =
            DeterminatoWinOnWheel(play.stakes[kDeterminatoStake + place], count, play.divisor);
    }

    const AmbettoPairs pairs = AmbettoPairsOf(play.numbers);
    play.ambettoPairs = pairs.count;
    for (int drawn = 0; drawn <= kMostPairsOnWheel; ++drawn) {
        play.ambettoWinByPairs[static_cast<std::size_t>(drawn)] =
            AmbettoWinOnWheel(play.stakes[kAmbettoStake], pairs.count, drawn, play.divisor);
    }
    for (std::size_t number = 0; number < pairs.partners.size(); ++number) {
        for (std::size_t i = 0; i < play.numbers.size(); ++i)
            play.partnersOf[number] |= std::uint64_t{(pairs.partners[number] >> i) & 1U} << (4 * i);
    }
    for (std::size_t i = 0; i < play.numbers.size(); ++i) {
        const auto number = static_cast<std::size_t>(play.numbers[i]);
        play.playedOf[number] = std::uint64_t{0xF} << (4 * i);
        for (std::size_t place = 0; place < kPositionCount; ++place)
            play.determinatoOf[place][number] =
                play.determinatoWin[place] | Cents{1} << (Play::kPositionBit + place);
    }

    // With h of the numbers drawn on a wheel, they take the h best-paid positions at most and leave
    // 5 - h places to the neighbours that make the most pairs with them.
    std::array<Cents, kPositionCount> bestFirst = play.determinatoWin;
    std::sort(bestFirst.begin(), bestFirst.end(), std::greater<>());
    Cents positions = 0;
    for (int hits = 0; hits <= std::min(count, kNumbersPerWheel); ++hits) {
        if (hits > 0) positions += bestFirst[static_cast<std::size_t>(hits - 1)];
        const Cents win = play.wheelWinByHits[static_cast<std::size_t>(hits)] + positions +
                          play.ambettoWinByPairs[static_cast<std::size_t>(pairs.MostDrawn(hits))];
        play.largestWheelWin = std::max(play.largestWheelWin, win);
    }
}

}  // namespace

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
    PrepareWins(play);
    if (play.LargestWin() > kWinCap)
        check.problems.push_back({PlayField::Cap, 0, OverCap(play.LargestWin())});
    return check;
}

namespace {

// Prices the played wheels, each drawn number looked up at the place `PlaceOf` gives it.
template <class PlaceOf>
void PriceWheels(const Play& play, const DrawRecord& draw, DrawPrice& price, PlaceOf placeOf) {
    // Kept in locals: the compiler cannot tell that writing into the price leaves the play alone.
    Cents gross = 0;
    bool lacking = false;
    const auto priceWheel = [&](std::size_t wheel) {
        const auto& drawn = draw.numbers[wheel];
        // A wheel the history lacks has no hits, as no number of a play is 0. No branch depends on
        // the numbers drawn: which way it would go changes from wheel to wheel past any guessing.
        lacking |= (drawn[0] | drawn[1] | drawn[2] | drawn[3] | drawn[4]) == 0;
        // The played numbers drawn as full nibbles; beside them, for each played number, how many of
        // the drawn numbers make an ambetto pair with it. A number repeated on one wheel, which only a
        // damaged history has, counts its pairs each time, never past the nibble.
        std::uint64_t played = 0;
        std::uint64_t partners = 0;
        Cents determinato = 0;
        for (std::size_t place = 0; place < kNumbersPerWheel; ++place) {
            const std::size_t number = placeOf(drawn[place]);
            played |= play.playedOf[number];
            partners += play.partnersOf[number];
            determinato += play.determinatoOf[place][number];
        }
        const int hits = SumOfNibbles(played & kLowBitOfEachNibble);
        const int pairs = SumOfNibbles(partners & played);
        price.hits[wheel] = static_cast<std::uint8_t>(hits);
        price.positions[wheel] = static_cast<std::uint8_t>(determinato >> Play::kPositionBit);
        price.pairs[wheel] = static_cast<std::uint8_t>(pairs);
        gross += (determinato & ((Cents{1} << Play::kPositionBit) - 1)) +
                 play.wheelWinByHits[static_cast<std::size_t>(hits)] +
                 play.ambettoWinByPairs[static_cast<std::size_t>(pairs)];
    };
    ForEachPlayedWheel(play.wheels, priceWheel);
    price.gross = gross;
    price.lacksPlayedWheel = lacking;
}

// From this many wheels on, one test of the whole draw costs less than a test of every number.
constexpr int kWheelsForDrawTest = 4;

}  // namespace

void PriceDraw(const Play& play, const DrawRecord& draw, DrawPrice& price) {
    if (play.divisor >= kWheelsForDrawTest && FitsNumberTable(draw.numbers)) {
        PriceWheels(play, draw, price, [](std::int32_t number) { return static_cast<std::size_t>(number); });
    } else {
        PriceWheels(play, draw, price, [](std::int32_t number) {
            return std::size_t{
                std::min(static_cast<std::uint32_t>(number), std::uint32_t{kHighestNumber + 1})};
        });
    }
    price.tax = Withholding(price.gross);
    price.net = price.gross - price.tax;
}

bool PaysOnHitsAlone(const Play& play) {
    const auto none = [](const auto& wins) {
        return std::all_of(wins.begin(), wins.end(), [](Cents win) { return win == 0; });
    };
    return none(play.determinatoWin) && none(play.ambettoWinByPairs);
}

std::string WhatWonText(const Play& play, const DrawPrice& price) {
    std::string text;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        std::string wheelText;
        const auto name = [&](std::size_t stake, std::int64_t ways) {
            if (ways == 0 || play.stakes[stake] == 0) return;
            wheelText += wheelText.empty() ? "" : ", ";
            wheelText += kStakeSorts[stake].name;
            if (ways > 1) wheelText += " " + std::string(kTimesSign) + std::to_string(ways);
        };
        for (int sort = 1; sort <= kSortCount; ++sort)
            name(static_cast<std::size_t>(sort - 1), Combinations(price.hits[wheel], sort));
        for (std::size_t place = 0; place < kPositionCount; ++place)
            name(kDeterminatoStake + place, (price.positions[wheel] >> place) & 1U);
        name(kAmbettoStake, price.pairs[wheel]);
        if (wheelText.empty()) continue;
        text += text.empty() ? "" : "; ";
        text += std::string(kWheelCodes[wheel]) + " " + wheelText;
    }
    return text;
}
