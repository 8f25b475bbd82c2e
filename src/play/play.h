#pragma once

#include "archive/draw_record.h"
#include "bets/bet_membership.h"
#include "bets/win_evaluation.h"
#include "play/payout.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A play as the slip has it: 1 to 10 numbers, the wheels staked on, a stake on each sort. Each
// draw (colpo) costs the sum of the stakes, whatever the number of wheels: the stakes are shared out
// among the wheels, so a win on one wheel is divided by how many are played.

inline constexpr int kMostPlayNumbers = 10;
inline constexpr Cents kLeastCost = 100;
inline constexpr Cents kMostCost = 20'000;
// No play may be able to win more than this gross in one draw.
inline constexpr Cents kWinCap = 600'000'000;

struct Play {
    std::vector<std::int32_t> numbers;  // distinct, ascending
    WheelSet wheels = 0;
    int divisor = 0;  // how many wheels are played
    SortStakes stakes{};
    Cents cost = 0;  // of one draw
    // The gross win of one played wheel by how many of the numbers came out there (0 to 5): every
    // sort rounded on its own, then added up. Counts past the play's numbers cannot occur and stay 0.
    std::array<Cents, kNumbersPerWheel + 1> wheelWinByHits{};
    BetMembership membership{BetEntries{}};

    int NumberCount() const { return static_cast<int>(numbers.size()); }
    // The most a draw can pay gross: every played wheel with as many hits as it can hold.
    Cents LargestWin() const;
};

// What part of a play a problem is about, so the window puts its message beside that field.
enum class PlayField { Numbers, Wheels, Stake, Cost, Cap };

struct PlayProblem {
    PlayField field = PlayField::Numbers;
    int sort = 0;  // 1 to 5 for a stake's problem
    std::string message;

    friend bool operator==(const PlayProblem&, const PlayProblem&) = default;
};

struct PlayCheck {
    Play play;
    std::vector<PlayProblem> problems;  // empty when the play can be priced

    bool ok() const { return problems.empty(); }
    std::string FirstMessage() const { return problems.empty() ? std::string() : problems.front().message; }
};

// Checks a play and prepares it for pricing. Numbers must be 1 to 10 distinct numbers from 1 to 90;
// wheels at least one; every stake 0 or more in steps of 5 cents, none on a sort that needs more
// numbers than the play has; the cost of a draw 1 to 200 euro; and the largest possible gross win of a
// draw no more than the cap. A problem stops only the checks that depend on what it is about.
PlayCheck MakePlay(std::span<const std::int32_t> numbers, WheelSet wheels, const SortStakes& stakes);

// One draw priced for a play.
struct DrawPrice {
    Cents gross = 0;
    Cents tax = 0;
    Cents net = 0;
    // The hits of each played wheel (0 for a wheel not played).
    std::array<std::uint8_t, kWheelCount> hits{};
    // A played wheel has no numbers in this draw (the Nazionale before 2005): it wins nothing, and
    // the stake is spent all the same.
    bool lacksPlayedWheel = false;
};

DrawPrice PriceDraw(const Play& play, const DrawRecord& draw);

// What won in a draw, wheel by wheel in wheel order: "BA ambo ×2; NA estratto", each sort with the
// count of its winning combinations when more than one. Empty when nothing won.
std::string WhatWonText(const Play& play, const DrawPrice& price);
