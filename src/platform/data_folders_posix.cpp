#include "platform/data_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr char kProgramFolderName[] = "quorvela";

// An empty or relative value does not count, as the XDG base directory rules say.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return {};
    return std::filesystem::path(value);
}

}  // namespace

bool CanCreateFileIn(const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    std::random_device random;
    const std::filesystem::path probe =
        folder / (".quorvela-" + std::to_string(random()) + std::to_string(random()));
    // O_EXCL: a file that happens to exist already proves nothing.
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) return false;
    close(file);
    unlink(probe.c_str());
    return true;
}

std::filesystem::path UserDataFolder() {
    if (const auto data = AbsoluteFromEnvironment("XDG_DATA_HOME"); !data.empty())
        return data / kProgramFolderName;
    if (const auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / kProgramFolderName;
    }
    return {};
}
