#include "platform/folder_sync.h"

#include "platform/windows_api.h"

// A folder opens as a handle only with backup semantics, and NTFS flushes its entries only through
// a handle that may write.
bool SyncFolder(const std::filesystem::path& folder) {
    const HANDLE handle = ::CreateFileW(folder.c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    // Backup semantics open files too; only a folder is flushed here.
    BY_HANDLE_FILE_INFORMATION info{};
    const bool isFolder = ::GetFileInformationByHandle(handle, &info) != FALSE &&
                          (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool synced = isFolder && ::FlushFileBuffers(handle) != FALSE;
    ::CloseHandle(handle);
    return synced;
}
