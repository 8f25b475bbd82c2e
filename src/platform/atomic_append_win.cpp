#include "platform/atomic_append.h"

#include "platform/folder_sync.h"
#include "platform/windows_api.h"

#include <limits>
#include <optional>
#include <string>

namespace {

// Every handle of the journal lets the others read and write, so two running copies can append at
// the same time.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() {
        if (Valid()) ::CloseHandle(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }
    // Closes now and tells whether the close succeeded.
    bool Close() {
        const BOOL closed = ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed != FALSE;
    }

private:
    HANDLE m_handle;
};

// Writers of this program take turns through a lock on one byte far beyond the end of any journal.
// An append-only handle writes at the end in one piece on a local NTFS disk, but Wine (and so a
// Linux or macOS user of the program) places such a write by a separate look at the size, and two
// writers then land on the same place and one line is lost. The lock covers no byte of the file, so
// readers and other programs are not held up.
constexpr DWORD kTurnOffsetHigh = 0x40000000;  // byte 2^62

// A turn is a few microseconds long; a lock that outlasts this wait belongs to another program that
// locked the whole file, and the write then goes ahead without a turn rather than hang the window.
constexpr ULONGLONG kTurnWaitMilliseconds = 2000;
constexpr DWORD kTurnRetryMilliseconds = 1;

class WritersTurn {
public:
    explicit WritersTurn(HANDLE file) : m_file(file) {
        const ULONGLONG deadline = ::GetTickCount64() + kTurnWaitMilliseconds;
        while (!m_held && ::GetTickCount64() < deadline) {
            m_held = ::LockFileEx(m_file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                                  &m_range) != FALSE;
            if (!m_held && ::GetLastError() != ERROR_LOCK_VIOLATION) break;
            if (!m_held) ::Sleep(kTurnRetryMilliseconds);
        }
    }
    ~WritersTurn() {
        if (m_held) ::UnlockFileEx(m_file, 0, 1, 0, &m_range);
    }
    WritersTurn(const WritersTurn&) = delete;
    WritersTurn& operator=(const WritersTurn&) = delete;

private:
    static OVERLAPPED TurnByte() {
        OVERLAPPED range{};
        range.OffsetHigh = kTurnOffsetHigh;
        return range;
    }

    HANDLE m_file;
    OVERLAPPED m_range = TurnByte();
    bool m_held = false;
};

// Cuts the file back to where this write began, through a handle of its own: the appending handle
// has no right to set the end of the file. When another writer has appended after us, cutting would
// take its line too, so the file is then left alone.
void TakeBack(const std::filesystem::path& file, LONGLONG begin, LONGLONG end) {
    Handle writer(::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!writer.Valid()) return;
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(writer.Get(), &size) || size.QuadPart != end) return;
    FILE_END_OF_FILE_INFO endOfFile{};
    endOfFile.EndOfFile.QuadPart = begin;
    ::SetFileInformationByHandle(writer.Get(), FileEndOfFileInfo, &endOfFile, sizeof endOfFile);
}

// The file's last byte, none when it is empty or cannot be read. A read at an offset of a
// synchronous handle moves its pointer, which an appending write does not use.
std::optional<char> LastByte(HANDLE file) {
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file, &size) == FALSE || size.QuadPart <= 0) return std::nullopt;
    OVERLAPPED at{};
    const ULONGLONG offset = static_cast<ULONGLONG>(size.QuadPart) - 1;
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    char byte = 0;
    DWORD read = 0;
    if (::ReadFile(file, &byte, 1, &read, &at) == FALSE || read != 1) return std::nullopt;
    return byte;
}

}  // namespace

AppendResult AppendLineAtomically(const std::filesystem::path& file, std::string_view line) {
    // FILE_APPEND_DATA without FILE_WRITE_DATA: the system puts every write at the end of the file
    // in one piece, whatever other handles do meanwhile. Reading is asked for by the lock, and to
    // look at the last byte.
    Handle appender(::CreateFileW(file.c_str(), FILE_APPEND_DATA | FILE_READ_DATA | SYNCHRONIZE, kShareAll,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!appender.Valid()) return AppendResult::OpenFailed;
    // Without the lock (a file system that has none) the write still goes in whole on NTFS.
    std::optional<WritersTurn> turn(std::in_place, appender.Get());

    // Within the turn no writer of this program appends between the look and the write.
    const std::optional<char> last = LastByte(appender.Get());
    std::string bytes(atomic_append_detail::LineEndBefore(last));
    bytes += line;
    if (bytes.size() > std::numeric_limits<DWORD>::max()) return AppendResult::WriteFailed;

    DWORD written = 0;
    const bool wrote =
        bytes.empty() || ::WriteFile(appender.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                     nullptr) != FALSE;
    // After an appending write the file pointer stands at the end of what this write put in the file.
    LARGE_INTEGER end{};
    const bool located =
        written > 0 && ::SetFilePointerEx(appender.Get(), LARGE_INTEGER{}, &end, FILE_CURRENT) != FALSE;
    const LONGLONG begin = end.QuadPart - static_cast<LONGLONG>(written);

    const bool complete = wrote && written == bytes.size() && ::FlushFileBuffers(appender.Get()) != FALSE;
    turn.reset();
    const bool closed = appender.Close();
    if (complete && closed) {
        // A journal the save has just made needs its folder's entry on disk as well.
        if (!last) SyncFolder(file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path());
        return AppendResult::Written;
    }
    if (located) TakeBack(file, begin, end.QuadPart);
    return AppendResult::WriteFailed;
}
