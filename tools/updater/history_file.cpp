#include "history_file.h"

#include "updater/folder_sync.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QByteArray> ReadHistoryFile(const QString& path, qint64 maxBytes, QString& error) {
    QFile file(path);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("storico.txt non si può leggere (%1).").arg(file.errorString());
        return std::nullopt;
    }
    if (file.size() > maxBytes) {
        error = QStringLiteral("storico.txt è troppo grande per essere un archivio delle estrazioni.");
        return std::nullopt;
    }
    return file.readAll();
}

bool ReplaceHistoryFile(const QString& path, const QByteArray& bytes, QString& error) {
    QSaveFile file(path);
    // Never write in place: without the temporary file a failure could leave half a history.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("impossibile scrivere nella cartella di storico.txt (%1).")
                    .arg(file.errorString());
        return false;
    }
    // commit() flushes the temporary file to disk before renaming it over the old one.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("impossibile scrivere storico.txt (%1).").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    SyncFolder(std::filesystem::path(QFileInfo(path).absolutePath().toStdU16String()));
    return true;
}
