#pragma once

#include "play/play.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A progression: the stake raised after each lost colpo so that a win pays back everything spent so
// far plus the gain the player wants. The stake form's sorts scale together as one unit ("1 ambo +
// 0,50 terno" stays two to one), on the official steps of 5 cents, and each colpo takes the least
// stake that keeps the gain. A win here is the least the play can win in a colpo, so every win the
// plan counts on pays at least that.

inline constexpr int kMostProgressionColpi = 200;
inline constexpr std::string_view kNoProgressionStake = "La progressione non ha poste: indicarne almeno una.";

enum class GainKind { Euro, Percent };

struct ProgressionSettings {
    std::vector<std::int32_t> numbers;
    WheelSet wheels = 0;
    SortStakes stakes{};  // the proportions, and the first colpo's stake unless firstCost says more
    int colpi = 0;        // 1 to kMostProgressionColpi
    GainKind gainKind = GainKind::Euro;
    Cents gainCents = 0;  // per cycle won, for GainKind::Euro
    int gainPercent = 0;  // of what the cycle has spent, for GainKind::Percent
    Cents capital = 0;    // the most the player can spend on one cycle
    Cents firstCost = 0;  // the least cost of the first colpo; 0 for the stakes as given
};

struct ProgressionRow {
    int colpo = 0;
    SortStakes stakes{};
    Cents cost = 0;
    Cents spent = 0;     // up to and including this colpo
    Cents netIfWin = 0;  // the least a win at this colpo pays, after the withholding
    Cents gain = 0;      // netIfWin less spent
    Play play;           // priced at this colpo's stakes
};

// Why a plan stops before its colpi.
enum class PlanEnd { Complete, OverMostCost, OverCapital, OverCap, NoPlay };

struct ProgressionPlan {
    std::vector<ProgressionRow> rows;
    PlanEnd end = PlanEnd::Complete;
    int endsAt = 0;               // the colpo that could not be staked; 0 when every colpo was
    std::string why;              // what the window says of it; empty when complete
    double drawWins = 0.0;        // p: the chance that a colpo wins something on some played wheel
    double reaches = 0.0;         // the chance that one of the rows wins: 1 - (1 - p)^rows
    double losesAll = 0.0;        // (1 - p)^rows
    double expectedReturn = 0.0;  // the expected net wins per euro staked, any stake, any colpo
    Cents expectedNet = 0;        // of one cycle of the plan
    Cents flatExpectedNet = 0;    // of the plan's whole budget staked flat over its colpi
};

// The plan for the settings; a play that does not price (no numbers, a stake on a sort the numbers
// cannot make) gives no rows and PlanEnd::NoPlay, with the play's own message.
ProgressionPlan MakeProgressionPlan(const ProgressionSettings& settings);

// The stakes `units` steps of the settings' proportions make: each stake divided by what they have
// in common and taken 5 cents at a time. For 1 ambo and 0,50 terno a step is 0,10 and 0,05.
SortStakes StakesOfUnits(const SortStakes& proportions, std::int64_t units);
// How many steps the stakes as given are.
std::int64_t UnitsOf(const SortStakes& proportions);

// The least net a colpo of the play pays when it wins, over the draws that pay it something on one
// played wheel: the least of each count of its numbers drawn, in each set of positions, with or
// without an ambetto pair. 0 when nothing can win.
Cents LeastWinNet(const Play& play);

// The expected net of one cycle: each colpo played while none before it won, so with chance
// (1 - p)^(i - 1), and each euro staked returns `expectedReturn` on average.
Cents ExpectedCycleNet(std::span<const ProgressionRow> rows, double drawWins, double expectedReturn);
