/*
 * Chooses the numbers of one case, either by ranking 1..90 on a tracker's figures or by a seeded
 * partial shuffle. The ranked picks differ only in the ordering they hand to FirstOf, and read the
 * tracker as it stands at the call. The random pick advances the caller's generator, so the order
 * of calls decides which numbers each case gets.
 */
#include "methods/method_picks.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// The k first numbers of 1..90 in the order `before` gives, handed back ascending.
template <class Before>
PickedNumbers FirstOf(int k, Before before) {
    // `before` must leave no ties, because partial_sort does not keep equal elements in order; the
    // callers end on a < b for that. Places past count stay zero, which matters because
    // PickedNumbers compares its whole array.
    std::array<std::int32_t, kHighestNumber> all{};
    std::iota(all.begin(), all.end(), kLowestNumber);
    const auto count = static_cast<std::ptrdiff_t>(std::clamp(k, 0, kMostPicked));
    std::partial_sort(all.begin(), all.begin() + count, all.end(), before);
    PickedNumbers picked;
    std::copy(all.begin(), all.begin() + count, picked.numbers.begin());
    picked.count = static_cast<std::int32_t>(count);
    std::sort(picked.numbers.begin(), picked.numbers.begin() + count);
    return picked;
}

}  // namespace

std::uint64_t CaseRandom::Next() {
    m_state += 0x9E3779B97F4A7C15U;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
}

std::uint32_t CaseRandom::Below(std::uint32_t bound) {
    // Outputs at or past the last whole multiple of bound are drawn again, so no value is favoured.
    constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
    // With bound 90, kTop % 90 is 15, so the 16 highest outputs are refused and every remainder is
    // left with equally many values. A bound of 0 would divide by zero.
    const std::uint64_t limit = kTop - kTop % bound;
    std::uint64_t value = Next();
    while (value >= limit) value = Next();
    return static_cast<std::uint32_t>(value % bound);
}

PickedNumbers PickMostDelayed(const WheelTracker& tracker, int k) {
    return FirstOf(k, [&tracker](std::int32_t a, std::int32_t b) {
        const std::int32_t delayA = tracker.Delay(a);
        const std::int32_t delayB = tracker.Delay(b);
        return delayA != delayB ? delayA > delayB : a < b;
    });
}

PickedNumbers PickMostFrequent(const WheelTracker& tracker, int k) {
    return FirstOf(k, [&tracker](std::int32_t a, std::int32_t b) {
        const std::int32_t frequencyA = tracker.WindowFrequency(a);
        const std::int32_t frequencyB = tracker.WindowFrequency(b);
        if (frequencyA != frequencyB) return frequencyA > frequencyB;
        const std::int32_t delayA = tracker.Delay(a);
        const std::int32_t delayB = tracker.Delay(b);
        return delayA != delayB ? delayA > delayB : a < b;
    });
}

PickedNumbers PickAtRandom(CaseRandom& random, int k) {
    // The first k places of a shuffle of 1..90, one exchange per place.
    std::array<std::int32_t, kHighestNumber> all{};
    std::iota(all.begin(), all.end(), kLowestNumber);
    const int count = std::clamp(k, 0, kMostPicked);
    PickedNumbers picked;
    for (int place = 0; place < count; ++place) {
        const auto left = static_cast<std::uint32_t>(kHighestNumber - place);
        // The partner comes from this place onwards, itself included, so places already filled are
        // never disturbed and no number repeats. At place 2 there are 88 left and other falls in
        // 2..89.
        const auto other = static_cast<std::size_t>(place) + random.Below(left);
        std::swap(all[static_cast<std::size_t>(place)], all[other]);
        picked.numbers[static_cast<std::size_t>(place)] = all[static_cast<std::size_t>(place)];
    }
    picked.count = count;
    std::sort(picked.numbers.begin(), picked.numbers.begin() + count);
    return picked;
}
