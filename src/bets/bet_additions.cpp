/*
 * Builds the flags from all clear: the numbers of the text and the added ones pass the same range
 * test, then the wheel codes set the flags that follow the numbers.
 */
#include "bets/bet_additions.h"

#include "archive/wheel.h"
#include "bets/bet_numbers.h"

#include <cstddef>

namespace {

void Select(ToggleFlags& flags, int number) {
    // Number 1 sets flag 0 and 90 sets flag 89; a repeated number changes nothing.
    if (number >= kLowestNumber && number <= kHighestNumber)
        flags[static_cast<std::size_t>(number - kLowestNumber)] = 1;
}

}  // namespace

ToggleFlags FlagsWithNumbersAdded(std::string_view numbersText, std::string_view wheelsText,
                                  std::span<const int> numbers) {
    ToggleFlags flags{};
    for (const int number : ReadBetNumbers(numbersText).numbers) Select(flags, number);
    for (const int number : numbers) Select(flags, number);
    const WheelCodeSet codes = WheelCodesOf(wheelsText);
    for (int j = 0; j < kWheelToggles; ++j) {
        if (((codes >> j) & 1U) != 0) flags[static_cast<std::size_t>(kNumberToggles + j)] = 1;
    }
    return flags;
}
