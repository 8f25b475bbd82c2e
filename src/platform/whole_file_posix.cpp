#include "platform/whole_file.h"

#include "platform/folder_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

// The last way to take a name without replacing anything: a new file made only if the name is free,
// filled with the bytes. Unlike the other ways its content is seen while it is written.
WholeFileResult CreateExclusively(const std::filesystem::path& path, std::string_view bytes,
                                  std::string& reason) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd < 0 && errno == EEXIST) return WholeFileResult::KeptExisting;
    if (fd < 0) {
        reason = StepFailure("impossibile creare", path, SystemReason(errno));
        return WholeFileResult::Failed;
    }
    const bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!done || !closed) {
        reason = StepFailure("impossibile scrivere", path, SystemReason(done ? errno : error));
        ::unlink(path.c_str());  // the file is ours: it did not exist a moment ago
        return WholeFileResult::Failed;
    }
    return WholeFileResult::Written;
}

// Gives the written part file the name only while the name is free. A hard link never replaces;
// vfat, exFAT and many network shares have no hard links, and there a rename told not to replace,
// or lacking that an exclusive create, does the same.
WholeFileResult TakeFreeName(const std::filesystem::path& part, const std::filesystem::path& path,
                             std::string_view bytes, std::string& reason) {
    bool taken = ::link(part.c_str(), path.c_str()) == 0;
    int error = errno;
    if (taken) ::unlink(part.c_str());
#ifdef RENAME_NOREPLACE
    if (!taken && error != EEXIST) {
        taken = ::renameat2(AT_FDCWD, part.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
        error = errno;
    }
#endif
    if (taken) return WholeFileResult::Written;
    ::unlink(part.c_str());
    if (error == EEXIST) return WholeFileResult::KeptExisting;
    return CreateExclusively(path, bytes, reason);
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
    } else if (const WholeFileResult taken = TakeFreeName(part, path, bytes, reason);
               taken != WholeFileResult::Written) {
        return taken;
    }
    // The new name is in place; a folder that cannot be flushed only makes it less durable.
    SyncFolder(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
    return WholeFileResult::Written;
}
