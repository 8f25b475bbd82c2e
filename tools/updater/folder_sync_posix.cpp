/*
 * Flushes a folder's entries to disk, so renames inside it last.
 */
#include "history_file.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Kept until after the close, so a failed flush leaks no descriptor.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
