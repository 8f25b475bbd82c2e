/*
 * Checks a method's settings, plays its cases and sets what they paid beside what chance would
 * give. RunMethod drives it all: CheckMethod must find nothing wrong before PlayCases runs, since
 * that needs numbers it can price, and the finished sequence then feeds the record, the money and
 * the chance figures. A problem, a stop or a sequence without cases ends the run early and leaves
 * those later parts at their defaults.
 */
#include "methods/method_run.h"

#include "methods/draw_pays_chance.h"
#include "play/play.h"
#include "play/play_run.h"
#include "text/italian_format.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const std::string kBadPickCount = "Il metodo sceglie da 1 a " + std::to_string(kMostPicked) + " numeri.";
const std::string kBadColpi = "I colpi vanno da 1 a " + std::to_string(kMostColpi) + ".";
// The two escaped bytes are an accented e in UTF-8. The space after them matters: a hex escape
// runs on through any hex digits that follow it.
const std::string kWheelWithoutDraws =
    "La ruota non ha numeri nelle estrazioni dopo quella mostrata: non c'\xC3\xA8 nulla da giocare.";
const std::string kBadWindow = "La finestra va da " + std::to_string(kLeastWindow) + " a " +
                               std::to_string(kMostWindow) + " estrazioni della ruota.";

// "Giocata in euro" judges the stakes for as many numbers as each case plays, on one wheel; its
// numbers' own problems are the method's fields' to tell.
void CheckStakes(const MethodSettings& settings, std::vector<MethodProblem>& problems) {
    const bool playsBet = UsesInput(settings.kind, MethodInput::Bet);
    std::vector<std::int32_t> numbers;
    if (playsBet) {
        numbers = settings.fixedNumbers;
    } else if (settings.pickCount >= 1 && settings.pickCount <= kMostPicked) {
        // Any k distinct numbers price alike; with k at fault the stakes are judged on their own.
        numbers.resize(static_cast<std::size_t>(settings.pickCount));
        std::iota(numbers.begin(), numbers.end(), kLowestNumber);
    }
    const auto wheel = static_cast<WheelSet>(1U << WheelPosition(settings.wheel));
    const std::vector<PlayProblem> found = MakePlay(numbers, wheel, settings.stakes).problems;
    // Numbers at fault close the stake fields they would open: a cost of nothing is no second fault.
    const bool numbersFault = (!playsBet && numbers.empty()) ||
                              std::any_of(found.begin(), found.end(), [](const PlayProblem& problem) {
                                  return problem.field == PlayField::Numbers;
                              });
    // With pickCount 7, say, numbers stays empty and CheckMethod has already reported the count. A
    // Numbers problem is then dropped here as a repeat, stake problems still go through, and cost
    // or cap problems are held back.
    for (const PlayProblem& problem : found) {
        switch (problem.field) {
            case PlayField::Numbers:
                if (playsBet) problems.push_back({MethodField::FixedNumbers, 0, problem.message});
                break;
            case PlayField::Wheels:
                break;
            case PlayField::Stake:
                problems.push_back({MethodField::Stake, problem.sort, problem.message});
                break;
            case PlayField::Cost:
            case PlayField::Cap:
                if (!numbersFault) problems.push_back({MethodField::Cost, 0, problem.message});
                break;
        }
    }
}

// Of the five sorts; 0 when none of them is staked.
int SmallestStakedSort(const SortStakes& stakes) {
    // The search ends after the five sorts, so stakes on positions or ambetto do not count. Stakes
    // {0, 100, 0, 0, 0} give 2, and a play on ambetto alone gives 0.
    const auto sorts = stakes.begin() + kSortCount;
    const auto staked = std::find_if(stakes.begin(), sorts, [](Cents stake) { return stake > 0; });
    return staked == sorts ? 0 : static_cast<int>(staked - stakes.begin()) + 1;
}

MethodMoney MoneyOf(const CaseSequence& sequence, const SortStakes& stakes) {
    MethodMoney money;
    money.cost = std::accumulate(stakes.begin(), stakes.end(), Cents{0});
    money.saldo.reserve(sequence.cases.size());
    // Runs on across the cases without a reset, since draws holds all their colpi end to end. The
    // cases' colpi must therefore never add up to more than draws has. With cases of 3 and 5
    // colpi, the second reads draws[3] to draws[7].
    std::size_t at = 0;
    for (const MethodCase& played : sequence.cases) {
        for (std::int32_t colpo = 0; colpo < played.colpi; ++colpo, ++at) {
            const PlayedDraw& draw = sequence.draws[at];
            money.AddColpo(money.cost, draw.gross, draw.tax);
        }
        // Read once the case's last colpo is booked. The ledger is not cleared between cases, so
        // this is the running balance, not the case's own result.
        money.saldo.push_back({played.LastDraw(), money.balance});
    }
    return money;
}

}  // namespace

// Halves round away from zero. A chance of 1 in 400.5 is 2,496.88 parts and gives 2,497.
std::int64_t PartsPerMillion(double fraction) { return std::llround(fraction * 1e6); }

std::int64_t MethodMoney::ReturnPpm() const { return PartsPerMillionOf(net, spent); }

std::vector<MethodProblem> CheckMethod(const MethodSettings& settings) {
    // Every check runs even after one fails, so that each field can show its own message. The
    // order matters too, because FirstMessage takes the front one. A setting the method does not
    // read is not judged: a window of 5 passes for Ritardatari.
    std::vector<MethodProblem> problems;
    if (UsesInput(settings.kind, MethodInput::PickCount) &&
        (settings.pickCount < 1 || settings.pickCount > kMostPicked)) {
        problems.push_back({MethodField::PickCount, 0, kBadPickCount});
    }
    if (settings.colpi < 1 || settings.colpi > kMostColpi)
        problems.push_back({MethodField::Colpi, 0, kBadColpi});
    if (UsesInput(settings.kind, MethodInput::Window) &&
        (settings.window < kLeastWindow || settings.window > kMostWindow)) {
        problems.push_back({MethodField::Window, 0, kBadWindow});
    }
    CheckStakes(settings, problems);
    return problems;
}

MethodResult RunMethod(const DrawArchive& archive, int shownDraw, int lastDraw,
                       const MethodSettings& settings, const LongWork& work) {
    MethodResult result;
    result.problems = CheckMethod(settings);
    if (!result.ok()) return result;
    result.sequence = PlayCases(archive, shownDraw, lastDraw, settings, work);
    // Tested before the empty check, so that a run stopped before its first case is not reported
    // as having no draws to play.
    if (work.StopRequested()) return result;
    if (result.sequence.cases.empty()) {
        // Draws came after the shown one, but none with the wheel's numbers.
        const bool wheelLacking = result.sequence.firstPlayed > result.sequence.firstAsked;
        // The settings passed, yet this entry makes ok() false, so callers see a run with nothing
        // to play as a failure.
        result.problems.push_back(
            {MethodField::Draws, 0, wheelLacking ? kWheelWithoutDraws : std::string(kNoDrawAfterShown)});
        return result;
    }
    result.record = RecordOf(result.sequence, settings.colpi);
    result.money = MoneyOf(result.sequence, settings.stakes);

    MethodChance& chance = result.chance;
    chance.numbersPlayed = settings.NumbersPlayed();
    chance.smallestSort = SmallestStakedSort(settings.stakes);
    // Either arm of the choice yields a temporary vector that lives until the call returns, so the
    // span taken of it stays valid.
    chance.drawPays =
        DrawPaysChance(settings.kind == MethodKind::NumeriFissi ? settings.fixedNumbers
                                                                : SpreadNumbers(chance.numbersPlayed),
                       settings.stakes);
    // Built on drawPays, so positions and ambetto count as well as the sorts. Two numbers on ambo
    // for 18 colpi give about 4.4 %.
    chance.casePositive = CasePositiveChance(chance.drawPays, settings.colpi);
    chance.expectedReturn = ExpectedReturn(settings.stakes);
    // Needs the record filled in first, for its count of cases. With a count of 0 the interval is
    // 0 to 0.
    chance.positiveCases = ChanceInterval(chance.casePositive, result.record.cases);
    return result;
}
