#include "play/played_wheels.h"

#include "bets/bet_texts.h"

#include <algorithm>

namespace {

constexpr std::string_view kTutte = "TT";
// TT is the code after the eleven wheels'.
constexpr int kTutteCode = kWheelCount;

}  // namespace

PlayedWheels ReadPlayedWheels(std::string_view wheelsText) {
    const WheelCodeSet codes = WheelCodesOf(wheelsText);
    const auto named = static_cast<WheelSet>(codes & kAllWheels);
    const bool tutte = (codes >> kTutteCode) & 1U;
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
