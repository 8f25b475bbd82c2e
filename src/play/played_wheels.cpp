/*
 * Reads wheel codes into a set of played wheels and writes such a set back as codes. Both readers
 * gather the codes as bits, TT being one more bit, and pass them through WheelsOfCodes, so TT
 * means the same in each. ReadTypedWheels also keeps the items it did not use, which Message joins
 * to the error.
 */
#include "play/played_wheels.h"

#include "bets/bet_texts.h"
#include "bets/typed_list.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kTutte = "TT";
// TT is the code after the eleven wheels'.
constexpr int kTutteCode = kWheelCount;

// TT stands for the ten city wheels; beside it only RN adds a wheel.
WheelSet WheelsOfCodes(WheelCodeSet codes) {
    // The mask drops the TT bit, which is no wheel of its own. BA beside TT gives the ten city
    // wheels, RN beside TT all eleven.
    const auto named = static_cast<WheelSet>(codes & kAllWheels);
    const bool tutte = (codes >> kTutteCode) & 1U;
    return tutte ? WheelSet(kCityWheels | (named & kNazionaleWheel)) : named;
}

// The place of a code in kWheelCodes, in either case; -1 for an item that is no code.
int CodeIndex(std::string_view item) {
    // Only the typed letter is raised, so the table's codes have to be upper case. The cast is
    // needed because toupper is undefined for a negative char.
    const auto same = [item](WheelCode code) {
        return code.size() == item.size() &&
               std::equal(code.begin(), code.end(), item.begin(),
                          [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); });
    };
    const auto code = std::find_if(kWheelCodes.begin(), kWheelCodes.end(), same);
    return code == kWheelCodes.end() ? -1 : static_cast<int>(code - kWheelCodes.begin());
}

}  // namespace

PlayedWheels ReadPlayedWheels(std::string_view wheelsText) {
    const WheelSet wheels = WheelsOfCodes(WheelCodesOf(wheelsText));
    if (wheels == 0) return {0, std::string(kNoWheelMessage)};
    return {wheels, {}};
}

TypedWheels ReadTypedWheels(std::string_view text) {
    TypedWheels read;
    WheelCodeSet codes = 0;
    for (const std::string_view item : TypedItems(text)) {
        const int code = CodeIndex(item);
        const auto bit = static_cast<WheelCodeSet>(code < 0 ? 0U : 1U << code);
        // In "BA ba" the second item is left out, its bit being set already. BA after TT is not:
        // its bit is new, though it adds no wheel.
        if (bit == 0 || (codes & bit) != 0) {
            read.leftOut.emplace_back(item);
            continue;
        }
        codes |= bit;
    }
    read.wheels = WheelsOfCodes(codes);
    if (read.wheels == 0) read.error = kNoWheelMessage;
    return read;
}

std::string TypedWheels::Message() const {
    const std::string note = LeftOutNote(leftOut);
    if (error.empty() || note.empty()) return error + note;
    return error + ' ' + note;
}

std::string PlayedWheelsText(WheelSet wheels) {
    std::string text;
    WheelSet rest = wheels;
    if ((wheels & kCityWheels) == kCityWheels) {
        text = kTutte;
        // With the city bits cleared the loop can add only RN. Nine city wheels skip this branch
        // and are written one by one.
        rest = WheelSet(wheels & ~kCityWheels);
    }
    for (int wheel = 0; wheel < kWheelCount; ++wheel) {
        if (((rest >> wheel) & 1U) == 0) continue;
        if (!text.empty()) text += ' ';
        text += kWheelCodes[static_cast<std::size_t>(wheel)];
    }
    return text;
}
