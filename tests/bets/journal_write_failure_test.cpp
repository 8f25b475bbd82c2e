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
    EXPECT_EQ(ReadBytes(desk.journal), std::string(kBefore) + "58\t1.\tTT.\t" + std::string(kWrittenLineEnd));
}

TEST(AppendBetFailure, FolderInPlaceOfTheJournalIsNotOpened) {
    RecallDesk desk;
    std::filesystem::create_directory(desk.journal);
    EXPECT_EQ(AppendBet(57, "5.", "BA.", desk.messages, desk.journal), -1);
    EXPECT_EQ(desk.messages.shown, Only(kJournalNotOpenedMessage));
    EXPECT_TRUE(std::filesystem::is_empty(desk.journal));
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

// Two running copies of the program saving at the same time.
TEST(AppendBetConcurrency, TwoProcessesNeverInterleaveTheirLines) {
    constexpr int kLinesEach = 1000;
    constexpr int kWriters = 2;
    RecallDesk desk;
    std::string padding;  // long lines make a torn write easy to see
    for (int n = 11; n <= 50; ++n) padding += std::to_string(n) + '.';
    const std::string wheels = "BA.CA.FI.GE.MI.NA.PA.RO.TO.VE.RN.TT.";
    const auto numbersOf = [&](int line) { return std::to_string(line + 1) + '.' + padding; };

    std::vector<pid_t> children;
    for (int writer = 1; writer <= kWriters; ++writer) {
        const pid_t child = ::fork();
        if (child == 0) {
            RecordingSink messages;
            for (int line = 0; line < kLinesEach; ++line) {
                if (AppendBet(writer, numbersOf(line), wheels, messages, desk.journal) != 1) ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string bytes = ReadBytes(desk.journal);
    std::vector<int> next(kWriters + 1, 0);
    std::size_t start = 0;
    int lines = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "unfinished last line";
        const std::string line = bytes.substr(start, end + 1 - start);
        const int writer = line[0] - '0';
        ASSERT_TRUE(writer >= 1 && writer <= kWriters) << line;
        // Each writer's lines come whole and in its own order.
        ASSERT_EQ(line, std::to_string(writer) + '\t' + numbersOf(next[writer]) + '\t' + wheels + "\t\n");
        ++next[writer];
        ++lines;
        start = end + 1;
    }
    EXPECT_EQ(lines, kWriters * kLinesEach);
    EXPECT_EQ(next[1], kLinesEach);
    EXPECT_EQ(next[2], kLinesEach);
}

}  // namespace
