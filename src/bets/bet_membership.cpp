/*
 * Gives each distinct in-range number of the bet a bit of its own, so the hits on a wheel are the
 * bit count of the OR of its numbers' bits. Numbers above the range are kept in a short list and
 * searched one by one; those below it never match.
 */
#include "bets/bet_membership.h"

#include <algorithm>

BetMembership::BetMembership(const BetEntries& bet) {
    int distinct = 0;
    for (const std::int32_t number : bet) {
        if (InRange(number)) {
            auto& bit = m_bitOf[static_cast<std::size_t>(number)];
            // The counter moves only for a new number: a bet of 5, 9, 5 gives 5 the bit 1 and 9
            // the bit 2.
            if (bit == 0) bit = static_cast<NumberBits>(1U << distinct++);
        } else if (number > kLastInRange && !ContainsBeyond(number)) {
            m_beyond[static_cast<std::size_t>(m_beyondCount++)] = number;
        }
    }
}

bool BetMembership::ContainsBeyond(std::int32_t number) const {
    const auto end = m_beyond.begin() + m_beyondCount;
    return std::find(m_beyond.begin(), end, number) != end;
}

bool BetMembership::Contains(std::int32_t number) const {
    if (InRange(number)) return m_bitOf[static_cast<std::size_t>(number)] != 0;
    return number > kLastInRange && ContainsBeyond(number);
}

// A number drawn twice counts once: the OR absorbs the repeat in range, and the search of the
// earlier places does so beyond it.
int BetMembership::HitsOnUnusualWheel(const std::array<std::int32_t, kNumbersPerWheel>& drawn) const {
    unsigned bits = 0;
    int beyond = 0;
    for (auto place = drawn.begin(); place != drawn.end(); ++place) {
        if (InRange(*place)) {
            bits |= m_bitOf[static_cast<std::size_t>(*place)];
        } else if (*place > kLastInRange && ContainsBeyond(*place) &&
                   std::find(drawn.begin(), place, *place) == place) {
            ++beyond;
        }
    }
    return kBitCount[bits] + beyond;
}

BetMembership::DrawHits BetMembership::HitsOfUnusualDraw(const DrawnNumbers& numbers, unsigned chosen) const {
    DrawHits hits;
    for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel) {
        // Wheels left out of chosen affect neither result; withHits uses the same bit places as
        // chosen.
        if (((chosen >> wheel) & 1U) == 0) continue;
        const int onWheel = HitsOnWheel(numbers[wheel]);
        hits.best = std::max(hits.best, onWheel);
        hits.withHits |= static_cast<unsigned>(onWheel > 0) << wheel;
    }
    return hits;
}
