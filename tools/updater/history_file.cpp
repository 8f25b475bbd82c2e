/*
 * Loads storico.txt under a size limit and replaces it through WriteWholeFile, turning failures
 * into Italian text for the user.
 */
#include "history_file.h"

#include "platform/whole_file.h"

#include <QFile>

std::optional<QByteArray> ReadHistoryFile(const QString& path, qint64 maxBytes, QString& error) {
    QFile file(path);
    // Leaves `error` untouched, so the caller must pass it empty to tell a missing file from an
    // unreadable one.
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("storico.txt non si può leggere (%1).").arg(file.errorString());
        return std::nullopt;
    }
    // Checked before readAll so that an oversized file is refused unloaded; exactly maxBytes still
    // passes.
    if (file.size() > maxBytes) {
        error = QStringLiteral("storico.txt è troppo grande per essere un archivio delle estrazioni.");
        return std::nullopt;
    }
    return file.readAll();
}

bool ReplaceHistoryFile(const QString& path, const std::string& bytes, QString& error) {
    std::string reason;
    if (WriteWholeFile(std::filesystem::path(path.toStdU16String()), bytes, IfPresent::Replace, reason) ==
        WholeFileResult::Written) {
        return true;
    }
    error = QStringLiteral("impossibile scrivere storico.txt: %1.").arg(QString::fromStdString(reason));
    return false;
}
