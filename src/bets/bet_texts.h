#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Flags of the 102 toggle buttons: 0..89 the numbers 1..90, 90..101 the twelve wheel codes.
inline constexpr int kNumberToggles = 90;
inline constexpr int kWheelToggles = 12;
inline constexpr int kToggleCount = kNumberToggles + kWheelToggles;
using ToggleFlags = std::array<std::uint8_t, kToggleCount>;

// Flips flag k: 1 becomes 0, any other value becomes 1.
void FlipToggle(ToggleFlags& flags, int k);

// "5.12.33.": the selected numbers in ascending order, each followed by a full stop.
std::string BuildNumbersText(const ToggleFlags& flags);

// "BA.RO.": the selected wheel codes in table order, each followed by a full stop.
std::string BuildWheelsText(const ToggleFlags& flags);

// The codes a wheels text names ("BA.NA.TT."): bit j for code j of the table above, TT being bit
// 11. A last code without its full stop counts; pieces that are no code are passed over. What the
// codes stand for is the reader's to say.
using WheelCodeSet = std::uint16_t;
WheelCodeSet WheelCodesOf(std::string_view wheelsText);
