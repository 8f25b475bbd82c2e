/*
 * Asks for a path, writes the bytes there and puts a failure into words. AskSavePath opens its
 * dialog in SaveFolder; a write that succeeds in SaveWholeFile stores its folder through
 * LastFolder, which the next SaveFolder reads. A write that fails leaves that folder as it was,
 * and WhyNotSaved then looks at the disk for a reason.
 */
#include "ui/save_file.h"

#include "dialogkit/message_box.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <string>

namespace {

// Kept for the session: every window's dialog opens where the player last saved.
QString& LastFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString SaveFolder() {
    // Checked at each call, since the remembered folder may have been removed or unplugged since
    // the last save.
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir()) return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString AskSavePath(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, QDir(SaveFolder()).filePath(fileName), filter);
}

bool SaveWholeFile(QWidget* parent, const QString& path, std::string_view bytes, const QString& failure) {
    std::string reason;
    if (WriteWholeFile(std::filesystem::path(path.toStdU16String()), bytes, IfPresent::Replace, reason) ==
        WholeFileResult::Written) {
        LastFolder() = QFileInfo(path).absolutePath();
        return true;
    }
    // One arg call fills all three places, so a "%1" within a file's name is not taken for a
    // place.
    dk::ShowMessageBox(
        parent,
        QStringLiteral("%1 in %2: %3.").arg(failure, QDir::toNativeSeparators(path), WhyNotSaved(path)));
    return false;
}

bool SaveReportFile(QWidget* parent, const QString& path, std::string_view text) {
    return SaveWholeFile(parent, path, text, QStringLiteral("Il rapporto non \u00e8 stato salvato"));
}

QString WhyNotSaved(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    // The first test that holds gives the reason, so the order matters: a missing folder is not a
    // directory either.
    if (!folder.exists()) return QStringLiteral("la cartella %1 non esiste").arg(folderName);
    if (!folder.isDir()) return QStringLiteral("%1 non \u00e8 una cartella").arg(folderName);
    if (file.isDir()) return QStringLiteral("con quel nome c'\u00e8 gi\u00e0 una cartella");
    // Without exists() a new file would be called read-only, as a missing file is not writable.
    if (file.exists() && !file.isWritable()) return QStringLiteral("il file \u00e8 di sola lettura");
    if (!folder.isWritable())
        return QStringLiteral("non si ha il permesso di scrivere nella cartella %1").arg(folderName);
    return QStringLiteral("la scrittura non \u00e8 riuscita (il disco \u00e8 pieno o non raggiungibile?)");
}
