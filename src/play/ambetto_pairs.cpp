#include "play/ambetto_pairs.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <vector>

namespace {

constexpr std::int32_t Below(std::int32_t number) {
    return number == kLowestNumber ? kHighestNumber : number - 1;
}
constexpr std::int32_t Above(std::int32_t number) {
    return number == kHighestNumber ? kLowestNumber : number + 1;
}

// For every set of played numbers of 0 to 5 (as bits), the pairs that set and the best others can
// make: each other number makes as many pairs as it has partners in the set, so the best are the
// ones with the most partners there.
void FindMostDrawn(AmbettoPairs& pairs, int numberCount) {
    std::vector<AmbettoPairs::Partners> neighbours;
    for (const AmbettoPairs::Partners partners : pairs.partners) {
        if (partners != 0) neighbours.push_back(partners);
    }
    std::vector<int> counts(neighbours.size());
    const unsigned every = (1U << numberCount) - 1;
    for (unsigned set = 0; set <= every; ++set) {
        const int played = std::popcount(set);
        if (played > kNumbersPerWheel) continue;
        std::transform(neighbours.begin(), neighbours.end(), counts.begin(),
                       [set](AmbettoPairs::Partners partners) { return std::popcount(partners & set); });
        const auto others =
            std::min<std::ptrdiff_t>(kNumbersPerWheel - played, static_cast<std::ptrdiff_t>(counts.size()));
        std::partial_sort(counts.begin(), counts.begin() + others, counts.end(), std::greater<>());
        int& most = pairs.mostDrawn[static_cast<std::size_t>(played)];
        most = std::max(most, std::accumulate(counts.begin(), counts.begin() + others, 0));
    }
}

}  // namespace

AmbettoPairs AmbettoPairsOf(std::span<const std::int32_t> numbers) {
    AmbettoPairs pairs;
    AmbettoPairs::Partners played = 0;
    std::array<AmbettoPairs::Partners, kHighestNumber + 1> bitOf{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        bitOf[static_cast<std::size_t>(numbers[i])] = static_cast<AmbettoPairs::Partners>(1U << i);
        played |= bitOf[static_cast<std::size_t>(numbers[i])];
    }
    for (const std::int32_t beside : numbers) {
        // Both neighbours of a played number pair with every played number but that one.
        const auto others =
            static_cast<AmbettoPairs::Partners>(played & ~bitOf[static_cast<std::size_t>(beside)]);
        for (const std::int32_t neighbour : {Below(beside), Above(beside)}) {
            if (bitOf[static_cast<std::size_t>(neighbour)] != 0) continue;
            pairs.partners[static_cast<std::size_t>(neighbour)] |= others;
        }
    }
    for (const AmbettoPairs::Partners partners : pairs.partners) pairs.count += std::popcount(partners);
    FindMostDrawn(pairs, static_cast<int>(numbers.size()));
    return pairs;
}
