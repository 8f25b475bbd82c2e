#pragma once

#include <string>
#include <string_view>

// The CSV conventions of every export, so that a spreadsheet set to Italian opens it as it is:
// UTF-8 with a byte-order mark, fields separated by ';', decimal commas, CR LF line ends.
inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kCsvLineEnd = "\r\n";
inline constexpr char kCsvSeparator = ';';

// A field that holds a separator, a quote or a line end is quoted, its quotes doubled.
std::string CsvField(std::string_view text);
