#pragma once

#include <filesystem>

// Makes a rename in `folder` durable by flushing the folder's entries to disk. False when the
// folder cannot be opened or flushed. One file per system: folder_sync_posix.cpp, folder_sync_win.cpp.
bool SyncFolder(const std::filesystem::path& folder);
