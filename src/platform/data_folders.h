#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Where a user's files live. A portable program keeps the history beside itself and the journal in
// the working folder; a program installed where its user cannot write keeps both in the user's
// own data folder.
struct DataFolders {
    bool installed = false;
    std::filesystem::path history;  // the folder of storico.txt
    std::filesystem::path journal;  // the folder of giocateLotto.txt; empty: the working folder
    // Where the history made from the archive snapshot ships: the program's folder, or for an
    // installed program the architecture-independent data beside it (/usr/lib/quorvela ships its
    // data in /usr/share/quorvela) when that folder exists.
    std::filesystem::path shipped;
};

// True when a file can be created in `folder` right now. It is a real attempt, so read-only
// mounts, access lists and root's rights all count as they are.
bool CanCreateFileIn(const std::filesystem::path& folder);

// The user's data folder for the program: $XDG_DATA_HOME/quorvela, else ~/.local/share/quorvela
// (%LOCALAPPDATA%\Quorvela on Windows); empty when the system gives no such place.
std::filesystem::path UserDataFolder();

// The file an installed layout (the Windows installer, the .deb) puts beside the program. The
// portable zip, the .tar.gz and a build leave it out.
inline constexpr std::string_view kInstalledMarkName = "installato.txt";

// Decides the folders for a program in `programFolder`; the program and its updater share it.
// Installed when the program's folder carries the installed mark, whoever runs it and whatever that
// user may write (an installer's elevated "start now", root); then the user's data folder is
// created when missing. Portable otherwise, unless the program's folder cannot be written (a
// portable copy on a read-only medium also keeps the user's files in the user's data folder). An
// unknown program folder, or no user data folder, leaves the portable places.
DataFolders DecideDataFolders(const std::filesystem::path& programFolder);

enum class FirstCopy { Copied, AlreadyThere, NothingShipped, Failed };
struct FirstCopyResult {
    FirstCopy outcome = FirstCopy::Failed;
    std::string reason;  // what failed, for Failed
};

// The first start of an installed program: the history shipped in `shippedFolder` is copied into
// `dataFolder` when the latter has none. A history already there is never touched, not even one
// that an update writes while the copy is made: the copy takes the name only while it is free,
// whole and flushed to disk (platform/whole_file.h).
FirstCopyResult FillHistoryFrom(const std::filesystem::path& shippedFolder,
                                const std::filesystem::path& dataFolder, std::string_view historyFileName);
