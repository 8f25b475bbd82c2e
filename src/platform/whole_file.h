#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// What happens when the name is already taken at the moment the new file would take it.
enum class IfPresent {
    Replace,  // the new file takes the name (a report saved again, an updated history)
    Keep,     // the file already there stays (a first copy never overwrites an update)
};

enum class WholeFileResult { Written, KeptExisting, Failed };

// The one way the program writes a whole file. The bytes go into a new file beside `path`, which
// is flushed to disk before it takes the name, and the folder is flushed after, so a failure, a
// kill or a crash leaves the old file or the new one, whole, and no part file. With Keep the name
// is taken only if it is still free at that very moment. A replaced file keeps its permissions.
// On failure `reason` says which step failed and why.
WholeFileResult WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, IfPresent ifPresent,
                               std::string& reason);

namespace whole_file_detail {

// The temporary name beside `path`: two writers at once never share it.
std::filesystem::path PartNameFor(const std::filesystem::path& path);

// "<what> <file name> (<system's reason>)", the text of a failed step.
std::string StepFailure(std::string_view what, const std::filesystem::path& path, std::string_view why);

}  // namespace whole_file_detail
