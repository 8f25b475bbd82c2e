/*
 * Checks that SyncFolder reports success for an existing folder, whether empty, holding a file or
 * named in non-ASCII letters, and failure for a missing path, a plain file or an empty path. Each
 * row names a kind of path, Make builds it inside the temporary folder of that one test, and the
 * answer is compared with the row's flag.
 */
#include "platform/folder_sync.h"

#include "row_name.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// What a row hands to SyncFolder, made in the row's own temporary folder.
enum class Given { Folder, FolderWithFiles, NonAsciiFolder, MissingFolder, File, EmptyPath };

struct SyncRow {
    const char* name;
    Given given;
    bool synced;
};
using row_name::PrintTo;

fs::path Make(Given given, const TempFolder& base) {
    switch (given) {
        case Given::Folder:
            return base.path();
        case Given::FolderWithFiles:
            // The unnamed stream closes at the end of this statement, so the file is complete
            // before the folder's path is handed on.
            std::ofstream(base / "storico.txt") << "01/01/2026\tBA\t1\t2\t3\t4\t5\n";
            return base.path();
        case Given::NonAsciiFolder: {
            const fs::path folder = base / fs::path(u8"Nicol\u00F2 \u03A9 \u65E5\u672C");
            fs::create_directory(folder);
            return folder;
        }
        // Nothing is created here, so the returned path names an entry that does not exist.
        case Given::MissingFolder:
            return base / "missing";
        case Given::File:
            std::ofstream(base / "storico.txt") << "x";
            return base / "storico.txt";
        case Given::EmptyPath:
            return {};
    }
    // Each enumerator returns inside the switch; this only gives the function a value on the path
    // after it.
    return {};
}

class SyncFolderTable : public testing::TestWithParam<SyncRow> {};

TEST_P(SyncFolderTable, FlushesFoldersAndOnlyFolders) {
    const TempFolder base;
    EXPECT_EQ(SyncFolder(Make(GetParam().given, base)), GetParam().synced);
}

INSTANTIATE_TEST_SUITE_P(SyncFolder, SyncFolderTable,
                         testing::Values(SyncRow{"EmptyFolder", Given::Folder, true},
                                         SyncRow{"FolderWithAFile", Given::FolderWithFiles, true},
                                         SyncRow{"FolderWhoseNameIsNotAscii", Given::NonAsciiFolder, true},
                                         SyncRow{"MissingFolder", Given::MissingFolder, false},
                                         SyncRow{"AFileIsNoFolder", Given::File, false},
                                         SyncRow{"NoPathAtAll", Given::EmptyPath, false}),
                         RowName());

}  // namespace
