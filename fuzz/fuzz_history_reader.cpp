// Bytes in, archive out: the reader must stay within every field and slot whatever the history
// holds, and read an official-looking line by position exactly as it would split it. What it read
// then goes to one of the things that read an archive, picked by the input's first byte, since a
// reader that accepts a value hands it on: the statistics, the groups, the evaluation's series and
// the CSV of the report, the evaluation in euro, a system over the history, the methods, a
// progression followed over the history.
#include "history_input.h"

#include "archive/history_reader.h"
#include "bets/bet_numbers.h"
#include "bets/win_evaluation.h"
#include "browse/draw_cursor.h"
#include "methods/method_run.h"
#include "methods/method_table.h"
#include "play/play_run.h"
#include "play/played_wheels.h"
#include "progressions/progression_plan.h"
#include "progressions/progression_replay.h"
#include "reports/play_report.h"
#include "reports/progression_report.h"
#include "reports/report_csv.h"
#include "stats/group_statistics.h"
#include "stats/wheel_statistics.h"
#include "system_history_checks.h"
#include "systems/system_builder.h"
#include "systems/system_plays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void CheckArchive(const DrawArchive& archive, int result) {
    Require(result >= 1);
    Require(archive.HasSlot(0) && archive.HasSlot(result));
    for (int slot = 1; slot <= result; ++slot) {
        Require(archive[slot].index == slot);
        Require(std::memchr(archive[slot].date.data(), '\0', archive[slot].date.size()) != nullptr);
    }
    Require(archive[0].index == 0 || archive[0].index == 1);
}

// A TAB after a line's text changes nothing that the reader stores, except when the text ends in
// the code field (exactly one TAB), whose empty field it would then cut. Only lines that start with
// a digit get one, so that empty lines stay empty.
bool TakesTrailingTab(std::string_view line) {
    const std::string_view text = line.substr(0, line.find('\0'));
    return !text.empty() && text[0] >= '0' && text[0] <= '9' &&
           std::count(text.begin(), text.end(), '\t') != 1;
}

// The same history with a TAB after the text of lines, which takes them off the by-position
// reading. Lines near the length limit are left alone, since the TAB would move the cut.
bool AddTrailingTabs(std::string_view history, std::string& result) {
    constexpr std::size_t kRoomBelowLimit = 197;
    std::size_t start = 0;
    while (start < history.size()) {
        std::size_t end = history.find('\n', start);
        const bool lineFeed = end != std::string_view::npos;
        if (!lineFeed) end = history.size();
        std::size_t textEnd = end;
        if (lineFeed && textEnd > start && history[textEnd - 1] == '\r') --textEnd;
        if (textEnd - start > kRoomBelowLimit) return false;
        result.append(history.substr(start, textEnd - start));
        if (TakesTrailingTab(history.substr(start, textEnd - start))) result += '\t';
        result.append(history.substr(textEnd, end - textEnd));
        if (lineFeed) result += '\n';
        start = end + 1;
    }
    return true;
}

// The bet taken from the archive itself: the first five numbers of the last draw's Bari and of its
// Nazionale, whatever they are, so that odd values read from the bytes reach the bet too.
BetEntries BetOf(const DrawArchive& archive, int last) {
    BetEntries bet{};
    const auto& bari = archive[last].numbers.front();
    const auto& nazionale = archive[last].numbers.back();
    std::copy(bari.begin(), bari.end(), bet.begin());
    std::copy(nazionale.begin(), nazionale.end(), bet.begin() + kNumbersPerWheel);
    return bet;
}

std::string NumbersText(const BetEntries& bet) {
    std::string text;
    for (const std::int32_t number : bet) text += std::to_string(number) + '.';
    return text;
}

// The city wheels with the Nazionale, and Bari alone.
constexpr std::array<const char*, 2> kPlayedWheels = {"TT.RN.", "BA."};

// The evaluation in euro of the bet's valid numbers (at most ten), 1 euro on every sort up to the
// quaterna that they can make (a cinquina beside the other sorts would pass the cap), on every
// position of the estratto determinato and on the ambetto when there are two numbers, on the city
// wheels with the Nazionale or on Bari alone (the variant); its summary, rows and CSV.
void FeedEuroPlay(const DrawArchive& archive, int current, int drawCount, const BetEntries& bet,
                  int variant) {
    std::vector<std::int32_t> numbers;
    for (const int number : ReadBetNumbers(NumbersText(bet)).numbers) {
        if (numbers.size() < static_cast<std::size_t>(kMostPlayNumbers)) numbers.push_back(number);
    }
    if (numbers.empty()) numbers.push_back(kLowestNumber);
    SortStakes stakes{};
    for (std::size_t k = 0; k < numbers.size() && k + 1 < kSortCount; ++k) stakes[k] = kCentsPerEuro;
    std::fill(stakes.begin() + kDeterminatoStake, stakes.begin() + kAmbettoStake, kCentsPerEuro);
    if (numbers.size() >= 2) stakes[kAmbettoStake] = kCentsPerEuro;
    {
        const char* wheels = kPlayedWheels[static_cast<std::size_t>(variant)];
        const PlayCheck check = MakePlay(numbers, ReadPlayedWheels(wheels).wheels, stakes);
        Require(check.ok());
        const PlayRun run = EvaluatePlay(check.play, archive, current, drawCount, 0);
        Require(run.colpi == drawCount - current);
        Require(run.spent == run.cost * run.colpi && run.balance == run.net - run.spent);
        Require(run.gross - run.tax == run.net && run.tax >= 0 && run.net >= 0);
        Require(run.wins.size() <= static_cast<std::size_t>(run.colpi) && run.lackingDraws <= run.colpi);
        const std::vector<PlayRowTexts> rows = PlayRows(check.play, run, archive, drawCount, Grouping::None);
        Require(rows.size() == run.wins.size());
        (void)PlayCsv(check.play, run, archive, drawCount);
        (void)PlaySummary(run, archive, drawCount);
    }
}

// What every method's result must satisfy, from the draw after the shown one to the last.
void CheckMethodResult(const MethodResult& result, const MethodSettings& settings, int current,
                       int drawCount) {
    const CaseSequence& sequence = result.sequence;
    Require(sequence.firstAsked == current + 1 && sequence.firstPlayed >= sequence.firstAsked);
    if (sequence.firstPlayed > drawCount) {
        Require(!result.ok());
        return;
    }
    Require(result.ok());
    Require(sequence.draws.size() == static_cast<std::size_t>(drawCount - sequence.firstPlayed + 1));
    std::int64_t colpi = 0;
    for (const MethodCase& played : sequence.cases) {
        colpi += played.colpi;
        Require(played.picked.count == settings.NumbersPlayed());
        for (const std::int32_t n : played.picked.View()) Require(n >= kLowestNumber && n <= kHighestNumber);
    }
    Require(colpi == static_cast<std::int64_t>(sequence.draws.size()));
    const CaseRecord& record = result.record;
    Require(record.cases == record.positive + record.negative && record.open <= 1);
    Require(record.cases + record.open == static_cast<std::int32_t>(sequence.cases.size()));
    const MethodMoney& money = result.money;
    Require(money.spent == money.cost * colpi && money.balance == money.net - money.spent);
    Require(money.net == money.gross - money.tax && money.saldo.size() == sequence.cases.size());
    const long double resa =
        static_cast<long double>(money.net) * 1e6L / static_cast<long double>(money.spent);
    Require(std::llabs(money.ReturnPpm() - std::llroundl(resa)) <= 1);
}

// One method (the variant: the method, the wheel and the play) on Bari or on the Nazionale for 18
// colpi, two numbers on ambo or five on cinquina (Numeri fissi: the bet's valid numbers), with the
// figures that must agree whatever the draws hold. A history of nothing but 1 2 3 4 5 wins a cinquina
// every draw: billions of euros net, whose resa must still come out exact.
void FeedMethods(const DrawArchive& archive, int current, int drawCount, const BetEntries& bet, int variant) {
    MethodSettings settings;
    settings.window = kLeastWindow;
    for (const int number : ReadBetNumbers(NumbersText(bet)).numbers) {
        if (settings.fixedNumbers.size() < static_cast<std::size_t>(kMostFixedNumbers))
            settings.fixedNumbers.push_back(number);
    }
    if (settings.fixedNumbers.size() < 2) settings.fixedNumbers = {kLowestNumber, kHighestNumber};
    constexpr std::array<std::pair<int, SortStakes>, 2> kPlays = {
        {{2, SortStakes{0, kCentsPerEuro, 0, 0, 0}}, {5, SortStakes{0, 0, 0, 0, kCentsPerEuro}}}};
    constexpr std::array<Wheel, 2> kWheels = {Wheel::BARI, Wheel::NAZIONALE};
    const auto at = static_cast<std::size_t>(variant);
    const auto& [pickCount, stakes] = kPlays[at / (kWheels.size() * kMethods.size())];
    settings.pickCount = pickCount;
    settings.stakes = stakes;
    settings.kind = kMethods[at / kWheels.size() % kMethods.size()].kind;
    settings.wheel = kWheels[at % kWheels.size()];
    // Fewer than five numbers of the bet cannot be played on cinquina.
    if (!CheckMethod(settings).empty()) return;
    CheckMethodResult(RunMethod(archive, current, drawCount, settings), settings, current, drawCount);
}

// The group's figures for every wheel and Tutte, each sort within the draws the wheel has; the sorts
// it can make are those of its valid numbers, at most five.
void CheckGroup(const DrawArchive& archive, int current, std::span<const std::int32_t> numbers) {
    const GroupStatistics group = ComputeGroupStatistics(archive, current, numbers);
    std::vector<std::int32_t> valid;
    for (const std::int32_t number : numbers) {
        if (number >= kLowestNumber && number <= kHighestNumber &&
            std::find(valid.begin(), valid.end(), number) == valid.end())
            valid.push_back(number);
    }
    Require(group.sorts ==
            std::min<int>(static_cast<int>(std::min<std::size_t>(valid.size(), kGroupMaxNumbers)),
                          kSortsOfAWheel));
    for (int wheel = 0; wheel <= kTutte; ++wheel) {
        const std::int32_t wheelDraws = group.wheelDraws[static_cast<std::size_t>(wheel)];
        Require(wheelDraws >= 0 && wheelDraws <= current);
        for (int sort = 1; sort <= group.sorts; ++sort) {
            const SortFigures& figures = group.Of(wheel, sort);
            Require(figures.figures.delay <= wheelDraws && figures.figures.frequency <= wheelDraws);
            // A sort of more numbers is out only where every smaller one is.
            if (sort > 1) Require(figures.figures.frequency <= group.Of(wheel, sort - 1).figures.frequency);
            Require(figures.meanWaitTenths >= -1 &&
                    LastAppearanceDate(archive, figures.figures).size() <= kDateCapacity);
        }
    }
}

// Three numbers of the bet (the first valid ones, or three of the game's) in ambi, the integral's
// three columns with 1 euro each, played on every wheel or on Bari (the variant) from the shown
// draw, as "Verifica storica" plays them.
void FeedSystem(const DrawArchive& archive, int current, int drawCount, const BetEntries& bet, int variant) {
    SystemRequest request{
        ReadBetNumbers(NumbersText(bet)).numbers, kLeastGuaranteedSort, SystemKind::Integral, {}};
    constexpr std::size_t kMassa = 3;
    if (request.massa.size() > kMassa) request.massa.resize(kMassa);
    if (request.massa.size() < kMassa) request.massa = {kLowestNumber, 45, kHighestNumber};
    const DevelopedSystem system = DevelopSystem(request);
    Require(system.verified && system.columns.size() == kMassa);
    SortStakes stakes{};
    stakes[kLeastGuaranteedSort - 1] = kCentsPerEuro;
    {
        const char* wheels = kPlayedWheels[static_cast<std::size_t>(variant)];
        const SystemPlays plays = MakeSystemPlays(system.columns, ReadPlayedWheels(wheels).wheels, stakes);
        Require(plays.error.empty() && plays.columns == static_cast<std::int64_t>(kMassa));
        for (const int colpi : {0, 2}) {
            const SystemHistory history = EvaluateSystem(system, plays, archive, current, drawCount, colpi);
            CheckSystemHistory(system, plays, kLeastGuaranteedSort, history,
                               {archive, current, drawCount, colpi});
        }
    }
}

// The figures of every wheel and of Tutte from the shown draw, whatever the draws hold.
void FeedWheelStatistics(const DrawArchive& archive, int current, int /*drawCount*/,
                         const BetEntries& /*bet*/, int /*variant*/) {
    const AllWheelStatistics statistics = ComputeWheelStatistics(archive, current);
    for (const WheelStatistics& wheel : statistics) {
        Require(wheel.wheelDraws >= 0 && wheel.wheelDraws <= current);
        for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
            const Figures& figures = wheel.Number(n);
            Require(figures.frequency <= wheel.wheelDraws && figures.delay <= wheel.wheelDraws);
            Require(LastAppearanceDate(archive, figures).size() <= kDateCapacity);
            for (int position = 1; position <= kPositionCount; ++position)
                Require(wheel.Position(position, n).frequency <= figures.frequency);
        }
    }
}

// Groups as a history may give them: the numbers of the last draw's first row, and of the whole
// draw (the first twenty valid ones count), whatever they hold.
void FeedGroups(const DrawArchive& archive, int current, int drawCount, const BetEntries& /*bet*/,
                int /*variant*/) {
    if (!archive.HasSlot(drawCount)) return;
    const auto& rows = archive[drawCount].numbers;
    std::vector<std::int32_t> wholeDraw;
    for (const auto& row : rows) wholeDraw.insert(wholeDraw.end(), row.begin(), row.end());
    CheckGroup(archive, current, rows.front());
    CheckGroup(archive, current, wholeDraw);
}

// The bet checked draw by draw on every wheel or on two (the variant), with the report and its CSV.
void FeedEvaluation(const DrawArchive& archive, int current, int drawCount, const BetEntries& bet,
                    int variant) {
    {
        const WheelSet wheels = std::array{kAllWheels, WheelSet{0b101}}[static_cast<std::size_t>(variant)];
        const BetEvaluation evaluation = EvaluateDraws(archive, current, drawCount, bet, wheels);
        Require(evaluation.draws.size() == static_cast<std::size_t>(drawCount - current));
        (void)ReportOf(evaluation);
        (void)ReportCsv(archive, drawCount, evaluation);
    }
}

// The bet's first two valid numbers (or 1 and 90) on ambo, raised after each lost colpo for 8 colpi so
// that a win gains 1 euro, followed from the shown draw on the city wheels with the Nazionale or on
// Bari (the variant); its figures and its CSV. Every colpo is a draw where a played wheel has
// numbers, and each cycle ends at its first win or at the plan's last row.
void FeedProgression(const DrawArchive& archive, int current, int drawCount, const BetEntries& bet,
                     int variant) {
    constexpr int kColpi = 8;
    constexpr Cents kGain = kCentsPerEuro;
    constexpr Cents kCapital = 1'000'000 * kCentsPerEuro;
    ProgressionSettings settings;
    for (const int number : ReadBetNumbers(NumbersText(bet)).numbers) {
        if (settings.numbers.size() < 2) settings.numbers.push_back(number);
    }
    if (settings.numbers.size() < 2) settings.numbers = {kLowestNumber, kHighestNumber};
    settings.wheels = ReadPlayedWheels(kPlayedWheels[static_cast<std::size_t>(variant)]).wheels;
    settings.stakes[1] = kCentsPerEuro;
    settings.colpi = kColpi;
    settings.gainCents = kGain;
    settings.capital = kCapital;
    const ProgressionPlan plan = MakeProgressionPlan(settings);
    Require(!plan.rows.empty() && plan.rows.size() <= static_cast<std::size_t>(kColpi));
    const ProgressionReplay replay = ReplayProgression(plan, archive, current, drawCount);

    Require(replay.colpi.size() <= static_cast<std::size_t>(std::max(drawCount - current, 0)));
    std::int32_t previous = current;
    for (const ReplayColpo& colpo : replay.colpi) {
        Require(colpo.draw > previous && colpo.draw <= drawCount);
        previous = colpo.draw;
    }
    Ledger cycles;
    std::size_t colpi = 0;
    int reached = 0;
    for (const ProgressionCycle& cycle : replay.cycles) {
        Require(cycle.colpi >= 1 && cycle.colpi <= static_cast<int>(plan.rows.size()));
        Require(cycle.won || cycle.colpi == static_cast<int>(plan.rows.size()));
        Require(cycle.firstDraw <= cycle.lastDraw);
        reached += cycle.won ? 1 : 0;
        cycles += cycle.ledger;
        colpi += static_cast<std::size_t>(cycle.colpi);
    }
    if (replay.open) {
        Require(!replay.open->won && replay.open->colpi < static_cast<int>(plan.rows.size()));
        cycles += replay.open->ledger;
        colpi += static_cast<std::size_t>(replay.open->colpi);
    }
    const Ledger& money = replay.ledger;
    Require(colpi == replay.colpi.size());
    Require(cycles.spent == money.spent && cycles.gross == money.gross && cycles.tax == money.tax);
    Require(money.net == money.gross - money.tax && money.tax >= 0 &&
            money.balance == money.net - money.spent);
    Require(replay.colpi.empty() ? money.spent == 0 : replay.colpi.back().balance == money.balance);
    Require(replay.reached == reached && replay.lost == static_cast<int>(replay.cycles.size()) - reached);
    Require(replay.longestLostRun <= replay.lost && replay.deepest <= 0 && replay.deepest <= money.balance);

    (void)PlanReplayTexts(replay, plan.rows.size(), Grouping::Thousands);
    (void)ProgressionCsv({{"Numeri", NumbersText(bet)}}, plan, replay, archive);
}

// The methods from the first draw, the longest run a player can ask for.
void FeedMethodsFromFirst(const DrawArchive& archive, int /*current*/, int drawCount, const BetEntries& bet,
                          int variant) {
    FeedMethods(archive, 1, drawCount, bet, variant);
}

// What reads an archive, each from a shown draw in the middle of it, in the order of
// HistoryConsumer. An input runs one of them: every wheel's figures alone take the time of hundreds
// of inputs of the others.
using Consumer = void (*)(const DrawArchive& archive, int current, int drawCount, const BetEntries& bet,
                          int variant);
constexpr std::array<Consumer, kHistoryConsumerCount> kConsumers = {
    FeedWheelStatistics, FeedGroups,           FeedEvaluation,  FeedEuroPlay,
    FeedSystem,          FeedMethodsFromFirst, FeedProgression,
};

#ifndef QUORVELA_FIRST_CONSUMER
#define QUORVELA_FIRST_CONSUMER kWheelStatisticsConsumer
#define QUORVELA_LAST_CONSUMER kProgressionConsumer
#endif
constexpr int kFirstConsumer = QUORVELA_FIRST_CONSUMER;
constexpr int kPickedConsumers = QUORVELA_LAST_CONSUMER - kFirstConsumer + 1;
static_assert(kFirstConsumer >= 0 && kPickedConsumers >= 1 &&
              kFirstConsumer + kPickedConsumers <= kHistoryConsumerCount);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int picked = size == 0 ? 0 : data[0];
    const int consumer = kFirstConsumer + picked % kPickedConsumers;
    const int variant = picked / kPickedConsumers % kHistoryVariants[static_cast<std::size_t>(consumer)];
    const std::string_view history =
        size == 0 ? std::string_view{} : std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1);
    DrawArchive archive;
    const int result = ParseHistory(archive, history);
    CheckArchive(archive, result);
    // A date typed into the main window looks through every draw's date.
    for (const CalendarDate day :
         {CalendarDate{1, 1, 1}, CalendarDate{2005, 5, 7}, CalendarDate{9999, 12, 31}}) {
        const int found = LastDrawOnOrBefore(archive, result, day);
        Require(found >= 0 && found <= result);
    }
    kConsumers[static_cast<std::size_t>(consumer)](archive, result / 2, result, BetOf(archive, result),
                                                   variant);

    std::string split;
    if (AddTrailingTabs(history, split)) {
        DrawArchive bySplitting;
        Require(ParseHistory(bySplitting, split) == result);
        for (int slot = 0; slot <= result; ++slot) Require(bySplitting[slot] == archive[slot]);
    }
    return 0;
}
