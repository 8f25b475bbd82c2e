#pragma once

#include <QString>

// Where the updater lies under the program's folder: bin/Caricavo (bin\Caricavo.exe on Windows).
QString UpdaterPathUnder(const QString& exeDir);

// Starts the program at `path` on its own: no shell, no arguments, the current working folder
// inherited, nothing kept to wait on. Returns whether the system accepted the start.
bool StartDetached(const QString& path);
