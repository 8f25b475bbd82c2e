#pragma once

#include "play/play.h"
#include "play/stake_fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The fields of "Giocata in euro" read into a play: the bet's two texts and the stake texts.
// Each fault is told beside the field it belongs to; there is a play only when there is none.
struct PlayFormTexts {
    std::string_view numbers;  // the bet's numbers text, "5.12.33."
    std::string_view wheels;   // the bet's wheels text, "BA.NA." or "TT."
    StakeTexts stakes;         // as typed, in the stake form's order
};

struct PlayForm {
    std::vector<std::int32_t> numbers;  // what the numbers text gives, ascending
    WheelSet wheels = 0;
    std::string numbersMessage;
    std::string wheelsMessage;
    // The cost of a colpo, or the cap, is told once the numbers and the stakes read.
    StakeFieldsRead stakeFields;
    std::optional<Play> play;

    // The first message shown, in the order of the fields; empty when there is a play.
    std::string FirstMessage() const;
};

PlayForm ReadPlayForm(const PlayFormTexts& texts);
