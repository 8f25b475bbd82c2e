/*
 * Turns the toggle flags into the two texts of a bet, and a wheels text back into a set of bits.
 * The flags share one array, those of the wheels behind those of the numbers, so wheel code j is
 * read at kNumberToggles + j.
 */
#include "bets/bet_texts.h"

#include "archive/wheel.h"

#include <algorithm>
#include <cassert>

void FlipToggle(ToggleFlags& flags, int k) {
    assert(k >= 0 && k < kToggleCount);
    auto& flag = flags[static_cast<std::size_t>(k)];
    flag = flag == 1 ? 0 : 1;
}

std::string BuildNumbersText(const ToggleFlags& flags) {
    std::string text;
    for (int i = 0; i < kNumberToggles; ++i) {
        if (flags[static_cast<std::size_t>(i)] != 1) continue;
        text += std::to_string(i + 1);
        text += '.';
    }
    return text;
}

std::string BuildWheelsText(const ToggleFlags& flags) {
    static_assert(kWheelCodes.size() == kWheelToggles);
    std::string text;
    for (int j = 0; j < kWheelToggles; ++j) {
        if (flags[static_cast<std::size_t>(kNumberToggles + j)] != 1) continue;
        text += kWheelCodes[static_cast<std::size_t>(j)];
        text += '.';
    }
    return text;
}

WheelCodeSet WheelCodesOf(std::string_view wheelsText) {
    WheelCodeSet codes = 0;
    while (!wheelsText.empty()) {
        const std::size_t stop = std::min(wheelsText.find('.'), wheelsText.size());
        const auto code = std::find(kWheelCodes.begin(), kWheelCodes.end(), wheelsText.substr(0, stop));
        if (code != kWheelCodes.end()) codes |= static_cast<WheelCodeSet>(1U << (code - kWheelCodes.begin()));
        // After a last code without its full stop, stop + 1 would pass the end, which
        // remove_prefix must not do: "BA" gives min(3, 2) and leaves an empty rest.
        wheelsText.remove_prefix(std::min(stop + 1, wheelsText.size()));
    }
    return codes;
}
