#pragma once

#include "archive/wheel.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

inline constexpr std::int32_t kDefaultDrawYear = 2021;
inline constexpr std::size_t kDateCapacity = 10;

// The numbers of a draw, five a wheel in Wheel order.
using DrawnNumbers = std::array<std::array<std::int32_t, kNumbersPerWheel>, kWheelCount>;

// One draw, independent of any file layout.
struct DrawRecord {
    std::int32_t index = 1;
    std::int32_t year = kDefaultDrawYear;
    // At most ten characters of 8-bit text, always followed by a zero byte.
    std::array<char, kDateCapacity + 1> date{};
    // Five numbers per wheel in Wheel order, as the history gives them; 0 where none was read.
    DrawnNumbers numbers{};

    std::string_view Date() const;
    void SetDate(std::string_view text);  // cut at kDateCapacity

    friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// The entries of a table looked up by a drawn number: 0 to 127, the numbers of the game and room
// past them for whatever a damaged history holds.
inline constexpr std::uint32_t kNumberTableSize = 128;

// Whether every number of a draw is a place of such a table, none negative or past it, as in every
// draw of a real history: then the counting loops look each number up as it stands, with no test
// of its own. The numbers are read as the bytes they are, eight at a time, and all their high bits
// are tested at once.
inline bool FitsNumberTable(const DrawnNumbers& numbers) {
    static_assert(sizeof numbers == sizeof(std::int32_t) * kWheelCount * kNumbersPerWheel);
    static_assert((kNumberTableSize & (kNumberTableSize - 1)) == 0, "the test is of the high bits");
    constexpr std::uint32_t kPastTable = ~(kNumberTableSize - 1);
    constexpr std::size_t kWords = sizeof numbers / sizeof(std::uint64_t);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&numbers);
    std::uint64_t all = 0;
    for (std::size_t word = 0; word < kWords; ++word) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, bytes + word * sizeof eight, sizeof eight);
        all |= eight;
    }
    std::uint32_t last = 0;
    std::memcpy(&last, bytes + kWords * sizeof(std::uint64_t), sizeof last);
    return (all & (std::uint64_t{kPastTable} << 32 | kPastTable)) == 0 && (last & kPastTable) == 0;
}
