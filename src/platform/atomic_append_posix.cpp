#include "platform/atomic_append.h"

#include "platform/folder_sync.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, like any file the user creates

int OpenWith(const std::filesystem::path& file, int access) {
    int fd = -1;
    do {
        fd = ::open(file.c_str(), access | O_APPEND | O_CREAT | O_CLOEXEC, kNewFileMode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Opened for reading too, to look at the last byte; a journal the player may write but not read is
// still appended to, without that look.
int OpenForAppend(const std::filesystem::path& file, bool& readable) {
    int fd = OpenWith(file, O_RDWR);
    readable = fd >= 0;
    if (fd < 0 && errno == EACCES) fd = OpenWith(file, O_WRONLY);
    return fd;
}

// The file's last byte, none when it is empty or cannot be read.
std::optional<char> LastByte(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size <= 0) return std::nullopt;
    char last = 0;
    ssize_t read = -1;
    do {
        read = ::pread(fd, &last, 1, info.st_size - 1);
    } while (read < 0 && errno == EINTR);
    return read == 1 ? std::optional<char>(last) : std::nullopt;
}

// Writers of this program take turns between the look at the last byte and the write: a look that
// ran beside another writer's write could find its line unfinished and put an empty line before its
// own. A lock that outlasts the wait belongs to another program, and the write then goes ahead
// without a turn rather than hang the window.
class WritersTurn {
public:
    explicit WritersTurn(int fd) : m_fd(fd) {
        constexpr auto kWait = std::chrono::seconds(2);
        constexpr auto kRetry = std::chrono::milliseconds(1);
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (!m_held && std::chrono::steady_clock::now() < deadline) {
            m_held = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
            if (!m_held && errno != EWOULDBLOCK && errno != EINTR) break;
            if (!m_held) std::this_thread::sleep_for(kRetry);
        }
    }
    ~WritersTurn() { End(); }
    WritersTurn(const WritersTurn&) = delete;
    WritersTurn& operator=(const WritersTurn&) = delete;

    void End() {
        if (m_held) ::flock(m_fd, LOCK_UN);
        m_held = false;
    }

private:
    int m_fd;
    bool m_held = false;
};

// A file that cannot be synchronised (a device such as /dev/null) has nothing to flush.
bool FlushToDisk(int fd) {
    int synced = -1;
    do {
        synced = ::fdatasync(fd);
    } while (synced != 0 && errno == EINTR);
    return synced == 0 || errno == EINVAL;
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

AppendResult AppendLineAtomically(const std::filesystem::path& file, std::string_view line) {
    bool readable = false;
    const int fd = OpenForAppend(file, readable);
    if (fd < 0) return AppendResult::OpenFailed;

    // Without a turn (a file system without locks) another writer's line may come between the look
    // and the write; the worst that can happen then is one empty line, which every reader passes over.
    WritersTurn turn(fd);
    const std::optional<char> last = readable ? LastByte(fd) : std::nullopt;
    const bool wasEmpty = readable && !last;
    std::string bytes(atomic_append_detail::LineEndBefore(last));
    bytes += line;

    const ssize_t written = bytes.empty() ? 0 : WriteOnce(fd, bytes);
    // After an appending write the position is the end of what this write put in the file.
    const off_t end = written > 0 ? ::lseek(fd, 0, SEEK_CUR) : -1;
    const off_t begin = end >= 0 ? end - written : -1;
    turn.End();
    const bool complete =
        written >= 0 && static_cast<std::size_t>(written) == bytes.size() && FlushToDisk(fd);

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
    // A journal the save has just made needs its folder's entry on disk as well.
    if (closed && wasEmpty)
        SyncFolder(file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path());
    return closed ? AppendResult::Written : AppendResult::WriteFailed;
}
