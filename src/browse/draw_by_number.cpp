#include "browse/draw_by_number.h"

#include "browse/draw_cursor.h"

#include <algorithm>

int DrawByNumber(const DrawArchive& draws, int drawCount, std::int32_t year, std::int32_t drawOfYear) {
    std::int32_t cachedYear = 0;
    std::int32_t cachedFirst = 0;
    const int first = FirstDrawOfYear(draws, drawCount, year, cachedYear, cachedFirst);
    // Typed numbers may be anything an int holds, so the position is worked out in 64 bits.
    const std::int64_t index = std::int64_t{first} + drawOfYear - 1;
    if (drawOfYear < 1 || index > std::min(drawCount, draws.SlotCount() - 1)) return 0;
    return draws[static_cast<int>(index)].year == year ? static_cast<int>(index) : 0;
}
