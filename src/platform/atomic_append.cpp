/*
 * Picks what must precede an appended line, judging only by the last byte already there.
 */
#include "platform/atomic_append.h"

#include "platform/text_line_end.h"

namespace atomic_append_detail {

std::string_view LineEndBefore(std::optional<char> lastByte) {
    if (!lastByte || *lastByte == '\n') return {};
    if (*lastByte == '\r') return "\n";
    return kTextLineEnd;
}

}  // namespace atomic_append_detail
