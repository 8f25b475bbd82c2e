#pragma once

#include "archive/draw_archive.h"
#include "archive/wheel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Histories for the studies' tests: a small one worked out by hand and a random one for the counts
// by definition.
namespace study_history {

using Row = std::array<std::int32_t, kNumbersPerWheel>;

inline void SetRow(DrawArchive& archive, int draw, Wheel wheel, const Row& row) {
    DrawRecord& record = archive.SlotForWriting(draw);
    record.index = draw;
    record.SetDate("2020/01/" + std::string(draw < 10 ? "0" : "") + std::to_string(draw));
    record.numbers[static_cast<std::size_t>(WheelPosition(wheel))] = row;
}

// Bari in every one of eight draws, Cagliari only in draws 2, 4, 5 and 8:
//   draw  Bari                Cagliari
//   1     1  2  3  4  5       -
//   2     6  7  8  9 10       1 50 51 52 53
//   3     1  6 11 12 13       -
//   4     7  8 14 15 16       6 40 41 42 43
//   5     6 17 18 19 20       7  8 60 61 62
//   6     1 21 22 23 24       -
//   7     6  7 25 26 27       -
//   8    44 46 28 29 30       1 89 70 71 72
inline DrawArchive HandHistory() {
    const std::array<Row, 8> bari = {{{1, 2, 3, 4, 5},
                                      {6, 7, 8, 9, 10},
                                      {1, 6, 11, 12, 13},
                                      {7, 8, 14, 15, 16},
                                      {6, 17, 18, 19, 20},
                                      {1, 21, 22, 23, 24},
                                      {6, 7, 25, 26, 27},
                                      {44, 46, 28, 29, 30}}};
    DrawArchive archive;
    for (int draw = 1; draw <= 8; ++draw)
        SetRow(archive, draw, Wheel::BARI, bari[static_cast<std::size_t>(draw - 1)]);
    SetRow(archive, 2, Wheel::CAGLIARI, {1, 50, 51, 52, 53});
    SetRow(archive, 4, Wheel::CAGLIARI, {6, 40, 41, 42, 43});
    SetRow(archive, 5, Wheel::CAGLIARI, {7, 8, 60, 61, 62});
    SetRow(archive, 8, Wheel::CAGLIARI, {1, 89, 70, 71, 72});
    return archive;
}

// Rows of five different numbers of 1..20 on most wheels, so that figures come back often, with
// wheels missing from some draws and rows with repeats or numbers out of range.
inline DrawArchive RandomHistory(int draws, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<std::int32_t> wild(-1, 92);
    DrawArchive archive;
    for (int draw = 1; draw <= draws; ++draw) {
        DrawRecord& record = archive.SlotForWriting(draw);
        record.index = draw;
        for (Row& row : record.numbers) {
            const int kind = percent(random);
            if (kind < 15) continue;
            if (kind < 85) {
                std::vector<std::int32_t> pool(20);
                for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<std::int32_t>(i + 1);
                std::shuffle(pool.begin(), pool.end(), random);
                std::copy_n(pool.begin(), row.size(), row.begin());
                continue;
            }
            for (std::int32_t& n : row) n = percent(random) < 50 ? 1 + percent(random) % 20 : wild(random);
        }
    }
    return archive;
}

}  // namespace study_history
