#pragma once

#include "methods/case_record.h"
#include "methods/case_sequence.h"
#include "methods/method_chance.h"
#include "play/ledger.h"
#include "play/payout.h"

#include <cstdint>
#include <string>
#include <vector>

// A method played over the history and priced as "Giocata in euro" prices a play: the numbers of
// each case on the method's wheel only, the same stakes rules, pay table, rounding and withholding.

inline constexpr int kMostColpi = 100;
inline constexpr int kLeastWindow = 10;
inline constexpr int kMostWindow = 500;

// What part of the settings a problem is about, so the window puts its message beside that field.
// Draws: nothing to play after the draw shown.
enum class MethodField { PickCount, Colpi, Window, FixedNumbers, Stake, Cost, Draws };

struct MethodProblem {
    MethodField field = MethodField::PickCount;
    int sort = 0;  // 1 to 5 for a stake's problem
    std::string message;

    friend bool operator==(const MethodProblem&, const MethodProblem&) = default;
};

// The saldo after a case, at its last draw.
struct CaseSaldo {
    std::int32_t draw = 0;
    Cents balance = 0;
};

struct MethodMoney : Ledger {
    Cents cost = 0;  // of one colpo
    std::vector<CaseSaldo> saldo;
    // Net wins over spesa in parts per million (PartsPerMillionOf); 0 when nothing was spent.
    std::int64_t ReturnPpm() const;
};

// What chance gives the same play, beside the method's record.
struct MethodChance {
    int numbersPlayed = 0;
    int smallestSort = 0;
    double drawPays = 0.0;      // p
    double casePositive = 0.0;  // 1 - (1 - p)^N
    double expectedReturn = 0.0;
    CountInterval positiveCases;  // chance's 95 % of the closed cases
};

struct MethodResult {
    std::vector<MethodProblem> problems;  // nothing below is computed when there is one
    CaseSequence sequence;
    CaseRecord record;
    MethodMoney money;
    MethodChance chance;

    bool ok() const { return problems.empty(); }
    std::string FirstMessage() const { return problems.empty() ? std::string() : problems.front().message; }
};

// The settings' problems, each with its message: k from 1 to 5 (Numeri fissi: 1 to 10 numbers of
// the bet), 1 to kMostColpi colpi, a Frequenti window of kLeastWindow to kMostWindow draws, and the
// stakes as "Giocata in euro" takes them for that many numbers on one wheel.
std::vector<MethodProblem> CheckMethod(const MethodSettings& settings);

// Plays the method from the draw after shownDraw to lastDraw and prices every colpo. A stopped run
// returns what it had, which is no result to show.
MethodResult RunMethod(const DrawArchive& archive, int shownDraw, int lastDraw,
                       const MethodSettings& settings, const LongWork& work = {});

// Parts per million of a chance or a resa, rounded to the nearest.
std::int64_t PartsPerMillion(double fraction);
