/*
 * Narrows the view from both ends without copying, so the caller's text must outlive the result.
 */
#include "text/trimmed.h"

#include <cctype>

std::string_view Trimmed(std::string_view text) {
    // isspace takes no negative values, which bytes above 127 can be as plain char.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}
