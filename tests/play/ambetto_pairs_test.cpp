#include "play/ambetto_pairs.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using row_name::PrintTo;
using Pair = std::pair<std::int32_t, std::int32_t>;  // the played number first

struct PairsRow {
    const char* name;
    std::vector<std::int32_t> numbers;  // ascending
    std::vector<Pair> pairs;            // every pair; left empty where only their count is checked
    int count;
    std::array<int, kNumbersPerWheel + 1> mostDrawn;  // by how many played numbers are drawn
};

class AmbettoPairsCase : public testing::TestWithParam<PairsRow> {};

TEST_P(AmbettoPairsCase, CountsEachDistinctPairOnce) {
    const PairsRow& row = GetParam();
    const AmbettoPairs pairs = AmbettoPairsOf(row.numbers);
    EXPECT_EQ(pairs.count, row.count);
    for (int played = 0; played <= kNumbersPerWheel; ++played)
        EXPECT_EQ(pairs.MostDrawn(played), row.mostDrawn[static_cast<std::size_t>(played)])
            << played << " played";
    if (row.pairs.empty()) return;
    std::vector<Pair> found;
    for (std::int32_t other = 0; other <= kHighestNumber; ++other) {
        for (std::size_t i = 0; i < row.numbers.size(); ++i) {
            if ((pairs.partners[static_cast<std::size_t>(other)] >> i) & 1U)
                found.emplace_back(row.numbers[i], other);
        }
    }
    std::vector<Pair> expected = row.pairs;
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

const PairsRow kPairsRows[] = {
    {"TwentyAndThirty", {20, 30}, {{20, 29}, {20, 31}, {30, 19}, {30, 21}}, 4, {0, 2, 3, 0, 0, 0}},
    {"Consecutive", {40, 41}, {{40, 42}, {41, 39}}, 2, {0, 1, 2, 0, 0, 0}},
    {"OneBesideNinety", {1, 2}, {{1, 3}, {2, 90}}, 2, {0, 1, 2, 0, 0, 0}},
    {"NinetyBesideOne", {45, 90}, {{45, 89}, {45, 1}, {90, 44}, {90, 46}}, 4, {0, 2, 3, 0, 0, 0}},
    // Two drawn with 40 and 50 at most: 59 and 61 pair with both, a third with one of them.
    {"ThreeApart",
     {40, 50, 60},
     {{40, 49},
      {40, 51},
      {40, 59},
      {40, 61},
      {50, 39},
      {50, 41},
      {50, 59},
      {50, 61},
      {60, 39},
      {60, 41},
      {60, 49},
      {60, 51}},
     12,
     {0, 4, 5, 4, 0, 0}},
    // 21 and 23 stand beside two played numbers each: {24, 21} and {20, 23} count once, and 21
    // pairs with 20 though it stands beside it, because it also stands beside 22.
    {"PairMadeTwice",
     {20, 22, 24},
     {{22, 19}, {24, 19}, {20, 21}, {22, 21}, {24, 21}, {20, 23}, {22, 23}, {24, 23}, {20, 25}, {22, 25}},
     10,
     {0, 4, 6, 6, 0, 0}},
    // Only 90 and 11 stand outside: each pairs with the nine numbers it does not touch.
    {"TenInARow", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, 18, {0, 2, 4, 6, 4, 0}},
    // Twenty neighbours, each with nine partners.
    {"TenSpread", {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}, {}, 180, {0, 4, 6, 6, 4, 0}},
    {"OneNumber", {33}, {}, 0, {0, 0, 0, 0, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Rows, AmbettoPairsCase, testing::ValuesIn(kPairsRows), RowName());

}  // namespace
