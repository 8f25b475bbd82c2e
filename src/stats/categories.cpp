#include "stats/categories.h"

#include "stats/wheel_draws.h"
#include "stats/wheel_statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kRows = kWheelCount + 1;
constexpr int kDecinaWidth = 10;

// The repeated sum of the digits of 1..90 is 1 + (n - 1) mod 9.
constexpr int FiguraOf(int n) { return 1 + (n - 1) % 9; }

constexpr bool InGroup(const Category& category, int n) {
    switch (category.kind) {
        case CategoryKind::Cadenza:
            return n % 10 == category.value;
        case CategoryKind::Decina:
            return (n - 1) / kDecinaWidth + 1 == category.value;
        case CategoryKind::Figura:
            return FiguraOf(n) == category.value;
        case CategoryKind::Gemelli:
            return n % 11 == 0 && n < kHighestNumber;
        case CategoryKind::PairSum:
            return false;
    }
    return false;
}

using CategoryBits = std::uint32_t;
static_assert(kCategories.size() <= 32);

// The groups of numbers each number belongs to, as bits in the order of kCategories.
constexpr auto kGroupsOf = [] {
    std::array<CategoryBits, kHighestNumber + 1> groups{};
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        for (std::size_t c = 0; c < kCategories.size(); ++c) {
            if (InGroup(kCategories[c], n)) groups[static_cast<std::size_t>(n)] |= CategoryBits{1} << c;
        }
    }
    return groups;
}();

// The family of ambi, as a bit, that a sum of two numbers makes; 0 when none.
constexpr auto kFamilyOfSum = [] {
    std::array<CategoryBits, 2 * kHighestNumber + 1> families{};
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        if (kCategories[c].kind == CategoryKind::PairSum)
            families[static_cast<std::size_t>(kCategories[c].value)] |= CategoryBits{1} << c;
    }
    return families;
}();

// The categories out in one wheel's distinct numbers.
CategoryBits CategoriesOut(std::span<const std::int32_t> numbers) {
    CategoryBits out = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        out |= kGroupsOf[static_cast<std::size_t>(numbers[i])];
        for (std::size_t j = i + 1; j < numbers.size(); ++j)
            out |= kFamilyOfSum[static_cast<std::size_t>(numbers[i] + numbers[j])];
    }
    return out;
}

// The lanes' masks for the eight categories of a byte of CategoryBits: every bit set in the lane of a
// category out, none elsewhere. Looked up a byte at a time, they spare the vector loop a shift per lane.
constexpr std::size_t kBitsPerByte = 8;
template <class Count>
constexpr auto kByteLanes = [] {
    std::array<std::array<Count, kBitsPerByte>, std::size_t{1} << kBitsPerByte> lanes{};
    for (std::size_t value = 0; value < lanes.size(); ++value) {
        for (std::size_t bit = 0; bit < kBitsPerByte; ++bit)
            lanes[value][bit] = ((value >> bit) & 1) != 0 ? static_cast<Count>(~Count{0}) : Count{0};
    }
    return lanes;
}();

// The tallies of every category on one row (a wheel or Tutte), side by side: category c in lane c.
// A wheel's draw brings out about a dozen of them, a count and a choice the processor cannot guess;
// so each draw moves all the lanes at once, by masks instead of branches, in loops the compiler turns
// into vector instructions. The fields are two bytes while the history has fewer than 65,536 draws.
template <class Count>
class CategoryLanes {
public:
    // The categories in `bits` came out in the row's draw `ordinal`, the history's draw `draw`.
    void Appear(CategoryBits bits, Count ordinal, Count draw) {
        // A category's first appearance, once in the whole pass, is kept apart from the lanes.
        if (const CategoryBits firstTime = bits & ~m_seen; firstTime != 0) {
            m_seen |= bits;
            for (std::size_t c = 0; c < kLanes; ++c) {
                if (((firstTime >> c) & 1) != 0) m_first[c] = ordinal;
            }
        }
        alignas(64) std::array<Count, kLanes> out{};
        for (std::size_t byte = 0; byte < sizeof(CategoryBits); ++byte) {
            const auto& lanes = kByteLanes<Count>[(bits >> (kBitsPerByte * byte)) & 0xFFU];
            std::copy(lanes.begin(), lanes.end(),
                      out.begin() + static_cast<std::ptrdiff_t>(kBitsPerByte * byte));
        }
        const auto before = static_cast<Count>(ordinal - 1);
        for (std::size_t c = 0; c < kLanes; ++c) {
            const Count take = out[c];
            m_longest[c] = std::max(m_longest[c], static_cast<Count>((before - m_last[c]) & take));
            // The ordinals and the draws only grow: the larger is the newer.
            m_last[c] = std::max(m_last[c], static_cast<Count>(ordinal & take));
            m_lastDraw[c] = std::max(m_lastDraw[c], static_cast<Count>(draw & take));
            m_frequency[c] = static_cast<Count>(m_frequency[c] - take);  // take is all ones: -1
        }
    }

    AppearanceTally Of(std::size_t c) const {
        return {m_first[c], m_last[c], m_lastDraw[c], m_longest[c], m_frequency[c]};
    }

private:
    // The 31 categories, to whole vectors.
    static constexpr std::size_t kLanes = sizeof(CategoryBits) * kBitsPerByte;
    static_assert(kCategories.size() <= kLanes);
    CategoryBits m_seen = 0;
    std::array<Count, kLanes> m_first{};
    alignas(64) std::array<Count, kLanes> m_last{};
    alignas(64) std::array<Count, kLanes> m_lastDraw{};
    alignas(64) std::array<Count, kLanes> m_longest{};
    alignas(64) std::array<Count, kLanes> m_frequency{};
};

template <class Count>
CategoryStatistics Compute(const DrawArchive& draws, int current, int first) {
    std::array<CategoryLanes<Count>, kRows> tallies{};
    std::array<std::int32_t, kRows> ordinals{};
    CategoryBits tutteOut = 0;
    bool tutteHasNumbers = false;
    int tutteDraw = 0;
    const auto endTutteDraw = [&] {
        if (!tutteHasNumbers) return;
        const std::int32_t ordinal = ++ordinals[kTutte];
        tallies[kTutte].Appear(tutteOut, static_cast<Count>(ordinal), static_cast<Count>(tutteDraw));
        tutteOut = 0;
        tutteHasNumbers = false;
    };
    // The categories out of a row hang on its numbers, not on their order.
    ForEachWheelDrawFrom<NumberOrder::Any>(
        draws, first, current,
        [&](int w, std::int32_t, int drawIndex, std::span<const std::int32_t> numbers) {
            const auto wheel = static_cast<std::size_t>(w);
            const CategoryBits bits = CategoriesOut(numbers);
            const std::int32_t ordinal = ++ordinals[wheel];
            tallies[wheel].Appear(bits, static_cast<Count>(ordinal), static_cast<Count>(drawIndex));
            if (w >= kCityWheelCount) return;
            if (drawIndex != tutteDraw) endTutteDraw();
            tutteDraw = drawIndex;
            tutteHasNumbers = true;
            tutteOut |= bits;
        });
    endTutteDraw();
    CategoryStatistics statistics;
    statistics.wheelDraws = ordinals;
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        for (std::size_t row = 0; row < kRows; ++row)
            statistics.rows[c][row] = tallies[row].Of(c).Finish(ordinals[row]);
    }
    return statistics;
}

}  // namespace

std::string CategoryName(const Category& category) {
    const std::string value = std::to_string(category.value);
    switch (category.kind) {
        case CategoryKind::Cadenza:
            return "Cadenza " + value;
        case CategoryKind::Decina: {
            const int from = (category.value - 1) * kDecinaWidth + 1;
            return "Decina " + std::to_string(from) + "-" + std::to_string(from + kDecinaWidth - 1);
        }
        case CategoryKind::Figura:
            return "Figura " + value;
        case CategoryKind::Gemelli:
            return "Gemelli";
        case CategoryKind::PairSum:
            return "Ambi di somma " + value;
    }
    return {};
}

std::vector<int> CategoryNumbers(const Category& category) {
    std::vector<int> numbers;
    if (category.kind == CategoryKind::PairSum) {
        for (const auto& pair : CategoryPairs(category))
            numbers.insert(numbers.end(), pair.begin(), pair.end());
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        if (InGroup(category, n)) numbers.push_back(n);
    }
    return numbers;
}

std::vector<std::array<int, 2>> CategoryPairs(const Category& category) {
    std::vector<std::array<int, 2>> pairs;
    if (category.kind != CategoryKind::PairSum) return pairs;
    for (int a = kLowestNumber; 2 * a < category.value; ++a) {
        const int b = category.value - a;
        if (b <= kHighestNumber) pairs.push_back({a, b});
    }
    return pairs;
}

CategoryStatistics ComputeCategoryStatistics(const DrawArchive& draws, int current, int first) {
    // The draws' indices fit the lanes' two bytes as the ordinals do.
    if (std::min(current, draws.SlotCount() - 1) <= std::numeric_limits<std::uint16_t>::max())
        return Compute<std::uint16_t>(draws, current, first);
    return Compute<std::int32_t>(draws, current, first);
}
