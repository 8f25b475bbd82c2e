/*
 * Finds the program's folder by cutting its path, as UTF-8 text, at the last separator.
 */
#include "platform/executable_path.h"

#include <string>

namespace {
#ifdef _WIN32
constexpr bool kBackslashSeparates = true;
#else
// Elsewhere a backslash is an ordinary character in a file name and must not split the path.
constexpr bool kBackslashSeparates = false;
#endif

bool IsSeparator(char c) { return c == '/' || (kBackslashSeparates && c == '\\'); }
}  // namespace

std::filesystem::path ExecutableFolderOf(std::string_view executablePath) {
    std::size_t end = executablePath.size();
    while (end > 0 && !IsSeparator(executablePath[end - 1])) --end;
    // For /opt/app/run the scan stops at 9, and the first 8 characters give /opt/app.
    if (end == 0) return {};
    // The text is UTF-8; building the path from char8_t keeps it so on every system.
    const std::string_view folder = executablePath.substr(0, end - 1);
    return std::filesystem::path(std::u8string(folder.begin(), folder.end()));
}

std::filesystem::path ExecutableFolder() {
    const std::u8string path = ExecutablePath().u8string();
    return ExecutableFolderOf(std::string(path.begin(), path.end()));
}
