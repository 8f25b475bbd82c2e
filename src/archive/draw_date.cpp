/*
 * Reads a date by fixed places: the slashes tell which form it has, then the three parts are cut
 * out, turned into numbers and checked against the calendar.
 */
#include "archive/draw_date.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t kDateLength = 10;
constexpr int kMonths = 12;

// Decimal digits only: no sign, no blank.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not.
bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

}  // namespace

int DaysInMonth(int year, int month) {
    constexpr std::array<int, kMonths> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

std::optional<CalendarDate> ReadDrawDate(std::string_view text) {
    // The exact length makes every fixed place and substr below valid. A text with slashes at all
    // four places counts as year first and then fails, its year part holding a slash.
    if (text.size() != kDateLength) return std::nullopt;
    // The year comes first in the official form, last in the history's.
    const bool yearFirst = text[4] == '/' && text[7] == '/';
    const bool yearLast = text[2] == '/' && text[5] == '/';
    if (!yearFirst && !yearLast) return std::nullopt;
    const auto year = Digits(yearFirst ? text.substr(0, 4) : text.substr(6, 4));
    const auto month = Digits(yearFirst ? text.substr(5, 2) : text.substr(3, 2));
    const auto day = Digits(yearFirst ? text.substr(8, 2) : text.substr(0, 2));
    // The order matters: the month must be known to lie in 1 to 12 before DaysInMonth uses it as a
    // table index.
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > kMonths || *day < 1 ||
        *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}
