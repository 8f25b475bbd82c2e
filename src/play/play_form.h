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
    std::string_view colpi;    // blank or "tutti" for every draw after the one shown, else a count
};

struct PlayForm {
    std::vector<std::int32_t> numbers;  // what the numbers text gives, ascending
    WheelSet wheels = 0;
    std::string numbersMessage;
    // The pieces of the numbers text that gave no number, told beside the numbers; the play is
    // priced on the others.
    std::string numbersNote;
    std::string wheelsMessage;
    // The cost of a colpo, or the cap, is told once the numbers and the stakes read.
    StakeFieldsRead stakeFields;
    int colpi = 0;  // 0 for every draw after the one shown
    std::string colpiMessage;
    std::optional<Play> play;

    // The first message shown, in the order of the fields; empty when there is a play.
    std::string FirstMessage() const;
};

PlayForm ReadPlayForm(const PlayFormTexts& texts);

// "Colpi" as typed: blank, "tutti" (or "tutte"), or a whole number from 1 read as every count is
// (ReadTypedCount); a count past the draws left plays those left.
struct ColpiReading {
    int colpi = 0;  // 0 for every draw after the one shown
    std::string error;
};
ColpiReading ReadColpiText(std::string_view text);
