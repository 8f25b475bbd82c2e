#include "platform/atomic_append.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <limits>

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

}  // namespace

AppendResult AppendAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // FILE_APPEND_DATA without FILE_WRITE_DATA: the system puts every write at the end of the file
    // in one piece, whatever other handles do meanwhile.
    Handle appender(::CreateFileW(file.c_str(), FILE_APPEND_DATA | SYNCHRONIZE, kShareAll, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!appender.Valid()) return AppendResult::OpenFailed;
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

    const bool complete = wrote && written == bytes.size();
    const bool closed = appender.Close();
    if (complete && closed) return AppendResult::Written;
    if (located) TakeBack(file, begin, end.QuadPart);
    return AppendResult::WriteFailed;
}
