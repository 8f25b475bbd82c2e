#pragma once

#include <optional>
#include <string_view>

// A day of the calendar, as a draw's date names it.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// The date of a draw in either form the program meets: "25/04/2019" as the updater writes the
// history, or "2019/04/25" as the official archive writes it. Only a real day of the years 1 to
// 9999 reads (30/02 or the year 0000 do not), so whatever comes back can be counted with.
std::optional<CalendarDate> ReadDrawDate(std::string_view text);

// The days of a month of the calendar, leap years included; month is 1 to 12.
int DaysInMonth(int year, int month);
