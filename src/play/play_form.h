#pragma once

#include "play/play.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The fields of "Giocata in euro" read into a play: the bet's two texts and the five stake texts.
// Each fault is told beside the field it belongs to; there is a play only when there is none.
struct PlayFormTexts {
    std::string_view numbers;                         // the bet's numbers text, "5.12.33."
    std::string_view wheels;                          // the bet's wheels text, "BA.NA." or "TT."
    std::array<std::string_view, kSortCount> stakes;  // as typed, estratto first
};

struct PlayForm {
    std::vector<std::int32_t> numbers;  // what the numbers text gives, ascending
    WheelSet wheels = 0;
    // A sort's field takes a stake only when the play has at least as many numbers as the sort needs;
    // a closed field counts as no stake, whatever it holds.
    std::array<bool, kSortCount> sortOpen{};
    std::string numbersMessage;
    std::string wheelsMessage;
    std::array<std::string, kSortCount> stakeMessages;
    std::string costMessage;  // the cost of a colpo, or the cap; told once the numbers read
    std::optional<Play> play;

    // The first message shown, in the order of the fields; empty when there is a play.
    std::string FirstMessage() const;
};

PlayForm ReadPlayForm(const PlayFormTexts& texts);
