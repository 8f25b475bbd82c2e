#pragma once

#include "bets/win_evaluation.h"

#include <string>
#include <string_view>

inline constexpr WheelSet kNazionaleWheel = WheelSet(1U << WheelPosition(Wheel::NAZIONALE));
// The ten city wheels that "TT" ("Tutte") stands for: every wheel but the Nazionale.
inline constexpr WheelSet kCityWheels = kAllWheels & ~kNazionaleWheel;

// The wheels a play's wheels text ("BA.NA.", "TT.RN.") stakes on. TT stands for the ten city wheels;
// beside it RN adds the Nazionale and any other code adds nothing. Pieces that are no wheel code
// are passed over.
struct PlayedWheels {
    WheelSet wheels = 0;
    std::string error;  // why no wheel is played, as the window shows it; empty when some are

    bool ok() const { return error.empty(); }
};

inline constexpr std::string_view kNoWheelMessage =
    "La giocata non ha ruote: sceglierne almeno una, o TT per tutte.";

PlayedWheels ReadPlayedWheels(std::string_view wheelsText);

// "BA NA", or "TT" and "TT RN" for the ten city wheels without and with the Nazionale.
std::string PlayedWheelsText(WheelSet wheels);
