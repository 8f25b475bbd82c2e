/*
 * Wraps a field in quotes only when its content demands it: a"b becomes "a""b", while ab stays
 * bare.
 */
#include "reports/csv_text.h"

std::string CsvField(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}
