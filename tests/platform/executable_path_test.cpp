/*
 * Checks how the program finds the folder it runs from: first the cutting of a path as plain text,
 * with a table of paths, then the real path of the running test program.
 */
#include "platform/executable_path.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

struct FolderCase {
    const char* name;
    std::string executablePath;
    std::string folder;  // UTF-8
};

// Rows print as their name, so a failure says which case broke.
void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.name; }

// Built by a function because the rows differ by platform. Only the last separator and what
// follows it are cut, and nothing is tidied: "/opt//quorvela" gives "/opt/", while "/quorvela" and
// a name without a separator both give an empty folder.
std::vector<FolderCase> FolderCases() {
    std::vector<FolderCase> cases = {
        {"AbsolutePath", "/opt/quorvela/quorvela", "/opt/quorvela"},
        {"RelativePath", "build/quorvela", "build"},
        {"NoSeparator", "quorvela", ""},
        {"Empty", "", ""},
        {"DirectlyUnderRoot", "/quorvela", ""},
        {"TrailingSeparator", "/opt/quorvela/", "/opt/quorvela"},
        {"DoubledSeparator", "/opt//quorvela", "/opt/"},
        {"AccentedFolder", "/home/nicol\xC3\xB2/quorvela", "/home/nicol\xC3\xB2"},
    };
#ifdef _WIN32
    cases.push_back({"BackslashPath", "C:\\Programmi\\Quorvela\\Quorvela.exe", "C:\\Programmi\\Quorvela"});
    cases.push_back({"MixedSeparators", "C:\\Programmi/Quorvela\\Quorvela.exe", "C:\\Programmi/Quorvela"});
    // The cut leaves the bare drive "C:", without the backslash of its root.
    cases.push_back({"DriveRoot", "C:\\Quorvela.exe", "C:"});
#else
    // Only the slash separates here, so the cut falls after "/opt" and both backslashes belong to
    // the file name.
    cases.push_back({"BackslashIsAnOrdinaryCharacter", "/opt/a\\b\\quorvela", "/opt"});
#endif
    return cases;
}

class ExecutableFolderCases : public testing::TestWithParam<FolderCase> {};

TEST_P(ExecutableFolderCases, IsEverythingBeforeTheLastSeparator) {
    const FolderCase& c = GetParam();
    // Going through u8string makes the path read the bytes as UTF-8; from a plain string Windows
    // would use its own narrow encoding and the accented row would differ.
    EXPECT_EQ(ExecutableFolderOf(c.executablePath),
              std::filesystem::path(std::u8string(c.folder.begin(), c.folder.end())));
}

INSTANTIATE_TEST_SUITE_P(Platform, ExecutableFolderCases, testing::ValuesIn(FolderCases()), RowName());

TEST(ExecutablePath, NamesThisTestProgram) {
    const std::filesystem::path path = ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(path.is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    // The stem drops an extension such as .exe, so one name serves every platform. It must follow
    // the test program's file name if that changes.
    EXPECT_EQ(path.stem(), "platform_test");
}

TEST(ExecutablePath, FolderIsTheParentOfThePath) {
    EXPECT_EQ(ExecutableFolder(), ExecutablePath().parent_path());
}

}  // namespace
