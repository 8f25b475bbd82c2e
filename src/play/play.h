#pragma once

#include "archive/draw_record.h"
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
// h of the play's numbers and 5 - h others on one wheel hold at most h × (5 - h) ambetto pairs.
inline constexpr int kMostPairsOnWheel = 6;

struct Play {
    std::vector<std::int32_t> numbers;  // distinct, ascending
    WheelSet wheels = 0;
    int divisor = 0;  // how many wheels are played
    SortStakes stakes{};
    Cents cost = 0;  // of one draw
    // The gross win of one played wheel by how many of the numbers came out there (0 to 5): the five
    // sorts each rounded on their own, then added up. Counts past the play's numbers stay 0.
    std::array<Cents, kNumbersPerWheel + 1> wheelWinByHits{};
    // The estratto determinato's win on one played wheel when the number drawn in position j + 1 is
    // one of the play's.
    std::array<Cents, kPositionCount> determinatoWin{};
    int ambettoPairs = 0;
    // The ambetto's win on one played wheel by how many of its pairs came out there.
    std::array<Cents, kMostPairsOnWheel + 1> ambettoWinByPairs{};
    Cents largestWheelWin = 0;  // the most one played wheel can pay gross in a draw
    // What a drawn number tells, by the number (kNumberTableSize entries, those past 90 empty: a
    // number past the table is read as 91). Each of the play's numbers has a nibble of its own, the
    // i-th number bits 4i to 4i + 3. Two tables of words rather than one of pairs, so that a
    // number's place in either is the number itself, with no multiplication.
    // 0xF in its own nibble when the number is one of the play's.
    std::array<std::uint64_t, kNumberTableSize> playedOf{};
    // 1 in the nibble of each played number it makes an ambetto pair with.
    std::array<std::uint64_t, kNumberTableSize> partnersOf{};
    // What a number drawn in position j + 1 adds for the estratto determinato: its win, and a bit
    // 1 << (kPositionBit + j) when it is one of the play's numbers, whether that position is staked
    // or not. Added up over a wheel, the low bits give the win and the high ones the positions.
    static constexpr int kPositionBit = 56;
    std::array<std::array<Cents, kNumberTableSize>, kPositionCount> determinatoOf{};

    int NumberCount() const { return static_cast<int>(numbers.size()); }
    // The most a draw can pay gross: every played wheel with the most it can pay.
    Cents LargestWin() const { return divisor * largestWheelWin; }
};

// What part of a play a problem is about, so the window puts its message beside that field.
enum class PlayField { Numbers, Wheels, Stake, Cost, Cap };

struct PlayProblem {
    PlayField field = PlayField::Numbers;
    int sort = 0;  // for a stake's problem, its place in kStakeSorts counted from 1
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
// numbers than the play has; the cost of a draw (every stake added up) 1 to 200 euro; and the largest
// possible gross win of a draw, every sort at the most it can pay together, no more than the cap. A problem
// stops only the checks that depend on what it is about.
PlayCheck MakePlay(std::span<const std::int32_t> numbers, WheelSet wheels, const SortStakes& stakes);

// One draw priced for a play.
struct DrawPrice {
    Cents gross = 0;
    Cents tax = 0;
    Cents net = 0;
    // The hits of each played wheel (0 for a wheel not played).
    std::array<std::uint8_t, kWheelCount> hits{};
    // On each played wheel, bit j set when the number drawn in position j + 1 is one of the play's.
    std::array<std::uint8_t, kWheelCount> positions{};
    // The ambetto pairs drawn on each played wheel.
    std::array<std::uint8_t, kWheelCount> pairs{};
    // A played wheel has no numbers in this draw (the Nazionale before 2005): it wins nothing, and
    // the stake is spent all the same.
    bool lacksPlayedWheel = false;
};

// Prices a draw into `price`, which holds its defaults: a run prices its wins where it keeps them.
void PriceDraw(const Play& play, const DrawRecord& draw, DrawPrice& price);

inline DrawPrice PriceDraw(const Play& play, const DrawRecord& draw) {
    DrawPrice price;
    PriceDraw(play, draw, price);
    return price;
}

// Whether the play's estratto determinato and ambetto win nothing: then what a draw pays follows
// from the hits of each played wheel alone.
bool PaysOnHitsAlone(const Play& play);

// What won in a draw, wheel by wheel in wheel order: "BA ambo ×2, 2° estratto; NA ambetto ×2", each
// staked sort that won with the count of its winning combinations when more than one. Empty when
// nothing won.
std::string WhatWonText(const Play& play, const DrawPrice& price);
