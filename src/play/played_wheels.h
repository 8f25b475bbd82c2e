#pragma once

#include "bets/win_evaluation.h"

#include <string>
#include <string_view>
#include <vector>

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

// The wheels a player types in a field of our windows ("BA NA", "ba,na.", "TT RN"): the codes in
// either case, between the separators of any typed list (TypedItems), TT and RN as in a play's
// wheels text. Every item that is no code, or a code typed again, is left out as typed.
struct TypedWheels {
    WheelSet wheels = 0;
    std::vector<std::string> leftOut;
    std::string error;  // kNoWheelMessage when no wheel is played

    bool ok() const { return error.empty(); }
    // What the field's message says: why nothing is played, then what was left out ("Tralasciato: ...").
    std::string Message() const;
};

TypedWheels ReadTypedWheels(std::string_view text);

// "BA NA", or "TT" and "TT RN" for the ten city wheels without and with the Nazionale.
std::string PlayedWheelsText(WheelSet wheels);
