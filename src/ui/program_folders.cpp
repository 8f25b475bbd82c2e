/*
 * Settles where the program keeps its files: the data folders are decided from the executable's
 * folder, and only an installed program then has its history filled from the shipped copy. A
 * failed copy is reported as text in the result.
 */
#include "ui/program_folders.h"

#include "archive/history_reader.h"
#include "platform/executable_path.h"

#include <QDir>

#include <filesystem>
#include <string>

namespace {

// UTF-16 on both sides keeps accented folder names whole, whatever the system's narrow encoding.
QString FromPath(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

}  // namespace

ProgramFolders PrepareProgramFolders(const QString& exeFolder) {
    ProgramFolders folders;
    folders.exeDir = exeFolder;
    folders.data = DecideDataFolders(std::filesystem::path(exeFolder.toStdU16String()));
    if (!folders.data.installed) return folders;
    const FirstCopyResult copy =
        FillHistoryFrom(folders.data.shipped, folders.data.history, kHistoryFileName);
    if (copy.outcome == FirstCopy::Failed) {
        // One arg call fills the three places together, so a "%2" inside a folder's name stays as
        // it is.
        folders.firstCopyFailure = QStringLiteral("Impossibile copiare storico.txt da %1 in %2: %3.")
                                       .arg(FromPath(folders.data.shipped), FromPath(folders.data.history),
                                            QString::fromStdString(copy.reason));
    }
    return folders;
}

FoldersInUse FoldersInUseOf(const DataFolders& data) {
    const auto shown = [](const std::filesystem::path& folder) {
        return QDir::toNativeSeparators(QDir(FromPath(folder)).absolutePath());
    };
    return {shown(data.history),
            data.journal.empty() ? QDir::toNativeSeparators(QDir::currentPath()) : shown(data.journal)};
}

QString RunningExecutableFolder() {
    // char8_t doesn't convert to char, so the UTF-8 bytes are copied across.
    const std::u8string path = ExecutablePath().u8string();
    return FromPath(ExecutableFolderOf(std::string(path.begin(), path.end())));
}
