/*
 * Flushes a folder through a read-only descriptor, closed whether or not the flush worked.
 */
#include "platform/folder_sync.h"

#include <fcntl.h>
#include <unistd.h>

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
