#include "platform/whole_file.h"

#include "platform/folder_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

using whole_file_detail::PartNameFor;
using whole_file_detail::StepFailure;

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, like any file the user creates
constexpr mode_t kPermissionBits = 07777;

std::string SystemReason(int error) { return std::generic_category().message(error); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes and flushes the new file; false with the reason, the part file then removed.
bool WritePart(const std::filesystem::path& part, const std::filesystem::path& path, std::string_view bytes,
               IfPresent ifPresent, std::string& reason) {
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
        reason = StepFailure("impossibile creare", part, SystemReason(errno));
        return false;
    }
    struct stat old {};
    if (ifPresent == IfPresent::Replace && ::stat(path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & kPermissionBits);
    }
    const char* step = "impossibile scrivere";
    bool done = WriteAll(fd, bytes);
    if (done) {
        step = "impossibile salvare su disco";
        done = ::fsync(fd) == 0;
    }
    const int error = errno;
    // close can report a late write error too; the descriptor is released either way.
    const bool closed = ::close(fd) == 0;
    if (!done || !closed) {
        reason = StepFailure(step, part, SystemReason(done ? errno : error));
        ::unlink(part.c_str());
        return false;
    }
    return true;
}

}  // namespace

WholeFileResult WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, IfPresent ifPresent,
                               std::string& reason) {
    const std::filesystem::path part = PartNameFor(path);
    if (!WritePart(part, path, bytes, ifPresent, reason)) return WholeFileResult::Failed;
    if (ifPresent == IfPresent::Replace) {
        if (::rename(part.c_str(), path.c_str()) != 0) {
            reason = StepFailure("impossibile rinominare", part, SystemReason(errno));
            ::unlink(part.c_str());
            return WholeFileResult::Failed;
        }
    } else {
        // A hard link never replaces: a file that took the name meanwhile makes it fail with EEXIST.
        const bool linked = ::link(part.c_str(), path.c_str()) == 0;
        const int error = errno;
        ::unlink(part.c_str());
        if (!linked && error == EEXIST) return WholeFileResult::KeptExisting;
        if (!linked) {
            reason = StepFailure("impossibile creare", path, SystemReason(error));
            return WholeFileResult::Failed;
        }
    }
    // The new name is in place; a folder that cannot be flushed only makes it less durable.
    SyncFolder(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
    return WholeFileResult::Written;
}
