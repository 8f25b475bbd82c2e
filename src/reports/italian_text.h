#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Figures and dates written as an Italian reader expects them.

// "1.234": full stops between the thousands.
std::string GroupedCount(std::int64_t value);

// "-1.234,56" with grouped thousands, or "-1234,56" without, as spreadsheets read it best.
enum class Grouping { Thousands, None };
std::string ItalianAmount(double value, Grouping grouping = Grouping::Thousands);

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The date of a history line, "2019/04/25"; nullopt for any other text.
std::optional<CalendarDate> ReadDrawDate(std::string_view text);

// "25/04/2019".
std::string ItalianDate(const CalendarDate& date);
