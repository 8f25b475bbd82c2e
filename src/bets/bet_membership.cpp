#include "bets/bet_membership.h"

#include <algorithm>
#include <bit>

BetMembership::BetMembership(const BetEntries& bet) {
    for (const std::int32_t number : bet) {
        if (InRange(number)) {
            m_words[static_cast<std::size_t>(number / kWordBits)] |= std::uint64_t{1} << (number % kWordBits);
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
    if (InRange(number)) {
        return (m_words[static_cast<std::size_t>(number / kWordBits)] >> (number % kWordBits)) & 1U;
    }
    return number > kLastInRange && ContainsBeyond(number);
}

int BetMembership::HitsOnWheel(const std::array<std::int32_t, kNumbersPerWheel>& drawn) const {
    // The wheel's numbers in the same bit layout: the common bits are the distinct hits.
    Words wheel{};
    int beyondHits = 0;
    for (std::size_t place = 0; place < drawn.size(); ++place) {
        const std::int32_t number = drawn[place];
        if (InRange(number)) {
            wheel[static_cast<std::size_t>(number / kWordBits)] |= std::uint64_t{1} << (number % kWordBits);
        } else if (m_beyondCount > 0 && number > kLastInRange && ContainsBeyond(number) &&
                   std::find(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(place), number) ==
                       drawn.begin() + static_cast<std::ptrdiff_t>(place)) {
            ++beyondHits;
        }
    }
    return std::popcount(wheel[0] & m_words[0]) + std::popcount(wheel[1] & m_words[1]) + beyondHits;
}
