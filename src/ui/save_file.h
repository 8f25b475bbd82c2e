#pragma once

#include <QString>

#include <string_view>

class QWidget;

// The one way a window saves a file the player names: the save dialog opens in the folder last
// saved to (else the user's Documents, never the program's folder), and the bytes are written whole
// or the player is told, in Italian, which file was not saved and why.

// The folder the next save dialog opens in.
QString SaveFolder();

// Asks where to save `fileName`; empty when the player gives up.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter);

// Writes the bytes whole at `path`, replacing a file there; on failure shows "`failure` in PATH:
// REASON." and returns false. A save that succeeds sets the folder of the next dialog.
bool SaveWholeFile(QWidget* parent, const QString& path, std::string_view bytes, const QString& failure);

// A report the player chose to save: SaveWholeFile with the reports' own failure text.
bool SaveReportFile(QWidget* parent, const QString& path, std::string_view text);

// Why a file could not be written at `path`, in Italian, from what the folder and the file are now.
QString WhyNotSaved(const QString& path);
