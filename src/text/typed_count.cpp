#include "text/typed_count.h"

#include "text/italian_format.h"
#include "text/trimmed.h"

TypedCount ReadTypedCount(std::string_view text, std::uint64_t most) {
    text = Trimmed(text);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return {0, CountFault::NotACount, std::string(kNotACount)};
    // Each digit is weighed against the most as it comes, so twenty digits never wrap the value.
    std::uint64_t value = 0;
    for (const char digit : text) {
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
        if (value > most) return {0, CountFault::TooLarge, TooLargeMessage(most)};
    }
    return {value, CountFault::None, {}};
}

std::string TooLargeMessage(std::uint64_t most) {
    return "Numero troppo grande: al massimo " + GroupedCount(static_cast<std::int64_t>(most)) + ".";
}
