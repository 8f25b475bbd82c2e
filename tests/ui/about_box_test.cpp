#include "main_window_fixture.h"

#include "ui/about_dlg.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

#include <memory>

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

namespace {

// The About box names the build's one version, and is wide enough for its title to show whole.
TEST_F(MainWindowTest, AboutBoxShowsTheBuildsVersionUnderATitleItCanShowWhole) {
    StartWithYears({{2024, 2}});
    CAboutDlg about(dialog.get());
    QStringList labels;
    for (const QLabel* label : about.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(QString::fromUtf8("Quorvela versione " QUORVELA_VERSION)))
        << labels.join(u'|').toStdString();
    QFont title = about.font();
    title.setBold(true);
    EXPECT_GT(about.width(), QFontMetrics(title).horizontalAdvance(about.windowTitle()) * 5 / 4);
}

// Qt's own texts are in Italian whatever the system's language: here the report's edit menu.
TEST_F(MainWindowTest, QtsOwnTextsAreItalian) {
    StartWithYears({{2024, 2}});
    auto* report = qobject_cast<QPlainTextEdit*>(Item(ids::kReport));
    ASSERT_NE(report, nullptr);
    const std::unique_ptr<QMenu> menu(report->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text().section(u'\t', 0, 0);
    EXPECT_TRUE(texts.contains(QStringLiteral("&Taglia"))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Cu&t"))) << texts.join(u'|').toStdString();
}

}  // namespace
