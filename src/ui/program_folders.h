#pragma once

#include "platform/data_folders.h"

#include <QString>

// Where the program's files are, decided once by the start-up and handed to the main window.
struct ProgramFolders {
    QString exeDir;            // the program's own folder; bin/Caricavo is started from there
    DataFolders data;          // where storico.txt and giocateLotto.txt live
    QString firstCopyFailure;  // what failed in the first start's copy of the history; empty: nothing
};

// The start-up's decision for a program in `exeFolder`: portable or installed (see
// platform/data_folders.h); an installed program's first start copies the shipped history into
// the user's data folder.
ProgramFolders PrepareProgramFolders(const QString& exeFolder);

// The folders of storico.txt and giocateLotto.txt as the player finds them on this system: whole
// paths in the system's own form, the working folder named when the journal lives there.
struct FoldersInUse {
    QString history;
    QString journal;
};
FoldersInUse FoldersInUseOf(const DataFolders& data);

// The folder of the running executable, as the start-up hands it to PrepareProgramFolders.
QString RunningExecutableFolder();
