#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kBetEntries = 10;
using BetEntries = std::array<std::int32_t, kBetEntries>;

// Reads the first ten numbers of a numbers text ("5.12.33."): every number is closed by a full stop,
// the list ends at the first empty piece; unfilled entries are 0.
void ParseNumberList(BetEntries& out, std::string text);
