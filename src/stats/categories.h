#pragma once

#include "archive/draw_archive.h"
#include "archive/wheel.h"
#include "stats/appearance_tally.h"
#include "stats/group_statistics.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The groups players study as one: the ten cadenze (the last digit: 10, 20 ... 90 are cadenza 0), the
// nine decine (1-10 ... 81-90), the nine figure (the digits summed until one is left: 1, 10, 19 ...
// 82 are figura 1, 90 is figura 9), the gemelli (11, 22 ... 88), and the families of ambi whose
// numbers sum to 90 and to 91. A group of numbers is out in a wheel's draw when one of its numbers
// is; a family of ambi when both numbers of one of its ambi are.
enum class CategoryKind { Cadenza, Decina, Figura, Gemelli, PairSum };

struct Category {
    CategoryKind kind;
    int value;  // the cadenza, the decina's first ten, the figura, the sum of the ambi; 0 for gemelli
};

// The page, the scenario's dump and the guide list them in this order.
inline constexpr std::array<Category, 31> kCategories = [] {
    std::array<Category, 31> categories{};
    std::size_t at = 0;
    for (int cadenza = 0; cadenza <= 9; ++cadenza) categories[at++] = {CategoryKind::Cadenza, cadenza};
    for (int decina = 1; decina <= 9; ++decina) categories[at++] = {CategoryKind::Decina, decina};
    for (int figura = 1; figura <= 9; ++figura) categories[at++] = {CategoryKind::Figura, figura};
    categories[at++] = {CategoryKind::Gemelli, 0};
    categories[at++] = {CategoryKind::PairSum, 90};
    categories[at++] = {CategoryKind::PairSum, 91};
    return categories;
}();

// "Cadenza 7", "Decina 11-20", "Figura 3", "Gemelli", "Ambi di somma 90".
std::string CategoryName(const Category& category);

// The numbers of a group, ascending; of a family of ambi, the numbers of its ambi.
std::vector<int> CategoryNumbers(const Category& category);

// The ambi of a family, (a, b) with a < b; none for a group of numbers.
std::vector<std::array<int, 2>> CategoryPairs(const Category& category);

// The figures of every category, as a group's estratto on the page "Gruppo": by category in the
// order of kCategories, then the eleven wheels in archive order and Tutte.
struct CategoryStatistics {
    std::array<std::int32_t, kWheelCount + 1> wheelDraws{};
    std::array<std::array<SortFigures, kWheelCount + 1>, kCategories.size()> rows{};

    const SortFigures& Of(std::size_t category, int wheel) const {
        return rows[category][static_cast<std::size_t>(wheel)];
    }
};

// One pass over draws `first` to `current`.
CategoryStatistics ComputeCategoryStatistics(const DrawArchive& draws, int current, int first = 1);
