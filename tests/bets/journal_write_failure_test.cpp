// Saving when the journal cannot be written: POSIX-only ways of making writes fail.
#include "bets/journal.h"

#include "journal_test_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>
#include <vector>

namespace {

constexpr std::string_view kBefore = "12\t1.2.\tBA.\t\n57\t3.\tRO.\t\n";

// Runs the work in a child process (for process-wide limits) and gives back its exit code.
int ExitCodeOfChild(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Only(std::string_view message) { return {std::string(message)}; }

TEST(AppendBetFailure, WriteThatFindsNoRoomIsNotSaved) {
    RecordingSink messages;
    EXPECT_EQ(AppendBet(57, "5.12.", "BA.", messages, "/dev/full"), -1);
    EXPECT_EQ(messages.shown, Only(kJournalWriteFailedMessage));
}

TEST(AppendBetFailure, PartialWriteIsTakenBack) {
    RecallDesk desk;
    WriteBytes(desk.journal, kBefore);
    // A file size limit just past the end lets the write in only partly.
    const int code = ExitCodeOfChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = kBefore.size() + 10;
        const rlimit fileSize{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 10;
        RecordingSink messages;
        if (AppendBet(57, "5.12.33.44.55.66.", "BA.CA.FI.GE.", messages, desk.journal) != -1) return 11;
        return messages.shown == Only(kJournalWriteFailedMessage) ? 0 : 12;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadBytes(desk.journal), kBefore);
    // The journal still takes the next save in full.
    EXPECT_EQ(AppendBet(58, "1.", "TT.", desk.messages, desk.journal), 1);
    EXPECT_EQ(ReadBytes(desk.journal), std::string(kBefore) + "58\t1.\tTT.\t" + std::string(kTextLineEnd));
}

TEST(AppendBetFailure, ReadOnlyFolderIsNotWritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    RecallDesk desk;
    std::filesystem::permissions(desk.folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(AppendBet(57, "5.", "BA.", desk.messages, desk.journal), -1);
    EXPECT_EQ(desk.messages.shown, Only(kJournalNotOpenedMessage));
    EXPECT_FALSE(std::filesystem::exists(desk.journal));
}

TEST(AppendBetFailure, ReadOnlyJournalIsLeftAsItWas) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    RecallDesk desk;
    WriteBytes(desk.journal, kBefore);
    std::filesystem::permissions(desk.journal, std::filesystem::perms::owner_read);
    EXPECT_EQ(AppendBet(57, "5.", "BA.", desk.messages, desk.journal), -1);
    EXPECT_EQ(desk.messages.shown, Only(kJournalNotOpenedMessage));
    EXPECT_EQ(ReadBytes(desk.journal), kBefore);
}

}  // namespace
