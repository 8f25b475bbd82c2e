/*
 * Goes from the code page to UTF-8 by way of UTF-16; an empty result of either step gives an empty
 * string.
 */
#include "platform/code_page.h"

#include "platform/wide_text_win.h"
#include "platform/windows_api.h"

std::string DecodeCodePageText(std::string_view bytes) {
    const std::wstring wide = WideFromCodePage(CP_THREAD_ACP, bytes);
    if (wide.empty()) return {};
    const int wideLength = static_cast<int>(wide.size());

    // This first call only measures; the explicit length keeps a terminating null out of the
    // count.
    const int utf8Length =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (utf8Length <= 0) return {};
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), utf8Length, nullptr, nullptr);
    return utf8;
}
