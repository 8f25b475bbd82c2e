/*
 * Looks up each number of the shown draw in the bet and marks the matching fields.
 */
#include "bets/highlight.h"

#include "bets/bet_membership.h"

std::bitset<kShownNumbers> FieldsToHighlight(const DrawRecord& shown, const BetEntries& bet) {
    const BetMembership membership(bet);
    std::bitset<kShownNumbers> marked;
    for (std::size_t wheel = 0; wheel < shown.numbers.size(); ++wheel) {
        for (std::size_t place = 0; place < shown.numbers[wheel].size(); ++place) {
            // The number at place 3 of wheel 2 marks bit 2 * 5 + 3 = 13.
            if (membership.Contains(shown.numbers[wheel][place]))
                marked.set(wheel * kNumbersPerWheel + place);
        }
    }
    return marked;
}
