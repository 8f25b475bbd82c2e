#include "bets/bet_numbers.h"

#include "archive/decimal.h"
#include "archive/wheel.h"

#include <bitset>
#include <cstddef>

BetNumbers ReadBetNumbers(std::string_view numbersText) {
    std::bitset<kHighestNumber + 1> taken;
    BetNumbers read;
    bool listEnded = false;
    while (!numbersText.empty()) {
        const std::size_t stop = numbersText.find('.');
        const std::string_view piece = numbersText.substr(0, stop);
        if (stop == std::string_view::npos) {
            numbersText = {};
        } else {
            numbersText.remove_prefix(stop + 1);
        }
        if (piece.empty()) {
            listEnded = true;
            continue;
        }
        const std::int32_t number = DecimalPrefixValue(piece);
        const bool closed = stop != std::string_view::npos;
        // The range tests come before the bit lookup because test() throws on an index past the
        // set.
        if (listEnded || !closed || number < kLowestNumber || number > kHighestNumber ||
            taken.test(static_cast<std::size_t>(number))) {
            read.leftOut.emplace_back(piece);
            continue;
        }
        taken.set(static_cast<std::size_t>(number));
    }
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        if (taken.test(static_cast<std::size_t>(number))) read.numbers.push_back(number);
    }
    return read;
}
