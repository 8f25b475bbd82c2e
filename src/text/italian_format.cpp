#include "text/italian_format.h"

#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

namespace {

constexpr std::size_t kGroupSize = 3;
constexpr std::uint64_t kCentsPerUnit = 100;

// Puts a full stop between each group of three digits of an unsigned digit string.
std::string WithThousands(std::string_view digits) {
    std::string out;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % kGroupSize == 0) out += '.';
        out += digits[k];
    }
    return out;
}

// The size without the sign, taken unsigned so that the lowest value has one too.
std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

std::string GroupedCount(std::int64_t value) {
    return (value < 0 ? "-" : "") + WithThousands(std::to_string(Magnitude(value)));
}

std::string CountOf(std::int64_t count, std::string_view one, std::string_view many) {
    return GroupedCount(count) + ' ' + std::string(count == 1 ? one : many);
}

std::int64_t PartsPerMillionOf(std::int64_t part, std::int64_t whole) {
    constexpr std::uint64_t kMillion = 1'000'000;
    constexpr std::uint64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::uint64_t kLongDivisionLimit = std::numeric_limits<std::uint64_t>::max() / 10;
    if (whole <= 0) return 0;
    std::uint64_t magnitude = Magnitude(part);
    auto divisor = static_cast<std::uint64_t>(whole);
    // Ten times a remainder must fit in 64 bits: a whole past 1.8e18 drops its lowest bits, which
    // moves the ratio by far less than a millionth.
    while (divisor > kLongDivisionLimit) {
        magnitude >>= 1;
        divisor >>= 1;
    }
    const std::uint64_t units = magnitude / divisor;
    if (units > kMost / kMillion)
        return part < 0 ? -static_cast<std::int64_t>(kMost) : static_cast<std::int64_t>(kMost);
    // The six decimals by long division, with no product larger than the numbers themselves.
    std::uint64_t remainder = magnitude % divisor;
    std::uint64_t millionths = 0;
    for (std::uint64_t step = 1; step < kMillion; step *= 10) {
        remainder *= 10;
        millionths = millionths * 10 + remainder / divisor;
        remainder %= divisor;
    }
    if (remainder >= divisor - remainder) ++millionths;
    const std::uint64_t total = std::min(units * kMillion + millionths, kMost);
    return part < 0 ? -static_cast<std::int64_t>(total) : static_cast<std::int64_t>(total);
}

std::string ItalianMoney(std::int64_t cents, Grouping grouping) {
    const std::uint64_t magnitude = Magnitude(cents);
    const std::string whole = std::to_string(magnitude / kCentsPerUnit);
    const std::uint64_t part = magnitude % kCentsPerUnit;
    return (cents < 0 ? "-" : "") + (grouping == Grouping::Thousands ? WithThousands(whole) : whole) + ',' +
           static_cast<char>('0' + part / 10) + static_cast<char>('0' + part % 10);
}

std::string ItalianPercent(std::int64_t partsPerMillion, int decimals) {
    constexpr int kMostDecimals = 4;  // a part per million is a ten-thousandth of one per cent
    const int shown = decimals < 0 ? 0 : (decimals > kMostDecimals ? kMostDecimals : decimals);
    std::uint64_t step = 1;
    for (int k = shown; k < kMostDecimals; ++k) step *= 10;
    const std::uint64_t units = (Magnitude(partsPerMillion) + step / 2) / step;
    std::uint64_t scale = 1;
    for (int k = 0; k < shown; ++k) scale *= 10;
    std::string text =
        (partsPerMillion < 0 && units > 0 ? "-" : "") + WithThousands(std::to_string(units / scale));
    if (shown > 0) {
        const std::string part = std::to_string(units % scale + scale).substr(1);
        text += ',' + part;
    }
    return text + " %";
}

std::string ItalianTenths(std::int64_t tenths) {
    const std::uint64_t magnitude = Magnitude(tenths);
    return (tenths < 0 ? "-" : "") + WithThousands(std::to_string(magnitude / 10)) + ',' +
           static_cast<char>('0' + magnitude % 10);
}

std::string ItalianDate(const CalendarDate& date) {
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%02d/%02d/%04d", date.day, date.month, date.year);
    return text.data();
}

std::string DrawDateText(std::string_view dateText) {
    const auto date = ReadDrawDate(dateText);
    return date ? ItalianDate(*date) : DecodeCodePageText(dateText);
}

std::string ItalianEuro(std::int64_t cents) { return ItalianMoney(cents) + " \xE2\x82\xAC"; }
