#pragma once

#include "archive/draw_archive.h"
#include "archive/wheel.h"

#include <array>
#include <cstdint>
#include <vector>

// A small history in which only Bari matters: draw k (from 1) has Bari's row bari[k - 1], and every
// other wheel 81..85, which the tests never pick. A row of zeros is a draw without Bari's numbers.
inline DrawArchive BariHistory(const std::vector<std::array<std::int32_t, kNumbersPerWheel>>& bari) {
    DrawArchive archive;
    for (std::size_t i = 0; i < bari.size(); ++i) {
        DrawRecord& record = archive.SlotForWriting(static_cast<int>(i) + 1);
        record.index = static_cast<std::int32_t>(i) + 1;
        record.numbers.fill({81, 82, 83, 84, 85});
        record.numbers[static_cast<std::size_t>(WheelPosition(Wheel::BARI))] = bari[i];
    }
    return archive;
}
