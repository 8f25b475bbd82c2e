#include "bets/bet_additions.h"

#include "archive/wheel.h"
#include "bets/bet_numbers.h"

#include <algorithm>
#include <cstddef>

namespace {

void Select(ToggleFlags& flags, int number) {
    if (number >= kLowestNumber && number <= kHighestNumber)
        flags[static_cast<std::size_t>(number - kLowestNumber)] = 1;
}

}  // namespace

ToggleFlags FlagsWithNumbersAdded(std::string_view numbersText, std::string_view wheelsText,
                                  std::span<const int> numbers) {
    ToggleFlags flags{};
    for (const int number : ReadBetNumbers(numbersText).numbers) Select(flags, number);
    for (const int number : numbers) Select(flags, number);
    while (!wheelsText.empty()) {
        const std::size_t stop = std::min(wheelsText.find('.'), wheelsText.size());
        const auto code = std::find(kWheelCodes.begin(), kWheelCodes.end(), wheelsText.substr(0, stop));
        if (code != kWheelCodes.end())
            flags[static_cast<std::size_t>(kNumberToggles + (code - kWheelCodes.begin()))] = 1;
        wheelsText.remove_prefix(std::min(stop + 1, wheelsText.size()));
    }
    return flags;
}
