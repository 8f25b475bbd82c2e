#pragma once

#include "archive/draw_archive.h"
#include "progressions/progression_plan.h"
#include "progressions/progression_replay.h"
#include "text/italian_format.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "Progressioni" as its window shows it and "Salva rapporto..." saves it: the plan a row a colpo,
// its risk, and the plan followed over the history, a row a cycle. Grouping::Thousands writes money
// as the window shows it ("1.234,00 €"), Grouping::None as a spreadsheet reads it ("1234,00").

inline constexpr std::array<std::string_view, 6> kPlanColumns = {"Colpo", "Poste",          "Costo",
                                                                 "Spesa", "Netto se vince", "Guadagno"};
enum PlanColumn : int {
    kPlanColpoColumn,
    kPlanStakesColumn,
    kPlanCostColumn,
    kPlanSpentColumn,
    kPlanNetColumn,
    kPlanGainColumn
};
using PlanRowTexts = std::array<std::string, kPlanColumns.size()>;
PlanRowTexts PlanRow(const ProgressionRow& row, Grouping grouping);

inline constexpr std::array<std::string_view, 8> kReplayCycleColumns = {"Ciclo", "Dal",   "Al",    "Colpi",
                                                                        "Esito", "Spesa", "Netto", "Saldo"};
using CycleRowTexts = std::array<std::string, kReplayCycleColumns.size()>;
// The row of cycle `number` (from 1); the open one says "in corso".
CycleRowTexts CycleRow(int number, const ProgressionCycle& cycle, bool open, const DrawArchive& archive,
                       Grouping grouping);

// "1,00 ambo + 0,50 terno": every staked sort, in the order of kStakeSorts.
std::string ProgressionStakesText(const SortStakes& stakes);

using CaptionedText = std::pair<std::string, std::string>;

enum RiskRow : std::size_t {
    kRiskDrawWins,
    kRiskReaches,
    kRiskLosesAll,
    kRiskExpected,
    kRiskFlat,
    kRiskRows
};
inline constexpr std::array<std::string_view, kRiskRows> kRiskCaptions = {
    "Un colpo vince (p)", "Il piano raggiunge il guadagno", "Il piano perde tutta la spesa",
    "Risultato atteso del piano", "Risultato atteso a posta fissa"};
using RiskTexts = std::array<std::string, kRiskRows>;
// Chances with four decimals of a percent, so that they read to the part per million.
RiskTexts PlanRiskTexts(const ProgressionPlan& plan, Grouping grouping);
// What the figures mean, with the plan's own resa.
std::string RiskSentence(const ProgressionPlan& plan);

enum ReplayRow : std::size_t {
    kReplayCycles,
    kReplayReached,
    kReplayLost,
    kReplayLongestLostRun,
    kReplayDeepest,
    kReplayBalance,
    kReplayOpen,
    kReplayRows
};
inline constexpr std::array<std::string_view, kReplayRows> kReplayCaptions = {
    "Cicli",
    "Hanno raggiunto il guadagno",
    "Persi",
    "Serie di cicli persi pi\xC3\xB9 lunga",
    "Il punto pi\xC3\xB9 basso",
    "Saldo",
    "In corso"};
using ReplayTexts = std::array<std::string, kReplayRows>;
ReplayTexts PlanReplayTexts(const ProgressionReplay& replay, std::size_t planColpi, Grouping grouping);

// The CSV of the report: the settings (caption and value a line), a blank line, the plan under
// Colpo;Poste;Costo;Spesa;Netto se vince;Guadagno and why it ends early, a blank line, the risk, a
// blank line, the replay's figures, a blank line, the cycles under Ciclo;Dal;Al;Colpi;Esito;Spesa;
// Netto;Saldo, the open one last.
std::string ProgressionCsv(const std::vector<CaptionedText>& settings, const ProgressionPlan& plan,
                           const ProgressionReplay& replay, const DrawArchive& archive);
