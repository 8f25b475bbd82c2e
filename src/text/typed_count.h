#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// A count a player types in a field of our windows (colpi, a window of draws, a seed, a draw's
// number), read by one rule everywhere: blanks around it, digits alone, and no more than the field
// can hold. What the count must be beyond that is the check's of each setting.

// What a field that holds an int can take.
inline constexpr std::uint64_t kMostTypedCount = std::numeric_limits<std::int32_t>::max();

inline constexpr std::string_view kNotACount = "Scrivere un numero intero.";

enum class CountFault { None, NotACount, TooLarge };

struct TypedCount {
    std::uint64_t value = 0;
    CountFault fault = CountFault::None;
    // Why the text gives no count: kNotACount (a field may say it its own way), or TooLargeMessage.
    std::string message;

    bool ok() const { return message.empty(); }
};

// "18" is 18; "", "1,5", "-3" and "tre" are no count; a count past `most` is refused with
// TooLargeMessage(most), never held at some limit.
TypedCount ReadTypedCount(std::string_view text, std::uint64_t most = kMostTypedCount);

// "Numero troppo grande: al massimo 2.147.483.647.", the same text for every field.
std::string TooLargeMessage(std::uint64_t most);
