#include "folder_contents.h"
#include "main_window_fixture.h"
#include "scoped_environment.h"

#include "ui/program_folders.h"
#include "ui/resources/control_ids.h"

#include <QDir>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <fstream>
#include <iterator>

// The window of a program installed where its user cannot write: the history and the journal live
// in the user's data folder. Root writes anywhere, so CTest runs these again as an unprivileged
// user (quorvela_installed_mode).
namespace {

constexpr int kNumber5 = ids::kFirstToggle + 4;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InstalledWindow : public MainWindowTest {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "Wine enforces no access lists, so no folder refuses a file here; the installed "
                        "program under Wine is tested by tests/install/windows_installer_test.sh";
#else
        if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere; run as an unprivileged user";
#endif
        HistoryBuilder shipped;
        shipped.AddYear(2024, 4);
        shipped.WriteTo(home.path());
        m_shipped = shipped.Text();
    }

    // The program's folder and the working folder become read-only, as under /usr/lib.
    void StartInstalled() {
        for (const TempFolder* folder : {&home, &cwd}) {
            std::filesystem::permissions(
                folder->path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        }
        Start();
    }

    std::filesystem::path DataFolder() const { return m_xdg / "quorvela"; }

    TempFolder m_xdg;
    ScopedEnvironment m_dataHome{"XDG_DATA_HOME", m_xdg.path().string()};
    std::string m_shipped;
};

TEST_F(InstalledWindow, FirstStartCopiesTheShippedHistoryAndSavesBetsBesideIt) {
    StartInstalled();
    EXPECT_TRUE(dialog->Folders().installed);
    EXPECT_EQ(ReadFile(DataFolder() / "storico.txt"), m_shipped);
    EXPECT_EQ(dialog->DrawCount(), 4);
    EXPECT_EQ(Text(ids::kDate), QStringLiteral("2024/01/22"));
    EXPECT_TRUE(messages.texts.isEmpty());

    Click(kNumber5);
    Click(ids::kFirstWheelToggle);
    Click(ids::kSalvaGiocata);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Giocata Salvata..")});
    EXPECT_EQ(ReadFile(DataFolder() / "giocateLotto.txt"), "4\t5.\tBA.\t\n");

    // The guide names that folder for both files.
    const FoldersInUse inUse = FoldersInUseOf(dialog->Folders());
    EXPECT_EQ(inUse.history, QDir::toNativeSeparators(ToQString(DataFolder())));
    EXPECT_EQ(inUse.journal, inUse.history);
}

TEST_F(InstalledWindow, HistoryAlreadyInTheDataFolderIsReadAndLeftByteForByte) {
    HistoryBuilder own;
    own.AddYear(2025, 9);
    std::filesystem::create_directories(DataFolder());
    own.WriteTo(DataFolder());
    StartInstalled();
    EXPECT_EQ(ReadFile(DataFolder() / "storico.txt"), own.Text());
    EXPECT_EQ(dialog->DrawCount(), 9);
    EXPECT_EQ(Text(ids::kYear), QStringLiteral("2025"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

// The umask of a packager once shipped a history only root could read: the first start then says
// what it could not do, not that the history is missing.
TEST_F(InstalledWindow, FirstCopyThatFailsSaysWhatFailed) {
    std::filesystem::permissions(home / "storico.txt", std::filesystem::perms::none);
    StartInstalled();
    ASSERT_EQ(messages.texts.size(), 1) << messages.texts.join(u'|').toStdString();
    const QString expected =
        QStringLiteral("Impossibile copiare storico.txt da %1 in %2: impossibile leggere storico.txt (")
            .arg(ToQString(home.path()), ToQString(DataFolder()));
    EXPECT_TRUE(messages.texts.front().startsWith(expected)) << messages.texts.front().toStdString();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "storico.txt"));
    EXPECT_EQ(dialog->DrawCount(), -1);
}

}  // namespace

// The window takes the folders that the start-up decided and decides nothing of its own: here a
// history folder that is neither the program's nor a user data folder.
TEST_F(MainWindowTest, ReadsTheHistoryFromTheFoldersItIsGiven) {
    HistoryBuilder beside;
    beside.AddYear(2024, 4);
    beside.WriteTo(home.path());
    const TempFolder elsewhere;
    HistoryBuilder own;
    own.AddYear(2025, 9);
    own.WriteTo(elsewhere.path());
    ProgramFolders folders;
    folders.exeDir = ToQString(home.path());
    folders.data = DataFolders{true, elsewhere.path(), elsewhere.path(), home.path()};
    dialog = std::make_unique<CQuorvelaDlg>(folders);
    dialog->Start();
    Settle();
    EXPECT_EQ(dialog->DrawCount(), 9);
    EXPECT_EQ(Text(ids::kYear), QStringLiteral("2025"));
    EXPECT_EQ(NamesIn(elsewhere.path()), std::vector<std::string>{"storico.txt"});
    EXPECT_TRUE(messages.texts.isEmpty());
}

// A portable program: the history beside it, the journal in the working folder, as the guide says.
TEST_F(MainWindowTest, PortableFoldersInUseAreTheProgramsAndTheWorkingFolder) {
    StartWithYears({{2024, 4}});
    const FoldersInUse inUse = FoldersInUseOf(dialog->Folders());
    EXPECT_EQ(inUse.history, QDir::toNativeSeparators(ToQString(home.path())));
    EXPECT_EQ(inUse.journal, QDir::toNativeSeparators(ToQString(cwd.path())));
}
