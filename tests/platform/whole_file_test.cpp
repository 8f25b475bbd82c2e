/*
 * Judges WriteWholeFile by what it leaves in a fresh temporary folder: its result, the reason
 * text, the target's bytes and the names present, so a forgotten partial file shows up. A table
 * covers replacing and keeping, and separate tests cover a parent that is a plain file and,
 * outside Windows, a write stopped by a size limit and the permissions of a replaced file.
 */
#include "platform/whole_file.h"

#include "folder_contents.h"
#include "row_name.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct WriteRow {
    const char* name;
    std::optional<std::string> before;  // the file already there, if any
    IfPresent ifPresent;
    WholeFileResult result;
    std::string after;
};
using row_name::PrintTo;

class WholeFileTable : public testing::TestWithParam<WriteRow> {};

TEST_P(WholeFileTable, LeavesOneWholeFileAndNoPart) {
    const WriteRow& row = GetParam();
    const TempFolder folder;
    // No value leaves the name free, while an empty string creates a zero-byte file; Keep must
    // write in the first case and hold back in the second.
    if (row.before) std::ofstream(folder / "vincite.csv", std::ios::binary) << *row.before;
    std::string reason;
    EXPECT_EQ(WriteWholeFile(folder / "vincite.csv", "dopo;1\r\n", row.ifPresent, reason), row.result)
        << reason;
    // Keeping the existing file is not a failure, so the reason stays empty for those rows too.
    EXPECT_TRUE(reason.empty()) << reason;
    EXPECT_EQ(ReadAll(folder / "vincite.csv"), row.after);
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"vincite.csv"});
}

INSTANTIATE_TEST_SUITE_P(
    WriteWholeFile, WholeFileTable,
    testing::Values(
        WriteRow{"NewFile", std::nullopt, IfPresent::Replace, WholeFileResult::Written, "dopo;1\r\n"},
        WriteRow{"ReplacesALongerFileWhole", "prima, e molto pi\xC3\xB9 lunga", IfPresent::Replace,
                 WholeFileResult::Written, "dopo;1\r\n"},
        WriteRow{"ReplacesAnEmptyFile", "", IfPresent::Replace, WholeFileResult::Written, "dopo;1\r\n"},
        WriteRow{"KeepWritesWhereNothingIs", std::nullopt, IfPresent::Keep, WholeFileResult::Written,
                 "dopo;1\r\n"},
        WriteRow{"KeepLeavesAFileThatIsThere", "l'aggiornamento", IfPresent::Keep,
                 WholeFileResult::KeptExisting, "l'aggiornamento"},
        WriteRow{"KeepLeavesEvenAnEmptyFile", "", IfPresent::Keep, WholeFileResult::KeptExisting, ""}),
    RowName());

TEST(WriteWholeFile, FolderThatIsAFileSaysWhatFailedAndLeavesNothing) {
    const TempFolder folder;
    std::ofstream(folder / "giocate") << "x";
    for (const IfPresent ifPresent : {IfPresent::Replace, IfPresent::Keep}) {
        std::string reason;
        EXPECT_EQ(WriteWholeFile(folder / "giocate" / "vincite.csv", "dopo", ifPresent, reason),
                  WholeFileResult::Failed);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; whatever follows the hyphen in the partial file's name is left open.
        EXPECT_EQ(reason.rfind("impossibile creare vincite.csv.part-", 0), 0U) << reason;
    }
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"giocate"});
    EXPECT_EQ(ReadAll(folder / "giocate"), "x");
}

#ifndef _WIN32
// A write cut short by a file size limit: the file keeps what it held, and nothing else is left.
TEST(WriteWholeFile, WriteCutShortLeavesTheOldFileAndNoPart) {
    const TempFolder folder;
    std::ofstream(folder / "vincite.csv", std::ios::binary) << "prima";
    // The size limit holds for a whole process, so it is set in a child and the parent can go on
    // writing files of its own.
    const pid_t child = ::fork();
    if (child == 0) {
        // At the limit the default action of this signal would kill the child; ignored, the write
        // fails with an error that WriteWholeFile can report.
        std::signal(SIGXFSZ, SIG_IGN);
        constexpr rlim_t kLimit = 4096;
        const rlimit fileSize{kLimit, kLimit};
        // _exit skips destructors and the rest of the test program, so the parent keeps charge of
        // the folder. Code 10 means the limit could not be set, 11 an unexpected result or reason.
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) ::_exit(10);
        std::string reason;
        // 1 << 20 is 1,048,576 bytes against a limit of 4,096, so the new content cannot fit.
        const WholeFileResult result =
            WriteWholeFile(folder / "vincite.csv", std::string(1 << 20, 'x'), IfPresent::Replace, reason);
        ::_exit(result == WholeFileResult::Failed && reason.rfind("impossibile scrivere", 0) == 0 ? 0 : 11);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(folder / "vincite.csv"), "prima");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"vincite.csv"});
}

// The updater rewrites a history that its user may have opened to others, or closed to them.
TEST(WriteWholeFile, ReplacedFileKeepsItsPermissions) {
    const TempFolder folder;
    std::ofstream(folder / "storico.txt") << "prima";
    // Mode 0604 is one a new file would hardly get by default: under umask 022 it would be 0644,
    // and the comparison would fail.
    const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(folder / "storico.txt", rights);
    std::string reason;
    ASSERT_EQ(WriteWholeFile(folder / "storico.txt", "dopo", IfPresent::Replace, reason),
              WholeFileResult::Written);
    EXPECT_EQ(fs::status(folder / "storico.txt").permissions(), rights);
}
#endif

}  // namespace
