/*
 * Checks where the program keeps its history and journal, and how a data folder gets its first
 * history. The tests build small folder trees in temporary folders and point the environment
 * variables at them, so the choice depends on what is on disk and in the environment at the moment
 * of the call. DecideDataFolders is tried with program folders that can be written, cannot be
 * written or carry the installed mark, and FillHistoryFrom is run over a table of starting states.
 * The results are compared both with the returned values and with what is then on disk.
 */
#include "platform/data_folders.h"

#include "folder_contents.h"
#include "row_name.h"
#include "scoped_environment.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHistory = "storico.txt";

// Binary mode keeps the line endings exactly as given, which the byte comparisons below rely on.
// The parent folder must already exist, since opening a stream creates none.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Counts files and subfolders directly inside the folder, without descending. The iterator throws
// if the folder does not exist.
std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The user's data folder put under `base` for one test, and where the program's own folder for it is.
struct UserDataUnder {
    // Only works out the folder and does not create it or its parent, so a test that later finds
    // it on disk knows that DecideDataFolders made it. The object must be built before that call,
    // which reads the environment.
    explicit UserDataUnder(const fs::path& base)
#ifdef _WIN32
        : environment("LOCALAPPDATA", (base / "locale").string()),
          folder(base / "locale" / "Quorvela")
#else
        : environment("XDG_DATA_HOME", (base / "dati").string()),
          folder(base / "dati" / "quorvela")
#endif
    {
    }
    ScopedEnvironment environment;
    fs::path folder;
};

TEST(CanCreateFileIn, WritableFolderIsProvedAndLeftEmpty) {
    const TempFolder folder;
    EXPECT_TRUE(CanCreateFileIn(folder.path()));
    // Proving that a file can be created must leave none behind, or every start would litter the
    // folder.
    EXPECT_EQ(EntriesIn(folder.path()), 0U);
}

TEST(CanCreateFileIn, MissingOrUnknownFolderCannotBeWritten) {
    const TempFolder folder;
    EXPECT_FALSE(CanCreateFileIn(folder / "missing"));
    // The empty path is also what UserDataFolder gives when the environment names no place, so it
    // must count as unwritable and not as the current folder.
    EXPECT_FALSE(CanCreateFileIn(fs::path()));
}

TEST(DecideDataFolders, WritableProgramFolderKeepsThePortablePlaces) {
    const TempFolder program;
    const DataFolders folders = DecideDataFolders(program.path());
    EXPECT_FALSE(folders.installed);
    EXPECT_EQ(folders.history, program.path());
    // When nothing moves, only the history names a folder; the journal's path stays empty and does
    // not repeat the program folder.
    EXPECT_TRUE(folders.journal.empty());
}

// What the program does where its own folder cannot take a file, shown without permissions (which
// root and Wine ignore): the "folder" is a file.
TEST(DecideDataFolders, ProgramFolderThatTakesNoFileMovesBothFilesToTheUserDataFolder) {
    const TempFolder temp;
    WriteFile(temp / "programma", "non una cartella");
    const UserDataUnder data(temp.path());
    const fs::path& expected = data.folder;
    EXPECT_FALSE(CanCreateFileIn(temp / "programma"));
    const DataFolders folders = DecideDataFolders(temp / "programma");
    EXPECT_TRUE(folders.installed);
    EXPECT_EQ(folders.history, expected);
    EXPECT_EQ(folders.journal, expected);
    // Neither this folder nor its parent existed before the call, so both levels were created by
    // it.
    EXPECT_TRUE(fs::is_directory(expected));
}

// An installed program run by whoever can write its folder (the installer's "start now" run
// elevated, root): the player's files still go where every later start looks for them.
TEST(DecideDataFolders, InstalledMarkMovesBothFilesToTheUserDataFolderEvenWhereTheProgramFolderIsWritable) {
    const TempFolder temp;
    fs::create_directories(temp / "programma");
    // The mark is an empty file: its presence decides, not its contents.
    WriteFile(temp / "programma" / std::string(kInstalledMarkName), "");
    const UserDataUnder data(temp.path());
    // Without this check the test could pass because the folder is unwritable, which leads to the
    // same result without the mark.
    ASSERT_TRUE(CanCreateFileIn(temp / "programma"));
    const DataFolders folders = DecideDataFolders(temp / "programma");
    EXPECT_TRUE(folders.installed);
    EXPECT_EQ(folders.history, data.folder);
    EXPECT_EQ(folders.journal, data.folder);
    // The shipped data is still looked for beside the program, although the history and the
    // journal have moved.
    EXPECT_EQ(folders.shipped, temp / "programma");
    EXPECT_TRUE(fs::is_directory(data.folder));
}

#ifdef _WIN32
TEST(UserDataFolder, IsQuorvelaInLocalAppData) {
    {
        const ScopedEnvironment data("LOCALAPPDATA", "C:\\Users\\anna\\AppData\\Local");
        EXPECT_EQ(UserDataFolder(), fs::path(L"C:\\Users\\anna\\AppData\\Local\\Quorvela"));
    }
    {
        const ScopedEnvironment data("LOCALAPPDATA", std::nullopt);
        EXPECT_TRUE(UserDataFolder().empty());
    }
}
#else
TEST(UserDataFolder, FollowsXdgDataHomeThenHome) {
    {
        const ScopedEnvironment data("XDG_DATA_HOME", "/srv/dati");
        // HOME is set as well, to show that an absolute XDG_DATA_HOME wins over it.
        const ScopedEnvironment home("HOME", "/home/anna");
        EXPECT_EQ(UserDataFolder(), fs::path("/srv/dati/quorvela"));
    }
    {
        // A relative XDG_DATA_HOME does not count.
        const ScopedEnvironment data("XDG_DATA_HOME", "dati");
        const ScopedEnvironment home("HOME", "/home/anna");
        EXPECT_EQ(UserDataFolder(), fs::path("/home/anna/.local/share/quorvela"));
    }
    {
        const ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
        // Both variables have to be absent, as either one alone would give a folder.
        const ScopedEnvironment home("HOME", std::nullopt);
        EXPECT_TRUE(UserDataFolder().empty());
    }
}

#endif

// The first start of an installed program, with the history shipped beside the program.
struct FirstCopyRow {
    const char* name;
    bool shipped;                      // the program ships a history
    // Three states: nullopt writes no file, an empty string writes a file of zero bytes, and other
    // text is written as it stands.
    std::optional<std::string> there;  // the history already in the data folder
    bool dataFolderMissing;
    FirstCopy outcome;
    // Not compared when dataFolderMissing is set, because there is then no folder to list.
    std::vector<std::string> names;  // what the data folder holds after
};
using row_name::PrintTo;

const std::string kShipped = "1939/01/07\tBA\t58\t22\t47\t49\t69\n";
// Mixes a CRLF with a last line that has no line end, so that a rewrite, a conversion of line ends
// or an appended line would show in the comparison.
const std::string kOwn = "2026/08/21\tBA\t1\t2\t3\t4\t5\r\nriga non toccata";

class FillHistoryTable : public testing::TestWithParam<FirstCopyRow> {};

TEST_P(FillHistoryTable, CopiesOnlyIntoAnEmptyPlace) {
    const FirstCopyRow& row = GetParam();
    const TempFolder program;
    const TempFolder base;
    const fs::path data = row.dataFolderMissing ? base / "mancante" : base.path();
    if (row.shipped) WriteFile(program / "storico.txt", kShipped);
    // Needs the data folder to exist, so a row with dataFolderMissing must leave `there` at
    // nullopt.
    if (row.there) WriteFile(data / "storico.txt", *row.there);

    const FirstCopyResult result = FillHistoryFrom(program.path(), data, kHistory);
    EXPECT_EQ(result.outcome, row.outcome);
    // Compares two truth values: a reason is given exactly when the outcome is Failed. For Copied
    // both sides are true, for Failed both are false.
    EXPECT_EQ(result.reason.empty(), row.outcome != FirstCopy::Failed) << result.reason;
    if (row.dataFolderMissing) {
        // The copy must not create the missing folder either: the base stays empty.
        EXPECT_EQ(NamesIn(base.path()), std::vector<std::string>{});
        return;
    }
    EXPECT_EQ(NamesIn(data), row.names);
    // Tests whether the optional holds a value, not whether the text is empty, so the existing
    // file of zero bytes is compared too.
    if (row.there) {
        EXPECT_EQ(ReadAll(data / "storico.txt"), *row.there);
    }
    if (row.outcome == FirstCopy::Copied) {
        EXPECT_EQ(ReadAll(data / "storico.txt"), kShipped);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FillHistoryFrom, FillHistoryTable,
    testing::Values(
        FirstCopyRow{"EmptyDataFolderGetsTheShippedHistory",
                     true,
                     std::nullopt,
                     false,
                     FirstCopy::Copied,
                     {"storico.txt"}},
        FirstCopyRow{
            "ExistingHistoryIsLeftByteForByte", true, kOwn, false, FirstCopy::AlreadyThere, {"storico.txt"}},
        FirstCopyRow{"ExistingEmptyHistoryIsLeft", true, "", false, FirstCopy::AlreadyThere, {"storico.txt"}},
        FirstCopyRow{"NothingShippedLeavesTheDataFolderEmpty",
                     false,
                     std::nullopt,
                     false,
                     FirstCopy::NothingShipped,
                     {}},
        FirstCopyRow{"DataFolderThatIsNotThereIsAFailureWithItsReason",
                     true,
                     std::nullopt,
                     true,
                     FirstCopy::Failed,
                     {}}),
    RowName());

// Debian's layout: the program in .../lib/quorvela cannot be written, its snapshot ships in
// .../share/quorvela.
TEST(DecideDataFolders, InstalledProgramFindsItsShippedDataInShare) {
    const TempFolder temp;
    fs::create_directories(temp / "lib");
    // A file in the place of the program folder makes it unwritable for every user, root included.
    WriteFile(temp / "lib" / "quorvela", "non una cartella");
    fs::create_directories(temp / "share" / "quorvela");
    const UserDataUnder data(temp.path());
    const DataFolders folders = DecideDataFolders(temp / "lib" / "quorvela");
    EXPECT_TRUE(folders.installed);
    // Paths compare by their elements and not by what they reach on disk, so the expected one is
    // put in normal form, without any "..".
    EXPECT_EQ(folders.shipped, (temp / "share" / "quorvela").lexically_normal());
    // A writable folder without the mark gives itself as the place of the shipped data, even with
    // a share folder inside it.
    EXPECT_EQ(DecideDataFolders(temp.path()).shipped, temp.path());
}

#ifndef _WIN32
// Root writes anywhere, so these run as an unprivileged user: CTest starts this program again
// under setpriv for them (qv_platform_installed_mode).
class InstalledMode : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp at once and the test body does not run, so root never reaches the
        // checks that need a refused write.
        if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere; run as an unprivileged user";
        // Replaces all permissions with read and search for the owner: the folder can be listed
        // and entered, but no file can be created in it.
        fs::permissions(m_program.path(), fs::perms::owner_read | fs::perms::owner_exec);
    }

    TempFolder m_program;
    TempFolder m_home;
};

TEST_F(InstalledMode, UnwritableProgramFolderPutsBothFilesInTheCreatedDataFolder) {
    const ScopedEnvironment data("XDG_DATA_HOME", (m_home / "dati").string());
    EXPECT_FALSE(CanCreateFileIn(m_program.path()));
    const DataFolders folders = DecideDataFolders(m_program.path());
    EXPECT_TRUE(folders.installed);
    EXPECT_EQ(folders.history, m_home / "dati" / "quorvela");
    EXPECT_EQ(folders.journal, folders.history);
    EXPECT_TRUE(fs::is_directory(folders.history));
}

// An unwritable program folder is not enough to count as installed: with no user folder to move
// to, the history stays where it was.
TEST_F(InstalledMode, WithoutAnyUserDataFolderThePortablePlacesStay) {
    const ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
    const ScopedEnvironment home("HOME", std::nullopt);
    const DataFolders folders = DecideDataFolders(m_program.path());
    EXPECT_FALSE(folders.installed);
    EXPECT_EQ(folders.history, m_program.path());
}
#endif

}  // namespace
