#include "play/played_wheels.h"

#include <algorithm>

namespace {

constexpr std::string_view kTutte = "TT";

}  // namespace

PlayedWheels ReadPlayedWheels(std::string_view wheelsText) {
    WheelSet named = 0;
    bool tutte = false;
    while (!wheelsText.empty()) {
        const std::size_t stop = std::min(wheelsText.find('.'), wheelsText.size());
        const std::string_view code = wheelsText.substr(0, stop);
        tutte = tutte || code == kTutte;
        for (int wheel = 0; wheel < kWheelCount; ++wheel) {
            if (kWheelCodes[static_cast<std::size_t>(wheel)] == code) named |= WheelSet(1U << wheel);
        }
        wheelsText.remove_prefix(std::min(stop + 1, wheelsText.size()));
    }
    const WheelSet wheels = tutte ? WheelSet(kCityWheels | (named & kNazionaleWheel)) : named;
    if (wheels == 0) return {0, std::string(kNoWheelMessage)};
    return {wheels, {}};
}

std::string PlayedWheelsText(WheelSet wheels) {
    std::string text;
    WheelSet rest = wheels;
    if ((wheels & kCityWheels) == kCityWheels) {
        text = kTutte;
        rest = WheelSet(wheels & ~kCityWheels);
    }
    for (int wheel = 0; wheel < kWheelCount; ++wheel) {
        if (((rest >> wheel) & 1U) == 0) continue;
        if (!text.empty()) text += ' ';
        text += kWheelCodes[static_cast<std::size_t>(wheel)];
    }
    return text;
}
