#include "platform/executable_path.h"

#include "platform/windows_api.h"

#include <algorithm>
#include <string>

namespace {
// MAX_PATH covers the common case; a long path can reach the 32,767 characters of an extended path.
constexpr DWORD kFirstBufferLength = MAX_PATH;
constexpr DWORD kLongestPath = 32768;
}  // namespace

std::filesystem::path ExecutablePath() {
    std::wstring buffer;
    for (DWORD length = kFirstBufferLength;; length = std::min(length * 2, kLongestPath)) {
        buffer.resize(length);
        const DWORD written = GetModuleFileNameW(nullptr, buffer.data(), length);
        if (written == 0) return {};
        // A full buffer means the path was cut: try again with more room.
        if (written < length) {
            buffer.resize(written);
            return std::filesystem::path(buffer);
        }
        if (length == kLongestPath) return {};
    }
}
