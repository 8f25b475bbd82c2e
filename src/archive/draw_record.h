#pragma once

#include "archive/wheel.h"

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::int32_t kDefaultDrawYear = 2021;
inline constexpr std::size_t kDateCapacity = 10;

// One draw, independent of any file layout.
struct DrawRecord {
    std::int32_t index = 1;
    std::int32_t year = kDefaultDrawYear;
    // At most ten characters of 8-bit text, always followed by a zero byte.
    std::array<char, kDateCapacity + 1> date{};
    // Five numbers per wheel in Wheel order, as the history gives them; 0 where none was read.
    std::array<std::array<std::int32_t, kNumbersPerWheel>, kWheelCount> numbers{};

    std::string_view Date() const;
    void SetDate(std::string_view text);  // cut at kDateCapacity

    friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};
