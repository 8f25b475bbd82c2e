#pragma once

#include "archive/draw_archive.h"
#include "bets/bet_membership.h"
#include "bets/number_list.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A set of wheels, bit w standing for the wheel at position w.
using WheelSet = std::uint16_t;
inline constexpr WheelSet kAllWheels = (1U << kWheelCount) - 1;

// The highest number of hits of the bet over the wheels of one draw (all eleven unless `wheels`
// names fewer); the code and a blank of every counted wheel with a hit are appended to wheelList.
// The bet comes prepared (BetMembership of the parsed entries): an evaluation prepares it once and
// asks about every draw, which costs less than preparing it.
int CountWheelHits(const DrawArchive& archive, int drawIndex, const BetMembership& bet,
                   std::string& wheelList, WheelSet wheels = kAllWheels);

// What one later draw did to the bet.
struct DrawOutcome {
    std::int32_t index = 0;
    std::int32_t best = 0;
    bool wins = false;
    double score = 0.0;    // what the draw added to the balance
    double balance = 0.0;  // the running balance after it
    std::array<char, kDateCapacity + 1> date{};
    std::uint32_t wheelListStart = 0;
    std::uint32_t wheelListSize = 0;

    std::string_view Date() const;
};

// The outcome of every later draw, in order; the report and the export both read it.
struct BetEvaluation {
    std::int32_t currentDraw = 0;
    int numbersInBet = 0;
    std::vector<DrawOutcome> draws;
    std::string wheelLists;  // every draw's wheel list, one after the other

    std::string_view WheelList(const DrawOutcome& draw) const {
        return std::string_view(wheelLists).substr(draw.wheelListStart, draw.wheelListSize);
    }
    // How many draws after the shown one the draw came: 1 for the next one.
    std::int64_t DistanceOf(const DrawOutcome& draw) const { return std::int64_t{draw.index} - currentDraw; }
};

// Walks the draws after currentDraw up to drawCount (no further than the archive goes).
BetEvaluation EvaluateDraws(const DrawArchive& archive, int currentDraw, int drawCount, const BetEntries& bet,
                            WheelSet wheels = kAllWheels);

// The report of "Vincite": one CR LF line per evaluated draw with a hit, with the running balance.
std::string ReportOf(const BetEvaluation& evaluation);
std::string EvaluateBet(const DrawArchive& archive, int currentDraw, int drawCount, const BetEntries& bet);

// The name of a best count as the report writes it ("AMBO"); counts past five keep the last name.
std::string_view CategoryName(int best);

// The balance as the report writes it: two decimals, a full stop, no grouping ("-812.00").
std::string BalanceText(double balance);
// The same balance in integer cents, rounded as BalanceText rounds it, so that every text of money
// made from it agrees with the report; held at the ends of the 64-bit range (NaN gives 0).
std::int64_t BalanceCents(double balance);

inline constexpr double kStake = 2.0;
