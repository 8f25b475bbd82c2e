#pragma once

#include "play/payout.h"

#include <string>
#include <string_view>

// Stakes go up in steps of 5 cents.
inline constexpr Cents kStakeStep = 5;

// A stake field as the player typed it: "1", "0,50", "2.5"; blank is 0. Either a comma or a full
// stop separates at most two decimals, and a final euro sign may follow.
struct StakeReading {
    Cents cents = 0;
    std::string error;  // why the text is no stake, as shown beside the field; empty when it is one

    bool ok() const { return error.empty(); }
};

StakeReading ReadStakeText(std::string_view text);

// The same rules for a stake already in cents: "" when it is a valid stake, else the message.
std::string StakeProblem(Cents cents);
