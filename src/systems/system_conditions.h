#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The conditions of a "sistema condizionato": rules on a set of numbers (a column, or the numbers of
// the massa drawn on a wheel) that players set to keep or drop combinations.
enum class ConditionKind { Pari, Somma, Decina, Cadenza, Figura, Distanza, Consecutivi, Fissi };

// How a rule's bounds are written: "1-3" for a range, "2" for a single bound, "7.21" for numbers.
enum class ConditionBounds { Range, Most, Least, Numbers };

struct ConditionRule {
    ConditionKind kind;
    std::string_view key;   // in the scenario's condizioni=, and the guide
    std::string_view name;  // as the window labels it
    ConditionBounds bounds;
    int least;  // the smallest bound the window offers
    int most;   // the largest
};

// One row per rule, in the order of ConditionKind; the window, the scenario command and the guide
// read this table, so a new rule is one row here and one case of ConditionHolds.
inline constexpr std::array<ConditionRule, 8> kConditionRules = {{
    {ConditionKind::Pari, "pari", "Numeri pari", ConditionBounds::Range, 0, 10},
    {ConditionKind::Somma, "somma", "Somma", ConditionBounds::Range, 0, 900},
    {ConditionKind::Decina, "decina", "Al pi\xC3\xB9 per decina", ConditionBounds::Most, 1, 10},
    {ConditionKind::Cadenza, "cadenza", "Al pi\xC3\xB9 per cadenza", ConditionBounds::Most, 1, 10},
    {ConditionKind::Figura, "figura", "Al pi\xC3\xB9 per figura", ConditionBounds::Most, 1, 10},
    {ConditionKind::Distanza, "distanza", "Distanza almeno", ConditionBounds::Least, 1, 89},
    {ConditionKind::Consecutivi, "consecutivi", "Consecutivi al pi\xC3\xB9", ConditionBounds::Most, 1, 10},
    {ConditionKind::Fissi, "fissi", "Numeri fissi", ConditionBounds::Numbers, 1, 90},
}};

struct Condition {
    ConditionKind kind = ConditionKind::Pari;
    int low = 0;               // Range: from; Most, Least: the bound
    int high = 0;              // Range: to
    std::vector<int> numbers;  // Fissi: ascending
};

using Conditions = std::vector<Condition>;

const ConditionRule& RuleOf(ConditionKind kind);

// "decina" holds for 11..20 being one decina, "figura" for the repeated sum of the digits (90 is 9).
int DecinaOf(int number);
int CadenzaOf(int number);
int FiguraOf(int number);

// Whether the ascending numbers meet one condition, or all of them. "Numeri fissi" is a rule on
// columns: on drawn numbers it always holds.
enum class ConditionOn { Column, Drawn };
bool ConditionHolds(const Condition& condition, std::span<const int> numbers, ConditionOn on);
bool MeetsConditions(const Conditions& conditions, std::span<const int> numbers, ConditionOn on);

// "pari:1-3,somma:100-250,decina:2,fissi:7.21": the conditions, or why not, in Italian.
struct ConditionsReading {
    Conditions conditions;
    std::string error;
};
ConditionsReading ReadConditions(std::string_view text);

// The same as ReadConditions reads it, and as the window and the reports name a condition:
// "pari da 1 a 3", "al più 2 per decina", "numeri fissi 7.21.".
std::string ConditionsKey(const Conditions& conditions);
std::string ConditionText(const Condition& condition);
