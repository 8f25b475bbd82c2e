#include "progressions/progression_plan.h"

#include "methods/draw_pays_chance.h"
#include "methods/method_chance.h"
#include "play/ambetto_pairs.h"
#include "play/stake_text.h"
#include "stats/wheel_draws.h"
#include "text/italian_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr std::string_view kEuroSign = " \xE2\x82\xAC";

std::string CannotPlay(int colpo, std::string_view reason) {
    return "Il colpo " + std::to_string(colpo) + " non si pu\xC3\xB2 giocare: " + std::string(reason);
}

// The draws that pay the play something on its first played wheel and nothing elsewhere: for each set
// of positions, the play's first numbers there and quiet numbers (neither played nor beside a played
// one) in the others, and again with a quiet number changed for a neighbour that makes one ambetto
// pair with them. Any least win is among them: the sorts care only how many numbers came out, the
// positions only where, and a pair adds to what the same numbers pay without it.
std::vector<DrawRecord> WinningDraws(std::span<const std::int32_t> numbers, WheelSet wheels) {
    const AmbettoPairs pairs = AmbettoPairsOf(numbers);
    std::vector<std::int32_t> quiet;
    for (std::int32_t number = kLowestNumber; number <= kHighestNumber && quiet.size() < kNumbersPerWheel;
         ++number) {
        if (pairs.partners[static_cast<std::size_t>(number)] == 0 &&
            std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            quiet.push_back(number);
    }
    DrawRecord quietDraw;
    for (auto& wheel : quietDraw.numbers) std::copy(quiet.begin(), quiet.end(), wheel.begin());
    const auto wheel = static_cast<std::size_t>(std::countr_zero(wheels));

    std::vector<DrawRecord> draws;
    for (unsigned places = 1; places < (1U << kNumbersPerWheel); ++places) {
        const int drawn = std::popcount(places);
        if (drawn > static_cast<int>(numbers.size())) continue;
        DrawRecord draw = quietDraw;
        auto& row = draw.numbers[wheel];
        AmbettoPairs::Partners placed = 0;
        std::size_t next = 0;
        std::size_t freePlace = kNumbersPerWheel;
        for (std::size_t place = 0; place < kNumbersPerWheel; ++place) {
            if (((places >> place) & 1U) != 0) {
                placed |= AmbettoPairs::Partners(1U << next);
                row[place] = numbers[next++];
            } else if (freePlace == kNumbersPerWheel) {
                freePlace = place;
            }
        }
        draws.push_back(draw);
        if (freePlace == kNumbersPerWheel) continue;
        for (std::int32_t number = kLowestNumber; number <= kHighestNumber; ++number) {
            if (std::popcount(
                    AmbettoPairs::Partners(pairs.partners[static_cast<std::size_t>(number)] & placed)) == 1) {
                row[freePlace] = number;
                draws.push_back(draw);
                break;
            }
        }
    }
    return draws;
}

Cents LeastWinNetOf(const Play& play, std::span<const DrawRecord> draws) {
    Cents least = 0;
    for (const DrawRecord& draw : draws) {
        const Cents net = PriceDraw(play, draw).net;
        if (net > 0 && (least == 0 || net < least)) least = net;
    }
    return least;
}

std::int64_t CommonStep(const SortStakes& proportions) {
    std::int64_t common = 0;
    for (const Cents stake : proportions) common = std::gcd(common, stake);
    return common;
}

bool KeepsGain(const ProgressionSettings& settings, Cents net, Cents spent) {
    if (settings.gainKind == GainKind::Euro) return net - spent >= settings.gainCents;
    return 100 * net >= (100 + std::int64_t{settings.gainPercent}) * spent;
}

// The least count of steps, from `from` on, whose stake keeps the gain at a colpo after `spentBefore`;
// the plan's end when none can be staked. The steps needed never fall from one colpo to the next, as
// each colpo has more to pay back than the one before.
struct ColpoStake {
    std::int64_t units = 0;
    ProgressionRow row;
    PlanEnd end = PlanEnd::Complete;
    std::string message;
};
ColpoStake StakeColpo(const ProgressionSettings& settings, std::int64_t from, Cents spentBefore,
                      std::span<const DrawRecord> draws) {
    ColpoStake found;
    for (std::int64_t units = from;; ++units) {
        const SortStakes stakes = StakesOfUnits(settings.stakes, units);
        const Cents cost = std::accumulate(stakes.begin(), stakes.end(), Cents{0});
        if (cost > kMostCost) {
            found.end = PlanEnd::OverMostCost;
            found.message = "la posta che rende il guadagno costerebbe pi\xC3\xB9 di " +
                            ItalianMoney(kMostCost) + std::string(kEuroSign) + " a colpo.";
            return found;
        }
        if (spentBefore + cost > settings.capital) {
            found.end = PlanEnd::OverCapital;
            found.message = "la spesa supererebbe il capitale di " + ItalianMoney(settings.capital) +
                            std::string(kEuroSign) + '.';
            return found;
        }
        PlayCheck check = MakePlay(settings.numbers, settings.wheels, stakes);
        if (!check.ok()) {
            found.end = PlanEnd::OverCap;
            found.message = "la vincita pi\xC3\xB9 alta possibile supererebbe il limite di " +
                            ItalianMoney(kWinCap) + std::string(kEuroSign) + '.';
            return found;
        }
        const Cents net = LeastWinNetOf(check.play, draws);
        if (!KeepsGain(settings, net, spentBefore + cost)) continue;
        found.units = units;
        found.row.stakes = stakes;
        found.row.cost = cost;
        found.row.spent = spentBefore + cost;
        found.row.netIfWin = net;
        found.row.gain = net - found.row.spent;
        found.row.play = std::move(check.play);
        return found;
    }
}

// The fewest steps whose cost reaches `cost`.
std::int64_t UnitsCosting(const SortStakes& proportions, Cents cost) {
    const SortStakes step = StakesOfUnits(proportions, 1);
    const Cents stepCost = std::accumulate(step.begin(), step.end(), Cents{0});
    return stepCost > 0 ? (cost + stepCost - 1) / stepCost : 0;
}

}  // namespace

SortStakes StakesOfUnits(const SortStakes& proportions, std::int64_t units) {
    const std::int64_t common = CommonStep(proportions);
    SortStakes stakes{};
    if (common == 0) return stakes;
    for (std::size_t k = 0; k < stakes.size(); ++k) stakes[k] = proportions[k] / common * kStakeStep * units;
    return stakes;
}

std::int64_t UnitsOf(const SortStakes& proportions) { return CommonStep(proportions) / kStakeStep; }

Cents LeastWinNet(const Play& play) {
    const std::vector<DrawRecord> draws = WinningDraws(play.numbers, play.wheels);
    return LeastWinNetOf(play, draws);
}

Cents ExpectedCycleNet(std::span<const ProgressionRow> rows, double drawWins, double expectedReturn) {
    double expected = 0.0;
    double played = 1.0;
    for (const ProgressionRow& row : rows) {
        expected += played * static_cast<double>(row.cost) * (expectedReturn - 1.0);
        played *= 1.0 - drawWins;
    }
    return static_cast<Cents>(std::llround(expected));
}

ProgressionPlan MakeProgressionPlan(const ProgressionSettings& settings) {
    ProgressionPlan plan;
    // A cost out of its range or a win past the cap is only a fault of these stakes: the plan scales
    // them to its own. Anything else leaves nothing to plan.
    const PlayCheck first = MakePlay(settings.numbers, settings.wheels, settings.stakes);
    const auto scaleFixes = [](const PlayProblem& problem) {
        return problem.field == PlayField::Cost || problem.field == PlayField::Cap;
    };
    if (!std::all_of(first.problems.begin(), first.problems.end(), scaleFixes) ||
        CommonStep(settings.stakes) == 0) {
        plan.end = PlanEnd::NoPlay;
        plan.endsAt = 1;
        plan.why = CommonStep(settings.stakes) == 0 ? std::string(kNoProgressionStake) : first.FirstMessage();
        return plan;
    }
    const std::span<const std::int32_t> numbers = first.play.numbers;  // ascending
    const std::vector<DrawRecord> draws = WinningDraws(numbers, settings.wheels);

    const std::int64_t floor = std::max({UnitsOf(settings.stakes), UnitsCosting(settings.stakes, kLeastCost),
                                         UnitsCosting(settings.stakes, settings.firstCost)});
    std::int64_t units = floor;
    Cents spent = 0;
    for (int colpo = 1; colpo <= settings.colpi; ++colpo) {
        ColpoStake stake = StakeColpo(settings, units, spent, draws);
        if (stake.end != PlanEnd::Complete) {
            plan.end = stake.end;
            plan.endsAt = colpo;
            plan.why = CannotPlay(colpo, stake.message);
            break;
        }
        units = stake.units;
        spent = stake.row.spent;
        stake.row.colpo = colpo;
        plan.rows.push_back(std::move(stake.row));
    }

    const double onWheel = DrawPaysChance(numbers, settings.stakes);
    plan.drawWins = 1.0 - std::pow(1.0 - onWheel, std::popcount(WheelSet(settings.wheels & kAllWheels)));
    plan.losesAll = std::pow(1.0 - plan.drawWins, static_cast<double>(plan.rows.size()));
    plan.reaches = 1.0 - plan.losesAll;
    plan.expectedReturn = ExpectedReturn(settings.stakes);
    plan.expectedNet = ExpectedCycleNet(plan.rows, plan.drawWins, plan.expectedReturn);
    const Cents budget = plan.rows.empty() ? 0 : plan.rows.back().spent;
    plan.flatExpectedNet =
        static_cast<Cents>(std::llround(static_cast<double>(budget) * (plan.expectedReturn - 1.0)));
    return plan;
}
