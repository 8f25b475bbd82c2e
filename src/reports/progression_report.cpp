/*
 * Turns a staking plan and its replay over the draws into Italian text, first as arrays of cells
 * and then as one CSV. The row and figure functions take a Grouping, so the same code serves a
 * grouped and a plain form; ProgressionCsv passes Grouping::None throughout. Each array is filled
 * in the order of its captions or column titles, which are declared apart from it, so the two must
 * change together. Nothing is computed about the plan or the replay here beyond picking its total
 * spend and turning p into "1 su N".
 */
#include "reports/progression_report.h"

#include "methods/method_run.h"
#include "reports/csv_text.h"

#include <cmath>

namespace {

// A percent with four decimals has steps of 0.0001%, exactly one part per million, so the
// conversion in Chance loses no digit on the way to the text.
constexpr int kChanceDecimals = 4;
constexpr int kReturnDecimals = 1;

std::string Count(std::int64_t value, Grouping grouping) {
    return grouping == Grouping::Thousands ? GroupedCount(value) : std::to_string(value);
}

// The euro sign goes with the thousands form alone, so that an ungrouped amount stays a bare
// number in its CSV cell.
std::string Money(Cents cents, Grouping grouping) {
    return ItalianMoney(cents, grouping) + (grouping == Grouping::Thousands ? " \xE2\x82\xAC" : "");
}

std::string Chance(double chance) { return ItalianPercent(PartsPerMillion(chance), kChanceDecimals); }

// `spent` runs up row by row, so the last row holds what losing the whole plan costs. A plan
// without rows costs 0, and back() is not called on it.
Cents Budget(const ProgressionPlan& plan) { return plan.rows.empty() ? 0 : plan.rows.back().spent; }

// Pairs the two arrays by position: `texts` needs at least as many entries as `captions`. The
// views point into `texts`, which outlives each row written.
template <class Texts, class Captions>
void AppendCaptioned(std::string& csv, const Captions& captions, const Texts& texts) {
    for (std::size_t k = 0; k < captions.size(); ++k)
        AppendCsvRow(csv, std::array<std::string_view, 2>{captions[k], texts[k]});
}

}  // namespace

std::string ProgressionStakesText(const SortStakes& stakes) {
    std::string text;
    for (std::size_t k = 0; k < stakes.size(); ++k) {
        // Sorts without a stake leave no trace, and the separator depends on the text so far, not
        // on k, so a skipped first sort leaves no leading " + ". With no stake at all the text is
        // empty.
        if (stakes[k] == 0) continue;
        text +=
            (text.empty() ? "" : " + ") + ItalianMoney(stakes[k]) + ' ' + std::string(kStakeSorts[k].name);
    }
    return text;
}

// The cells follow PlanColumn. The amounts carry no euro sign in either grouping, unlike the
// figures built with Money.
PlanRowTexts PlanRow(const ProgressionRow& row, Grouping grouping) {
    return {std::to_string(row.colpo),
            ProgressionStakesText(row.stakes),
            ItalianMoney(row.cost, grouping),
            ItalianMoney(row.spent, grouping),
            ItalianMoney(row.netIfWin, grouping),
            ItalianMoney(row.gain, grouping)};
}

// `firstDraw` and `lastDraw` index the archive, so it must be the one the replay ran on. `open` is
// tested before `won`, since a cycle still running has no outcome yet.
CycleRowTexts CycleRow(int number, const ProgressionCycle& cycle, bool open, const DrawArchive& archive,
                       Grouping grouping) {
    const std::string outcome =
        open ? "in corso" : (cycle.won ? "vinto al colpo " + std::to_string(cycle.colpi) : "perso");
    return {std::to_string(number),
            DrawDateText(archive[cycle.firstDraw].Date()),
            DrawDateText(archive[cycle.lastDraw].Date()),
            std::to_string(cycle.colpi),
            outcome,
            ItalianMoney(cycle.ledger.spent, grouping),
            ItalianMoney(cycle.ledger.net, grouping),
            ItalianMoney(cycle.balanceAfter, grouping)};
}

RiskTexts PlanRiskTexts(const ProgressionPlan& plan, Grouping grouping) {
    RiskTexts texts;
    texts[kRiskDrawWins] = Chance(plan.drawWins);
    // A chance of 0 has no "1 su N" and would divide by zero. Otherwise N is the nearest whole
    // number: p = 0.03 gives 33.33 and reads "1 su 33".
    if (plan.drawWins > 0.0)
        texts[kRiskDrawWins] += " (1 su " + Count(std::llround(1.0 / plan.drawWins), grouping) + ")";
    texts[kRiskReaches] = Chance(plan.reaches) + " in " +
                          Count(static_cast<std::int64_t>(plan.rows.size()), grouping) +
                          (plan.rows.size() == 1 ? " colpo" : " colpi");
    texts[kRiskLosesAll] = Chance(plan.losesAll) + ", " + Money(Budget(plan), grouping);
    texts[kRiskExpected] = Money(plan.expectedNet, grouping);
    // The flat stake comparison is made on the same total spend as the plan, so the two expected
    // results can be set side by side.
    texts[kRiskFlat] = Money(plan.flatExpectedNet, grouping) + ", " + Money(Budget(plan), grouping) +
                       " giocati in parti uguali";
    return texts;
}

std::string RiskSentence(const ProgressionPlan& plan) {
    return "Una progressione cambia come si distribuiscono vincite e perdite, mai la resa attesa di ogni "
           "euro giocato: qui " +
           ItalianPercent(PartsPerMillion(plan.expectedReturn), kReturnDecimals) +
           ", con qualunque posta. Il piano perde meno in media solo perch\xC3\xA9 spende meno in media.";
}

// `planColpi` is the length of the plan, needed to say how far the open cycle has gone: 3 colpi of
// a plan of 10 read "al colpo 3 di 10". Without an open cycle the text is "nessuno".
ReplayTexts PlanReplayTexts(const ProgressionReplay& replay, std::size_t planColpi, Grouping grouping) {
    ReplayTexts texts;
    texts[kReplayCycles] = Count(static_cast<std::int64_t>(replay.cycles.size()), grouping);
    texts[kReplayReached] = Count(replay.reached, grouping);
    texts[kReplayLost] = Count(replay.lost, grouping);
    texts[kReplayLongestLostRun] = Count(replay.longestLostRun, grouping);
    texts[kReplayDeepest] = Money(replay.deepest, grouping);
    texts[kReplayBalance] = Money(replay.ledger.balance, grouping);
    texts[kReplayOpen] = replay.open ? "al colpo " + std::to_string(replay.open->colpi) + " di " +
                                           std::to_string(planColpi) + ", spesa " +
                                           Money(replay.open->ledger.spent, grouping)
                                     : "nessuno";
    return texts;
}

std::string ProgressionCsv(const std::vector<CaptionedText>& settings, const ProgressionPlan& plan,
                           const ProgressionReplay& replay, const DrawArchive& archive) {
    std::string csv(kCsvByteOrderMark);
    for (const auto& [caption, value] : settings)
        AppendCsvRow(csv, std::array<std::string_view, 2>{caption, value});
    csv += kCsvLineEnd;
    AppendCsvRow(csv, kPlanColumns);
    for (const ProgressionRow& row : plan.rows) AppendCsvRow(csv, PlanRow(row, Grouping::None));
    // The reason takes a row of its own with one cell, right under the plan, and is left out when
    // the plan gives none.
    if (!plan.why.empty()) AppendCsvRow(csv, std::array<std::string_view, 1>{plan.why});
    csv += kCsvLineEnd;
    AppendCaptioned(csv, kRiskCaptions, PlanRiskTexts(plan, Grouping::None));
    AppendCsvRow(csv, std::array<std::string, 1>{RiskSentence(plan)});
    csv += kCsvLineEnd;
    AppendCaptioned(csv, kReplayCaptions, PlanReplayTexts(replay, plan.rows.size(), Grouping::None));
    csv += kCsvLineEnd;
    AppendCsvRow(csv, kReplayCycleColumns);
    int number = 0;
    for (const ProgressionCycle& cycle : replay.cycles)
        AppendCsvRow(csv, CycleRow(++number, cycle, false, archive, Grouping::None));
    // The open cycle continues the numbering: after 3 finished cycles it is row 4. Passing true
    // makes its outcome "in corso" whatever `won` holds.
    if (replay.open) AppendCsvRow(csv, CycleRow(++number, *replay.open, true, archive, Grouping::None));
    return csv;
}
