#pragma once

#include "archive/draw_date.h"

#include <cstdint>
#include <string>
#include <string_view>

// Figures, money and dates written as an Italian reader expects them: the one place the program's
// windows, reports and exports take their texts of figures from.

// "1.234": full stops between the thousands.
std::string GroupedCount(std::int64_t value);

// A count with its noun, singular for exactly one: "1 colpo", "0 colpi", "1.234 colpi".
std::string CountOf(std::int64_t count, std::string_view one, std::string_view many);

// Money from integer cents: "-1.234,56" with grouped thousands, or "-1234,56" without, as
// spreadsheets read it best.
enum class Grouping { Thousands, None };
std::string ItalianMoney(std::int64_t cents, Grouping grouping = Grouping::Thousands);
// The same with its sign of the euro, as the windows and the printed pages show it: "1.234,56 €".
std::string ItalianEuro(std::int64_t cents);

// part / whole in parts per million, rounded half away from zero; 0 when whole is not positive.
// Exact for any part and whole a count or an amount in cents can reach, held at the int64 limits.
std::int64_t PartsPerMillionOf(std::int64_t part, std::int64_t whole);

// A share given in parts per million as a percentage with `decimals` decimals (0 to 4), rounded
// half away from zero: 44003 with one decimal is "4,4 %", 1234567 with none "123 %".
std::string ItalianPercent(std::int64_t partsPerMillion, int decimals);

// A figure kept in tenths with its one decimal: 15 is "1,5", 12345 "1.234,5", -5 "-0,5".
std::string ItalianTenths(std::int64_t tenths);

// "25/04/2019".
std::string ItalianDate(const CalendarDate& date);

// A draw's date as the windows and exports write it: "25/04/2019" from either form of the files; a
// date that does not read is shown as it stands, turned to UTF-8 from the history's code page.
std::string DrawDateText(std::string_view dateText);
