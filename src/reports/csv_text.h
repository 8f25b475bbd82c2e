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

// One row of texts, each through CsvField, closed by the line end.
template <class Fields>
void AppendCsvRow(std::string& csv, const Fields& fields) {
    bool first = true;
    for (const auto& field : fields) {
        if (!first) csv += kCsvSeparator;
        first = false;
        csv += CsvField(field);
    }
    csv += kCsvLineEnd;
}
