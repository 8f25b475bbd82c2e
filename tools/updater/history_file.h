#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <string>

// storico.txt on disk. Reading tells a missing file (nothing) from an unreadable one (error);
// writing replaces the file whole (platform/whole_file.h), so any failure or kill leaves the old
// file or the new one.
std::optional<QByteArray> ReadHistoryFile(const QString& path, qint64 maxBytes, QString& error);
bool ReplaceHistoryFile(const QString& path, const std::string& bytes, QString& error);
