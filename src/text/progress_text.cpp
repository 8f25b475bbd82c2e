/*
 * Joins label, grouped counts and noun into one line, taking the figures as given, without any
 * check.
 */
#include "text/progress_text.h"

#include "text/italian_format.h"

std::string ProgressText(std::string_view what, std::int64_t done, std::int64_t total,
                         std::string_view noun) {
    std::string text(what);
    text += ": " + GroupedCount(done) + " ";
    text += noun;
    return text + " su " + GroupedCount(total);
}
