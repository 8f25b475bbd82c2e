#include "stats/categories.h"

#include "stats/wheel_draws.h"
#include "stats/wheel_statistics.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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
    std::array<std::array<AppearanceTally, kCategories.size()>, kRows> tallies{};
    std::array<std::int32_t, kRows> ordinals{};
    std::array<CategoryBits, kRows> out{};
    std::array<bool, kRows> hasNumbers{};
    int tutteDraw = 0;
    const auto endTutteDraw = [&] {
        if (!hasNumbers[kTutte]) return;
        const std::int32_t ordinal = ++ordinals[kTutte];
        for (CategoryBits bits = out[kTutte]; bits != 0; bits &= bits - 1)
            tallies[kTutte][static_cast<std::size_t>(std::countr_zero(bits))].Appear(ordinal, tutteDraw);
        out[kTutte] = 0;
        hasNumbers[kTutte] = false;
    };
    ForEachWheelDrawFrom(draws, first, current,
                         [&](int w, std::int32_t, int drawIndex, std::span<const std::int32_t> numbers) {
                             const auto wheel = static_cast<std::size_t>(w);
                             const CategoryBits bits = CategoriesOut(numbers);
                             const std::int32_t ordinal = ++ordinals[wheel];
                             for (CategoryBits b = bits; b != 0; b &= b - 1)
                                 tallies[wheel][static_cast<std::size_t>(std::countr_zero(b))].Appear(
                                     ordinal, drawIndex);
                             if (w >= kCityWheelCount) return;
                             if (drawIndex != tutteDraw) endTutteDraw();
                             tutteDraw = drawIndex;
                             hasNumbers[kTutte] = true;
                             out[kTutte] |= bits;
                         });
    endTutteDraw();
    CategoryStatistics statistics;
    statistics.wheelDraws = ordinals;
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        for (std::size_t row = 0; row < kRows; ++row)
            statistics.rows[c][row] = tallies[row][c].Finish(ordinals[row]);
    }
    return statistics;
}
