#pragma once

#include <QString>
#include <QStringList>

#include <optional>

inline constexpr int kDefaultTimeoutMs = 30'000;
inline constexpr qint64 kMaxDownloadBytes = 64LL * 1024 * 1024;
inline constexpr qint64 kMaxTextBytes = 256LL * 1024 * 1024;
inline constexpr const char* kSettingsFileName = "caricavo.ini";

// What one run of the updater does.
struct UpdateOptions {
    QStringList sources;       // URLs or local .zip/.txt files, tried in this order
    bool sourceGiven = false;  // given on the command line: only then may a URL be plain http
    QString historyPath;
    int timeoutMs = kDefaultTimeoutMs;
    qint64 maxDownloadBytes = kMaxDownloadBytes;
    qint64 maxTextBytes = kMaxTextBytes;
    bool quiet = false;
};

// The official sources listed in the settings file beside the updater; a missing file is first
// created with the shipped defaults, so the user finds the list where it can be changed.
QStringList SourcesFromSettings(const QString& settingsPath);

// What the command line asks for, told before any window exists (--help, --version and a wrong
// command line need no display). Gives nothing and fills `error` when the command line is wrong.
enum class CommandRequest { Window, Quiet, Help, Version };
std::optional<CommandRequest> RequestFromCommandLine(const QStringList& arguments, QString& error);
QString HelpText();
QString VersionText();

// Reads the command line (--source, repeated for several sources in turn, --history, --timeout-ms,
// --quiet). The history defaults to storico.txt of the program in the parent of the updater's own
// folder: beside the program, or in the user's data folder when that folder cannot be written (see
// platform/data_folders.h). Gives nothing and
// fills `error` when the command line is wrong.
std::optional<UpdateOptions> OptionsFromCommandLine(const QStringList& arguments,
                                                    const QString& updaterFolder, QString& error);
