#pragma once

#include <array>
#include <string_view>

// The eleven wheels in archive order, which is also the order of the rows on the main window.
enum class Wheel : int {
    BARI,
    CAGLIARI,
    FIRENZE,
    GENOVA,
    MILANO,
    NAPOLI,
    PALERMO,
    ROMA,
    TORINO,
    VENEZIA,
    NAZIONALE,
};

inline constexpr int kWheelCount = 11;
inline constexpr int kNumbersPerWheel = 5;
// The places in the order drawn, 1st to 5th estratto: the estratto determinato stakes on one.
inline constexpr int kPositionCount = kNumbersPerWheel;
inline constexpr int kShownNumbers = kWheelCount * kNumbersPerWheel;

// The numbers of the game.
inline constexpr int kLowestNumber = 1;
inline constexpr int kHighestNumber = 90;

// A two-letter code naming a wheel in bet texts and reports.
using WheelCode = std::string_view;

// The twelfth code, "TT", names no wheel: it is the last wheel button of the bet composer.
inline constexpr std::array<WheelCode, 12> kWheelCodes = {"BA", "CA", "FI", "GE", "MI", "NA",
                                                          "PA", "RO", "TO", "VE", "RN", "TT"};

inline constexpr std::array<std::string_view, kWheelCount> kWheelCaptions = {
    "BARI",    "CAGLIARI", "FIRENZE", "GENOVA",  "MILANO",   "NAPOLI",
    "PALERMO", "ROMA",     "TORINO",  "VENEZIA", "NAZIONALE"};

constexpr int WheelPosition(Wheel wheel) { return static_cast<int>(wheel); }
constexpr WheelCode CodeOf(Wheel wheel) { return kWheelCodes[static_cast<std::size_t>(wheel)]; }
