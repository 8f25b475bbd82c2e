// Writes that fail half way, made with POSIX limits.
#include "folder_contents.h"
#include "temp_folder.h"

#include "ui/atomic_file.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A write cut short by a file size limit: the file keeps what it held, and nothing else is left.
TEST(WriteFileAtomically, WriteCutShortLeavesTheOldFileAndNoPart) {
    const TempFolder folder;
    std::ofstream(folder / "vincite.csv", std::ios::binary) << "prima";
    const QString path = QString::fromStdString((folder / "vincite.csv").string());
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        constexpr rlim_t kLimit = 4096;
        const rlimit fileSize{kLimit, kLimit};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) ::_exit(10);
        QString reason;
        const bool written = WriteFileAtomically(path, QByteArray(1 << 20, 'x'), reason);
        ::_exit(!written && !reason.isEmpty() ? 0 : 11);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(folder / "vincite.csv"), "prima");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"vincite.csv"});
}

}  // namespace
