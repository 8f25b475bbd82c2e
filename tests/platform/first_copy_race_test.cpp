// The first start's copy of the history racing the updater, on file systems with and without hard
// links. The update is made to land at the worst moment, right when the copy takes its name, and a
// file system without hard links (vfat, exFAT, many network shares) is played by refusing them:
// this test program puts its own link(), renameat2() and rename() in front of the C library's.
#include "platform/data_folders.h"
#include "platform/whole_file.h"

#include "folder_contents.h"
#include "row_name.h"
#include "temp_folder.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::filesystem::path g_updateTarget;  // where the update lands; empty: nothing armed
std::string g_update;
int g_linkError = 0;       // what link() fails with; 0: it works
int g_noReplaceError = 0;  // what renameat2() fails with; 0: it works

void LandTheUpdateIfArmed(const char* to) {
    if (g_updateTarget.empty() || std::filesystem::path(to) != g_updateTarget) return;
    std::ofstream(g_updateTarget, std::ios::binary) << g_update;
    g_updateTarget.clear();
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int link(const char* from, const char* to) noexcept {
    LandTheUpdateIfArmed(to);
    if (g_linkError != 0) {
        errno = g_linkError;
        return -1;
    }
    return Next<int (*)(const char*, const char*)>("link")(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) noexcept {
    LandTheUpdateIfArmed(to);
    if (g_noReplaceError != 0) {
        errno = g_noReplaceError;
        return -1;
    }
    return Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from,
                                                                                    toFolder, to, flags);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    LandTheUpdateIfArmed(to);
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

namespace {

const std::string kShipped = "1939/01/07\tBA\t58\t22\t47\t49\t69\n";
const std::string kUpdate = "07/01/1939\tBA\t58\t22\t47\t49\t69\n21/08/2026\tBA\t1\t2\t3\t4\t5\n";

// The file system the copy lands on: which ways of taking a free name it refuses, and how.
struct FileSystemRow {
    const char* name;
    int linkError;
    int noReplaceError;
};
using row_name::PrintTo;

class FirstCopyOn : public testing::TestWithParam<FileSystemRow> {
protected:
    void SetUp() override {
        g_linkError = GetParam().linkError;
        g_noReplaceError = GetParam().noReplaceError;
        std::ofstream(m_program / "storico.txt", std::ios::binary) << kShipped;
    }
    void TearDown() override {
        g_linkError = 0;
        g_noReplaceError = 0;
        g_updateTarget.clear();
    }

    TempFolder m_program;
    TempFolder m_data;
};

TEST_P(FirstCopyOn, FreeNameTakesTheWholeCopy) {
    EXPECT_EQ(FillHistoryFrom(m_program.path(), m_data.path(), "storico.txt").outcome, FirstCopy::Copied);
    EXPECT_EQ(ReadAll(m_data / "storico.txt"), kShipped);
    EXPECT_EQ(NamesIn(m_data.path()), std::vector<std::string>{"storico.txt"});
}

TEST_P(FirstCopyOn, UpdateThatLandsAsTheCopyTakesItsNameStays) {
    g_update = kUpdate;
    g_updateTarget = m_data / "storico.txt";

    EXPECT_EQ(FillHistoryFrom(m_program.path(), m_data.path(), "storico.txt").outcome,
              FirstCopy::AlreadyThere);

    EXPECT_TRUE(g_updateTarget.empty()) << "the copy never tried to take its name";
    EXPECT_EQ(ReadAll(m_data / "storico.txt"), kUpdate);
    EXPECT_EQ(NamesIn(m_data.path()), std::vector<std::string>{"storico.txt"});
}

TEST_P(FirstCopyOn, FolderThatTakesNoFileFailsWithItsReasonAndLeavesNothing) {
    std::ofstream(m_data / "dati") << "x";
    std::string reason;
    EXPECT_EQ(WriteWholeFile(m_data / "dati" / "storico.txt", kShipped, IfPresent::Keep, reason),
              WholeFileResult::Failed);
    EXPECT_NE(reason.find("storico.txt"), std::string::npos) << reason;
    EXPECT_EQ(NamesIn(m_data.path()), std::vector<std::string>{"dati"});
}

INSTANTIATE_TEST_SUITE_P(
    FileSystems, FirstCopyOn,
    testing::Values(FileSystemRow{"WithHardLinks", 0, 0},
                    // vfat and exFAT refuse link() with EPERM, and know a rename that never replaces.
                    FileSystemRow{"UsbStickWithoutHardLinks", EPERM, 0},
                    // A network share may know neither.
                    FileSystemRow{"ShareWithoutLinksOrNoReplaceRename", EOPNOTSUPP, EINVAL}),
    RowName());

}  // namespace
