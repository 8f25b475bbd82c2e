// The executable's path on Windows, taken by a copy of this test program started from a folder
// whose name no 8-bit code page holds.
#include "platform/executable_path.h"

#include "child_process_win.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::wstring_view kWritePaths = L"write-executable-path";

std::u8string ReadUtf8(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return {bytes.begin(), bytes.end()};
}

TEST(ExecutablePathWin, NamesACopyInAFolderWithNonAsciiCharacters) {
    TempFolder temp;
    // Italian, Greek and Japanese letters: an ANSI call would turn some of them into '?'.
    const std::filesystem::path folder = temp / L"Quorvela Nicol\u00F2 \u03A9 \u65E5\u672C";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::filesystem::path copy = folder / L"qv_platform_tests.exe";
    std::filesystem::copy_file(ExecutablePath(), copy);
    const std::filesystem::path report = temp / L"report.txt";

    const ChildProcess child(copy, {std::wstring(kWritePaths), report.wstring()});
    ASSERT_TRUE(child.Started());
    ASSERT_EQ(child.ExitCode(), 0);

    const std::filesystem::path reported(ReadUtf8(report));
    EXPECT_TRUE(reported.is_absolute());
    EXPECT_TRUE(std::filesystem::equivalent(reported, copy));
    EXPECT_EQ(reported.filename(), copy.filename());
    EXPECT_EQ(reported.parent_path().filename(), folder.filename());
}

}  // namespace

// The child writes what it finds as its own path, in UTF-8.
int ChildMain(const std::vector<std::wstring>& args) {
    if (args.size() != 2 || args[0] != kWritePaths) return 2;
    std::ofstream out(std::filesystem::path(args[1]), std::ios::binary);
    const std::u8string path = ExecutablePath().u8string();
    out.write(reinterpret_cast<const char*>(path.data()), static_cast<std::streamsize>(path.size()));
    out.close();
    if (!out) return 3;
    return ExecutableFolder() == ExecutablePath().parent_path() ? 0 : 4;
}
