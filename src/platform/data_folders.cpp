/*
 * Settles which folders a program uses and gives a data folder its first history.
 * DecideDataFolders starts from the portable layout and leaves it only when a marker file or an
 * unwritable program folder calls for the user's own folder. FillHistoryFrom reads the shipped
 * history whole into memory, then leaves it to WriteWholeFile to claim the name.
 */
#include "platform/data_folders.h"

#include "platform/whole_file.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Going through char8_t makes the path read the name as UTF-8 rather than in the system's narrow
// encoding.
fs::path PathOf(std::string_view name) { return fs::path(std::u8string(name.begin(), name.end())); }

// Debian's layout: the program in /usr/lib/quorvela, what every architecture shares in
// /usr/share/quorvela.
fs::path ShippedFolderOf(const fs::path& programFolder) {
    const fs::path share = (programFolder / ".." / ".." / "share" / "quorvela").lexically_normal();
    std::error_code failed;
    // With the error_code overload a failed check throws nothing and counts as no such folder.
    return fs::is_directory(share, failed) ? share : programFolder;
}

std::string ReadFailure(const fs::path& shipped, std::string_view why) {
    return whole_file_detail::StepFailure("impossibile leggere", shipped, why);
}

}  // namespace

FirstCopyResult FillHistoryFrom(const fs::path& shippedFolder, const fs::path& dataFolder,
                                std::string_view historyFileName) {
    const fs::path target = dataFolder / PathOf(historyFileName);
    const fs::path shipped = shippedFolder / PathOf(historyFileName);
    std::error_code failed;
    // Only a shortcut: the copy itself never takes a name that is in use.
    if (fs::exists(target, failed) || failed) return {FirstCopy::AlreadyThere, {}};
    if (!fs::exists(shipped, failed)) return {FirstCopy::NothingShipped, {}};
    std::ifstream in(shipped, std::ios::binary);
    if (!in) return {FirstCopy::Failed, ReadFailure(shipped, std::generic_category().message(errno))};
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {FirstCopy::Failed, ReadFailure(shipped, "errore di lettura")};
    std::string reason;
    // IfPresent::Keep covers a history that appeared after the check above: it stays, and the
    // outcome is AlreadyThere.
    switch (WriteWholeFile(target, bytes, IfPresent::Keep, reason)) {
        case WholeFileResult::Written:
            return {FirstCopy::Copied, {}};
        case WholeFileResult::KeptExisting:
            return {FirstCopy::AlreadyThere, {}};
        case WholeFileResult::Failed:
            break;
    }
    return {FirstCopy::Failed, reason};
}

DataFolders DecideDataFolders(const fs::path& programFolder) {
    // The empty journal path stands for the working folder; history and shipped data both sit
    // beside the program.
    DataFolders portable{false, programFolder, {}, programFolder};
    if (programFolder.empty()) return portable;
    std::error_code failed;
    const bool installed = fs::exists(programFolder / PathOf(kInstalledMarkName), failed);
    // The marker is looked at first, so the probe file is created only where no marker was found.
    if (!installed && CanCreateFileIn(programFolder)) return portable;
    const fs::path data = UserDataFolder();
    if (data.empty()) return portable;
    fs::create_directories(data, failed);
    return DataFolders{true, data, data, ShippedFolderOf(programFolder)};
}
