/*
 * SetDate zeroes the whole array before copying, so Date finds the end and equal texts compare
 * equal as arrays.
 */
#include "archive/draw_record.h"

#include <algorithm>
#include <cstring>

std::string_view DrawRecord::Date() const { return {date.data(), std::strlen(date.data())}; }

void DrawRecord::SetDate(std::string_view text) {
    date.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), kDateCapacity), date.begin());
}
