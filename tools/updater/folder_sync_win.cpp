#include "history_file.h"

// Windows gives no folder handle to flush; the rename is left to the file system's journal.
bool SyncFolder(const QString&) { return true; }
