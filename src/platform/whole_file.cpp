/*
 * Builds the part file's name and the failure text for the code that writes whole files.
 */
#include "platform/whole_file.h"

#include <random>

namespace whole_file_detail {

std::filesystem::path PartNameFor(const std::filesystem::path& path) {
    std::random_device random;
    std::filesystem::path part = path;
    // Added to the full name, so the part stays in the same folder and the final rename crosses no
    // volume.
    part += ".part-" + std::to_string(random()) + std::to_string(random());
    return part;
}

std::string StepFailure(std::string_view what, const std::filesystem::path& path, std::string_view why) {
    const std::u8string name = path.filename().u8string();
    return std::string(what) + ' ' + std::string(name.begin(), name.end()) + " (" + std::string(why) + ')';
}

}  // namespace whole_file_detail
