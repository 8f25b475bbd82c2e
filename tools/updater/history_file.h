#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// storico.txt on disk. Reading tells a missing file (nothing) from an unreadable one (error);
// writing replaces the file atomically: a temporary file in the same folder, flushed to disk and
// renamed over the old one, so any failure or kill leaves the old file or the new one whole.
std::optional<QByteArray> ReadHistoryFile(const QString& path, qint64 maxBytes, QString& error);
bool ReplaceHistoryFile(const QString& path, const QByteArray& bytes, QString& error);
