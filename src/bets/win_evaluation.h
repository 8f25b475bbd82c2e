#pragma once

#include "archive/draw_archive.h"
#include "bets/number_list.h"

#include <string>

// The highest number of hits of the bet over the eleven wheels of one draw; the code and a blank
// of every wheel with a hit are appended to wheelList.
int CountWheelHits(const DrawArchive& archive, int drawIndex, const BetEntries& bet, std::string& wheelList);

// The report of "Vincite": one CR LF line per later draw with a hit, with the running balance.
std::string EvaluateBet(const DrawArchive& archive, int currentDraw, int drawCount, const BetEntries& bet);
