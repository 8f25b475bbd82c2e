#pragma once

#include "systems/conditioned_development.h"
#include "systems/system_builder.h"
#include "systems/system_history.h"

#include <string>
#include <vector>

// A conditioned system in words, as the "Sistemi" window, its slips and the guide say it.

// "Sviluppo filtrato" or "Garanzia condizionata".
std::string ConditionUseName(ConditionUse use);

// "pari:DA-A: Numeri pari, da 0 a 10": one line for each rule of kConditionRules, how it is written
// and what it bounds.
std::vector<std::string> ConditionRuleLines();

// "pari da 1 a 3, al più 2 per decina".
std::string ConditionsText(const Conditions& conditions);

// The live count: "Sviluppo filtrato: 1.234 colonne delle 3.003 dell'integrale", or "Garanzia
// chiesta su 1.843 delle 2.300 combinazioni"; the refusal when there is one.
std::string ConditionedCountText(ConditionUse use, const ConditionedCount& count);

// The summary's lines for a conditioned system: its conditions and what its columns were proven
// to meet ("Verificato: ambo se escono 3 garantito per 1.843 delle 2.300 combinazioni (80,1 %)").
std::vector<std::string> ConditionedSummaryLines(const DevelopedSystem& system);

// "La condizione si è verificata 214 volte su 301".
std::string ConditionEventsText(const ConditionEvents& events);

// The history's word on a conditioned system's guarantee: a conditional one must pay its sort at
// least every time the condition held; a filtered one that covers every combination, every time.
bool ConditionedGuaranteeBroken(const DevelopedSystem& system, const SystemHistory& history);
std::string ConditionedKeptText(const DevelopedSystem& system, const SystemHistory& history);
