#include "platform/atomic_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <cerrno>

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, like any file the user creates

int OpenForAppend(const std::filesystem::path& file) {
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kNewFileMode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// One write call: with O_APPEND the kernel places the whole block at the end at once, so a line of
// another writer can come before or after it but never inside it. A retry after a partial write would
// give up that guarantee, so only a call interrupted before writing anything is repeated.
ssize_t WriteOnce(int fd, std::string_view bytes) {
    ssize_t written = -1;
    do {
        written = ::write(fd, bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR);
    return written;
}

// Cuts the file back to where this write began. When another writer has appended after us, cutting
// would take its line too, so the file is then left alone.
void TakeBack(int fd, off_t begin, off_t end) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size != end) return;
    while (::ftruncate(fd, begin) != 0 && errno == EINTR) {
    }
}

}  // namespace

AppendResult AppendAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = OpenForAppend(file);
    if (fd < 0) return AppendResult::OpenFailed;

    const ssize_t written = bytes.empty() ? 0 : WriteOnce(fd, bytes);
    // After an appending write the position is the end of what this write put in the file.
    const off_t end = written > 0 ? ::lseek(fd, 0, SEEK_CUR) : -1;
    const off_t begin = end >= 0 ? end - written : -1;
    const bool complete = written >= 0 && static_cast<std::size_t>(written) == bytes.size();

    if (!complete) {
        if (begin >= 0) TakeBack(fd, begin, end);
        ::close(fd);
        return AppendResult::WriteFailed;
    }

    // A close can report a late write error (network file systems flush there). A second descriptor
    // kept open lets us still take the line back in that case; close is never retried, since the
    // descriptor is released even when it fails.
    const int keep = written > 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    const bool closed = ::close(fd) == 0;
    if (keep >= 0) {
        if (!closed && begin >= 0) TakeBack(keep, begin, end);
        ::close(keep);
    }
    return closed ? AppendResult::Written : AppendResult::WriteFailed;
}
