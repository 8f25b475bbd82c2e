#pragma once

#include "platform/data_folders.h"

#include <QString>
#include <QStringList>

#include <optional>

inline constexpr int kDefaultTimeoutMs = 30'000;
inline constexpr qint64 kMaxDownloadBytes = 64LL * 1024 * 1024;
inline constexpr qint64 kMaxTextBytes = 256LL * 1024 * 1024;
inline constexpr const char* kSettingsFileName = "caricavo.ini";

// What one run of the updater does.
struct UpdateOptions {
    QStringList sources;          // URLs or local .zip/.txt files, tried in this order
    bool sourceGiven = false;     // given on the command line: only then may a URL be plain http
    QString historyPath;          // empty until ResolvePaths when the command line names none
    QStringList officialSources;  // the settings' list, named to a user who downloads by hand
    int timeoutMs = kDefaultTimeoutMs;
    qint64 maxDownloadBytes = kMaxDownloadBytes;
    qint64 maxTextBytes = kMaxTextBytes;
    bool quiet = false;
};

// The settings files that may list the official sources, the first one that exists wins. A
// portable folder keeps its list beside the updater; an installed program takes the user's own
// (~/.config/quorvela/caricavo.ini), then the system's (/etc/quorvela/caricavo.ini), then the one
// beside the updater.
QStringList SettingsFilesFor(const QString& updaterFolder, bool installed);

// The sources listed in the first of `settingsFiles` that exists; the shipped defaults when none does.
QStringList SourcesFromSettings(const QStringList& settingsFiles);

// A portable folder whose updater has no caricavo.ini beside it gets the shipped one, so the user
// finds the list where it can be changed.
void SeedSettings(const QString& settingsPath);

// The folder of the program whose history the updater in `updaterFolder` keeps: its parent.
QString ProgramFolderOf(const QString& updaterFolder);

// What the command line asks for, told before any window exists (--help, --version and a wrong
// command line need no display). Gives nothing and fills `error` when the command line is wrong.
enum class CommandRequest { Window, Quiet, Help, Version };
std::optional<CommandRequest> RequestFromCommandLine(const QStringList& arguments, QString& error);
QString HelpText();
QString VersionText();

// Reads and checks the command line (--source, repeated for several sources in turn, --history,
// --timeout-ms, --quiet). It resolves no path and touches no file, so a command line that is
// refused leaves no trace. Gives nothing and fills `error` when the command line is wrong.
std::optional<UpdateOptions> OptionsFromCommandLine(const QStringList& arguments, QString& error);

// Run last, once the command line is known to be right: a relative --history is taken from the
// working folder; without one the history is storico.txt in the data folders that the updater's
// start-up decided (beside the program, or the user's own); without --source the sources come from
// the settings (SettingsFilesFor).
void ResolvePaths(UpdateOptions& options, const QString& updaterFolder, const DataFolders& folders);
