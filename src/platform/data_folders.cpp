#include "platform/data_folders.h"

#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Two programs starting at once never copy under the same temporary name.
std::string UniqueSuffix() {
    std::random_device random;
    return std::to_string(random()) + std::to_string(random());
}

fs::path PathOf(std::string_view name) { return fs::path(std::u8string(name.begin(), name.end())); }

}  // namespace

bool FillHistoryFrom(const fs::path& programFolder, const fs::path& dataFolder,
                     std::string_view historyFileName) {
    const fs::path target = dataFolder / PathOf(historyFileName);
    const fs::path shipped = programFolder / PathOf(historyFileName);
    std::error_code failed;
    if (fs::exists(target, failed) || failed || !fs::is_regular_file(shipped, failed)) return false;
    const fs::path partial = dataFolder / PathOf(std::string(historyFileName) + ".part-" + UniqueSuffix());
    if (!fs::copy_file(shipped, partial, failed) || failed) {
        fs::remove(partial, failed);
        return false;
    }
    // Looked at once more just before the rename: a history that another start or the updater
    // wrote meanwhile stays.
    if (fs::exists(target, failed) || failed) {
        fs::remove(partial, failed);
        return false;
    }
    fs::rename(partial, target, failed);
    if (failed) {
        fs::remove(partial, failed);
        return false;
    }
    return true;
}

DataFolders DecideDataFolders(const fs::path& programFolder) {
    DataFolders portable{false, programFolder, {}};
    if (programFolder.empty() || CanCreateFileIn(programFolder)) return portable;
    const fs::path data = UserDataFolder();
    if (data.empty()) return portable;
    std::error_code failed;
    fs::create_directories(data, failed);
    return DataFolders{true, data, data};
}
