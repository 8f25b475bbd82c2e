/*
 * Reads the stake texts into amounts by sort, and keeps a message for each stake field plus one
 * for the cost. ReadStakeFields fills the field messages first; TellStake and TellCost then add
 * later findings without replacing a message already there.
 */
#include "play/stake_fields.h"

#include "play/stake_text.h"

#include <algorithm>

std::size_t StakeFieldOf(int sort) {
    const auto* field = std::find_if(kStakeFields.begin(), kStakeFields.end(),
                                     [sort](const StakeFieldKind& kind) { return kind.sort == sort; });
    // A sort that has no field gives the place past the last one, which TellStake turns away by
    // its bound.
    return static_cast<std::size_t>(field - kStakeFields.begin());
}

void StakeFieldsRead::TellStake(int sort, std::string message) {
    const std::size_t field = StakeFieldOf(sort);
    if (field < kStakeFieldCount && messages[field].empty()) messages[field] = std::move(message);
}

void StakeFieldsRead::TellCost(std::string message) {
    if (costMessage.empty()) costMessage = std::move(message);
}

std::string StakeFieldsRead::FirstMessage() const {
    for (const std::string& message : messages) {
        if (!message.empty()) return message;
    }
    return costMessage;
}

StakeFieldsRead ReadStakeFields(const StakeTexts& texts, std::size_t numberCount) {
    StakeFieldsRead fields;
    for (std::size_t k = 0; k < kStakeFieldCount; ++k) {
        const StakeFieldKind& kind = kStakeFields[k];
        fields.open[k] =
            numberCount >=
            static_cast<std::size_t>(kStakeSorts[static_cast<std::size_t>(kind.sort - 1)].leastNumbers);
        // The text of a closed field is not read, so whatever is left in it neither stakes
        // anything nor makes read false.
        if (!fields.open[k]) continue;
        StakeReading stake = ReadStakeText(texts[k]);
        fields.stakes[static_cast<std::size_t>(kind.sort - 1)] = stake.cents;
        fields.read = fields.read && stake.ok();
        fields.messages[k] = std::move(stake.error);
    }
    return fields;
}
