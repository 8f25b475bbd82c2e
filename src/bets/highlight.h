#pragma once

#include "archive/draw_record.h"
#include "bets/number_list.h"

#include <bitset>

// Which of the 55 number fields show a number of the bet: place 5w + i is number i of wheel w.
// Only entries of 1 or more are numbers, so an empty bet or a missing wheel (zeros) marks nothing.
std::bitset<kShownNumbers> FieldsToHighlight(const DrawRecord& shown, const BetEntries& bet);
