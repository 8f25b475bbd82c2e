/*
 * Writes counts, amounts and dates in Italian form and reads the year-first dates of the history.
 * Signs are taken off before digits are grouped and put back after, and a date that does not fit
 * is refused whole instead of being returned half filled.
 */
#include "reports/italian_text.h"

#include "bets/win_evaluation.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace {

constexpr std::size_t kGroupSize = 3;
constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;

// Puts a full stop between each group of three digits of an unsigned digit string.
std::string WithThousands(std::string_view digits) {
    std::string out;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // Counts from the right: in 1234567 six digits remain at k = 1 and three at k = 4, giving
        // 1.234.567.
        if (k > 0 && (digits.size() - k) % kGroupSize == 0) out += '.';
        out += digits[k];
    }
    return out;
}

// The number must reach the end of the part, so "4x" and " 4" both fail.
bool ReadPart(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string GroupedCount(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : "") + WithThousands(digits);
}

// From the report's own text of the balance, so both round alike.
std::string ItalianAmount(double value, Grouping grouping) {
    std::string text = BalanceText(value);
    // WithThousands counts characters, so a sign left on would turn -123 into -.123.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.erase(0, 1);
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string decimals = point == std::string::npos ? "00" : text.substr(point + 1);
    return (negative ? "-" : "") + (grouping == Grouping::Thousands ? WithThousands(whole) : whole) + ',' +
           decimals;
}

std::optional<CalendarDate> ReadDrawDate(std::string_view text) {
    constexpr std::size_t kLength = 10;
    // The length is checked first, which keeps the fixed places and each substr below within the
    // text.
    if (text.size() != kLength || text[4] != '/' || text[7] != '/') return std::nullopt;
    CalendarDate date;
    if (!ReadPart(text.substr(0, 4), date.year) || !ReadPart(text.substr(5, 2), date.month) ||
        !ReadPart(text.substr(8, 2), date.day)) {
        return std::nullopt;
    }
    if (date.month < 1 || date.month > kMonths || date.day < 1 || date.day > kLongestMonth)
        return std::nullopt;
    return date;
}

std::string ItalianDate(const CalendarDate& date) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02d/%02d/%04d", date.day, date.month, date.year);
    return text.data();
}
