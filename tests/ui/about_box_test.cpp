#include "main_window_fixture.h"

// The About box from the window menu: ids 16 to 31 open it, since the low four bits are cleared.
namespace {

class AboutBox : public MainWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { StartWithYears({{2024, 2}}); }
};

TEST_P(AboutBox, WindowMenuCommandOpensItModallyAndLeavesTheWindowAsItWas) {
    const QString yearBefore = Text(ids::kYear);
    ModalCloser closer(dialog.get());
    dialog->DispatchSysCommand(GetParam());
    Settle();
    const bool opens = (GetParam() & ~0xF) == 16;
    EXPECT_EQ(closer.captions,
              opens ? QStringList{QStringLiteral("Informazioni su Quorvela")} : QStringList{});
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(Text(ids::kYear), yearBefore);
    EXPECT_TRUE(messages.texts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Window, AboutBox, ::testing::Values(16, 17, 24, 31, 15, 32, 0xF060),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return "Command" + std::to_string(row.param);
                         });

class HelpGuide : public AboutBox {};

TEST_F(HelpGuide, HelpButtonAndF1OpenTheBuiltInGuideWithoutAMessage) {
    ModalCloser closer(dialog.get());
    Click(ids::kHelp);
    Key(ids::kYear, Qt::Key_F1);
    EXPECT_EQ(closer.captions,
              (QStringList{QStringLiteral("Guida di Quorvela"), QStringLiteral("Guida di Quorvela")}));
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(dialog->IsOpen());
}

}  // namespace
