#pragma once

#include "platform/windows_api.h"

#include <limits>
#include <string>
#include <string_view>

// Bytes in a code page as the wide text the Windows API takes; empty when they do not convert.
inline std::wstring WideFromCodePage(UINT codePage, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    const int byteCount = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(codePage, 0, bytes.data(), byteCount, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), byteCount, wide.data(), length);
    return wide;
}
