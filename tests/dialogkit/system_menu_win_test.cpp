// The title bar's system menu reaches the window menu's commands: a WM_SYSCOMMAND as Windows sends
// it when the player chooses an entry there.
#include "test_dialog.h"
// After the dialog layer: <windows.h> defines IDOK and IDCANCEL as macros, which would rewrite dk's.
#include "platform/windows_api.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>

namespace {

using test_dialog::kMenuCommand;
using test_dialog::TestDialog;

MSG SysCommand(WPARAM command) {
    MSG msg{};
    msg.message = WM_SYSCOMMAND;
    msg.wParam = command;
    return msg;
}

class DialogSystemMenu : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<TestDialog>();
        dialog->Start();
    }
    bool Send(const MSG& msg) {
        result = -1;
        return dialog->nativeEvent(QByteArrayLiteral("windows_generic_MSG"), const_cast<MSG*>(&msg), &result);
    }

    std::unique_ptr<TestDialog> dialog;
    qintptr result = -1;
};

TEST_F(DialogSystemMenu, AnEntryOfTheWindowMenuRunsItsCommandWhateverTheSystemsLowBits) {
    EXPECT_TRUE(Send(SysCommand(kMenuCommand | 0x2)));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dialog->commands, (std::vector<std::pair<char, int>>{{'M', kMenuCommand}}));
}

TEST_F(DialogSystemMenu, TheSystemsOwnCommandsAndUnknownOnesAreLeftToTheToolkit) {
    EXPECT_FALSE(Send(SysCommand(SC_MINIMIZE)));
    EXPECT_FALSE(Send(SysCommand(SC_CLOSE)));
    EXPECT_FALSE(Send(SysCommand(kMenuCommand + 32)));
    EXPECT_TRUE(dialog->commands.empty());
    EXPECT_TRUE(dialog->IsOpen());
}

}  // namespace
