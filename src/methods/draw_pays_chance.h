#pragma once

#include "play/payout.h"

#include <cstdint>
#include <span>
#include <vector>

// p, the chance that one draw of one wheel pays a play something, for every sort staked: some sort
// of the five from the smallest staked up, a staked position of the estratto determinato holding
// one of the numbers, or an ambetto pair drawn. The ambetto depends on which numbers are played,
// not only on how many, so the numbers themselves are given (distinct, 1 to 90, at most 10).
double DrawPaysChance(std::span<const std::int32_t> numbers, const SortStakes& stakes);

// Numbers to stand for a method's picks, which change from case to case: `count` numbers no two of
// which stand side by side or one apart, as picks mostly are; their ambetto pairs are the most a
// count of numbers can have.
std::vector<std::int32_t> SpreadNumbers(int count);
