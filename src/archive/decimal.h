#pragma once

#include <cstdint>
#include <string_view>

// The decimal value at the start of a text: leading white space skipped, an optional sign, then
// digits up to the first other character; 0 when there are none. Values beyond the 32-bit range
// are held at its ends, so no text can overflow.
std::int32_t DecimalPrefixValue(std::string_view text);
