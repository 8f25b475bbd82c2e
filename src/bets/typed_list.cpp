/*
 * Splits text typed by a player into items, reads the items as numbers of the game and words the
 * note on those refused. ReadTypedNumbers goes through TypedItems and NumberOf, and its leftOut
 * list has the form that LeftOutNote takes.
 */
#include "bets/typed_list.h"

#include "archive/wheel.h"

#include <algorithm>
#include <bitset>
#include <cstddef>

namespace {

constexpr std::string_view kSeparators = ".,;- \t\r\n\v\f";
// More digits than this, past the leading zeros, are no number of the game whatever they say.
constexpr std::size_t kMostDigits = 2;

// The number an item of digits alone gives; 0, which no number of the game is, for any other.
int NumberOf(std::string_view item) {
    if (item.empty() || item.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    // Zeros go before the length test, so "007" is 7 while "100" is refused. In "00"
    // find_first_not_of gives npos, min removes the whole item and the value stays 0.
    item.remove_prefix(std::min(item.find_first_not_of('0'), item.size()));
    // The limit also keeps the sum below from overflowing on a long run of digits.
    if (item.size() > kMostDigits) return 0;
    int value = 0;
    for (const char c : item) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::vector<std::string_view> TypedItems(std::string_view text) {
    std::vector<std::string_view> items;
    while (!text.empty()) {
        // A run of separators is skipped as one, so no item is ever empty.
        const std::size_t start = text.find_first_not_of(kSeparators);
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find_first_of(kSeparators), text.size());
        items.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return items;
}

BetNumbers ReadTypedNumbers(std::string_view text) {
    std::bitset<kHighestNumber + 1> taken;
    BetNumbers read;
    for (const std::string_view item : TypedItems(text)) {
        const int number = NumberOf(item);
        // The 0 that NumberOf gives for a refused item fails the range test here, ahead of the bit
        // lookup.
        if (number < kLowestNumber || number > kHighestNumber ||
            taken.test(static_cast<std::size_t>(number))) {
            read.leftOut.emplace_back(item);
            continue;
        }
        taken.set(static_cast<std::size_t>(number));
    }
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        if (taken.test(static_cast<std::size_t>(number))) read.numbers.push_back(number);
    }
    return read;
}

std::string LeftOutNote(const std::vector<std::string>& items, std::string_view from) {
    if (items.empty()) return {};
    std::string note = items.size() == 1 ? "Tralasciato" : "Tralasciati";
    // `from` is joined straight to the word, so it has to bring its own leading blank.
    note += from;
    note += ": ";
    for (std::size_t k = 0; k < items.size(); ++k) note += (k > 0 ? ", \"" : "\"") + items[k] + '"';
    return note + '.';
}
