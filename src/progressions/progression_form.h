#pragma once

#include "play/stake_fields.h"
#include "progressions/progression_plan.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fields of "Progressioni" read into a plan's settings: the bet's two texts from the main
// window, the stakes, and the plan's own four. Each fault is told beside its field; there are
// settings only when there is none. The cost of the stakes as typed is no fault: the plan scales them.
struct ProgressionTexts {
    std::string_view numbers;  // the bet's numbers text, "5.12."
    std::string_view wheels;   // the bet's wheels text, "BA."
    StakeTexts stakes;
    std::string_view colpi;    // 1 to 200
    std::string_view gain;     // "10" or "12,50" euros, "20%" of the spending
    std::string_view capital;  // euros
    std::string_view first;    // the first colpo's cost in euros; blank for the stakes as typed
};

struct ProgressionForm {
    std::vector<std::int32_t> numbers;
    WheelSet wheels = 0;
    std::string numbersMessage;
    std::string numbersNote;  // pieces of the numbers text left out
    std::string wheelsMessage;
    StakeFieldsRead stakeFields;
    std::string colpiMessage;
    std::string gainMessage;
    std::string capitalMessage;
    std::string firstMessage;
    std::optional<ProgressionSettings> settings;

    // The first message in the order of the fields; empty when there are settings.
    std::string FirstMessage() const;
};

ProgressionForm ReadProgressionForm(const ProgressionTexts& texts);
