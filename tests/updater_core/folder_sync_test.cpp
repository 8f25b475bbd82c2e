/*
 * Checks SyncFolder on real temporary folders: it returns true for an existing directory, whether
 * its name is ASCII or not, and false for a missing path or a plain file.
 */
#include "updater/folder_sync.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(SyncFolder, FlushesAFolderAfterARenameInIt) {
    TempFolder folder;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the rename.
    std::ofstream(folder / "storico.txt.new") << "01/01/2026\tBA\t1\t2\t3\t4\t5\n";
    std::filesystem::rename(folder / "storico.txt.new", folder / "storico.txt");
    EXPECT_TRUE(SyncFolder(folder.path()));
}

TEST(SyncFolder, FlushesAFolderWhoseNameIsNotAscii) {
    TempFolder base;
    const std::filesystem::path folder = base / std::filesystem::path(u8"Nicol\u00F2 \u03A9 \u65E5\u672C");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    EXPECT_TRUE(SyncFolder(folder));
}

TEST(SyncFolder, RefusesAMissingFolder) {
    TempFolder base;
    EXPECT_FALSE(SyncFolder(base / "missing"));
}

TEST(SyncFolder, RefusesAFile) {
    TempFolder base;
    std::ofstream(base / "storico.txt") << "x";
    EXPECT_FALSE(SyncFolder(base / "storico.txt"));
}

}  // namespace
