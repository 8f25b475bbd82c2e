/*
 * Resolves the system's link to the running program, giving an empty path on failure.
 */
#include "platform/executable_path.h"

#include <system_error>

std::filesystem::path ExecutablePath() {
    std::error_code failed;
    std::filesystem::path path = std::filesystem::canonical("/proc/self/exe", failed);
    if (failed) return {};
    return path;
}
