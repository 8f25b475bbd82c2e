// Saving when the journal cannot be written: the ways Windows makes opens and writes fail.
#include "bets/journal.h"

#include "journal_test_support.h"

#include <gtest/gtest.h>

#include "platform/windows_api.h"

#include <vector>

namespace {

constexpr std::string_view kBefore = "12\t1.2.\tBA.\t\r\n57\t3.\tRO.\t\r\n";

std::vector<std::string> Only(std::string_view message) { return {std::string(message)}; }

// Wine runs these tests on Linux; a few faults of a real Windows it does not make.
bool UnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The journal held open by another program, with the sharing it allows.
class OtherProgramsHandle {
public:
    OtherProgramsHandle(const std::filesystem::path& file, DWORD share)
        : m_handle(::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OtherProgramsHandle() { Close(); }
    OtherProgramsHandle(const OtherProgramsHandle&) = delete;
    OtherProgramsHandle& operator=(const OtherProgramsHandle&) = delete;

    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    // Locks everything from the start of the file on, also what a write would add at its end.
    bool LockAll() {
        OVERLAPPED from{};
        return ::LockFileEx(m_handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                            MAXDWORD, &from) != FALSE;
    }
    void Close() {
        if (Valid()) ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_handle;
};

// A backup or synchronising program that locks the journal while it copies it.
TEST(AppendBetFailureWin, WriteIntoALockedJournalIsNotSaved) {
    if (UnderWine()) GTEST_SKIP() << "Wine does not hold writes to locked bytes back";
    RecallDesk desk;
    WriteBytes(desk.journal, kBefore);
    OtherProgramsHandle locker(desk.journal, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_TRUE(locker.Valid());
    ASSERT_TRUE(locker.LockAll());

    EXPECT_EQ(AppendBet(57, "5.12.33.", "BA.RO.", desk.messages, desk.journal), -1);
    EXPECT_EQ(desk.messages.shown, Only(kJournalWriteFailedMessage));

    locker.Close();
    EXPECT_EQ(ReadBytes(desk.journal), kBefore);
    // The journal still takes the next save in full.
    EXPECT_EQ(AppendBet(58, "1.", "TT.", desk.messages, desk.journal), 1);
    EXPECT_EQ(ReadBytes(desk.journal), std::string(kBefore) + "58\t1.\tTT.\t\r\n");
}

// A program that opened the journal without letting others write, as an editor may.
TEST(AppendBetFailureWin, JournalHeldWithoutSharingIsNotOpened) {
    RecallDesk desk;
    WriteBytes(desk.journal, kBefore);
    OtherProgramsHandle holder(desk.journal, FILE_SHARE_READ);
    ASSERT_TRUE(holder.Valid());

    EXPECT_EQ(AppendBet(57, "5.", "BA.", desk.messages, desk.journal), -1);
    EXPECT_EQ(desk.messages.shown, Only(kJournalNotOpenedMessage));

    holder.Close();
    EXPECT_EQ(ReadBytes(desk.journal), kBefore);
}

// A volume with no room left: Wine shows the system's /dev/full as such a file.
TEST(AppendBetFailureWin, WriteThatFindsNoRoomIsNotSaved) {
    if (!UnderWine()) GTEST_SKIP() << "needs a full volume, which Wine gives as Z:\\dev\\full";
    RecordingSink messages;
    EXPECT_EQ(AppendBet(57, "5.12.", "BA.", messages, L"Z:\\dev\\full"), -1);
    EXPECT_EQ(messages.shown, Only(kJournalWriteFailedMessage));
}

TEST(AppendBetFailureWin, ReadOnlyJournalIsLeftAsItWas) {
    RecallDesk desk;
    WriteBytes(desk.journal, kBefore);
    ASSERT_TRUE(::SetFileAttributesW(desk.journal.c_str(), FILE_ATTRIBUTE_READONLY));
    OtherProgramsHandle writer(desk.journal, FILE_SHARE_READ | FILE_SHARE_WRITE);
    if (writer.Valid()) {
        writer.Close();
        ::SetFileAttributesW(desk.journal.c_str(), FILE_ATTRIBUTE_NORMAL);
        GTEST_SKIP() << "the read-only attribute does not bind the superuser under Wine";
    }

    EXPECT_EQ(AppendBet(57, "5.", "BA.", desk.messages, desk.journal), -1);
    EXPECT_EQ(desk.messages.shown, Only(kJournalNotOpenedMessage));
    EXPECT_EQ(ReadBytes(desk.journal), kBefore);
    // A read-only file cannot be deleted on Windows, so the folder's removal needs it writable.
    ::SetFileAttributesW(desk.journal.c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
