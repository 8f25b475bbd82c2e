#include "platform/whole_file.h"

#include "platform/folder_sync.h"
#include "platform/windows_api.h"

#include <algorithm>
#include <limits>
#include <system_error>

using whole_file_detail::PartNameFor;
using whole_file_detail::StepFailure;

namespace {

std::string SystemReason(DWORD error) { return std::system_category().message(static_cast<int>(error)); }

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::numeric_limits<DWORD>::max()));
        DWORD written = 0;
        if (::WriteFile(file, bytes.data(), chunk, &written, nullptr) == FALSE || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Writes and flushes the new file; false with the reason, the part file then removed.
bool WritePart(const std::filesystem::path& part, std::string_view bytes, std::string& reason) {
    const HANDLE file =
        ::CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = StepFailure("impossibile creare", part, SystemReason(::GetLastError()));
        return false;
    }
    const char* step = "impossibile scrivere";
    bool done = WriteAll(file, bytes);
    if (done) {
        step = "impossibile salvare su disco";
        done = ::FlushFileBuffers(file) != FALSE;
    }
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    if (!done) {
        reason = StepFailure(step, part, SystemReason(error));
        ::DeleteFileW(part.c_str());
        return false;
    }
    return true;
}

}  // namespace

// MoveFileExW replaces only when asked to: without MOVEFILE_REPLACE_EXISTING a file that took the
// name meanwhile makes it fail, and stays. A replaced file keeps the new file's rights, which
// Windows takes from the folder, as the old file's were.
WholeFileResult WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, IfPresent ifPresent,
                               std::string& reason) {
    const std::filesystem::path part = PartNameFor(path);
    if (!WritePart(part, bytes, reason)) return WholeFileResult::Failed;
    const DWORD flags =
        MOVEFILE_WRITE_THROUGH | (ifPresent == IfPresent::Replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (::MoveFileExW(part.c_str(), path.c_str(), flags) == FALSE) {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(part.c_str());
        if (ifPresent == IfPresent::Keep && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)) {
            return WholeFileResult::KeptExisting;
        }
        reason = StepFailure("impossibile rinominare", part, SystemReason(error));
        return WholeFileResult::Failed;
    }
    SyncFolder(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
    return WholeFileResult::Written;
}
