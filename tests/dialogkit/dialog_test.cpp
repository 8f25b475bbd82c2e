// The dialog as the user meets it: how it closes, where commands and keys go, the focus at start,
// the help button, the window menu and the text colour asked before painting.
#include "dialogkit/fonts.h"
#include "dialogkit/message_box.h"
#include "row_name.h"
#include "test_dialog.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

using namespace test_dialog;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<TestDialog>();
        dialog->Start();
        messages.Take();
    }
    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(dialog->GetDlgItem(id)); }
    QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(dialog->GetDlgItem(id)); }

    dk::RecordingMessageBoxes messages;
    std::unique_ptr<TestDialog> dialog;
};

TEST_F(DialogTest, ControlsFollowTheTemplate) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Prova"));
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Centred before the window has a frame, so the frame's own width may shift it by a pixel or two.
    const QPoint screenCentre = dialog->screen()->availableGeometry().center();
    constexpr int kFrameSlack = 2;
    EXPECT_NEAR(dialog->frameGeometry().center().x(), screenCentre.x(), kFrameSlack);
    EXPECT_NEAR(dialog->frameGeometry().center().y(), screenCentre.y(), kFrameSlack);
    EXPECT_EQ(dialog->size(), dk::DialogUnitsToPixels(dialog->baseUnits(), 0, 0, 200, 170).size());
    EXPECT_EQ(Edit(kFirst)->geometry(), dk::DialogUnitsToPixels(dialog->baseUnits(), 50, 20, 60, 12));
    EXPECT_EQ(Edit(kFirst)->objectName(), QStringLiteral("ctl_101"));
    EXPECT_EQ(Edit(kFirst)->accessibleName(), QStringLiteral("Primo"));
    EXPECT_EQ(Button(kSingle)->accessibleName(), QStringLiteral("Uno"));
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(dialog->GetDlgItem(kReport)), nullptr);
    EXPECT_EQ(Button(dk::IDCANCEL)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(dialog->GetDlgItem(kLabel)->focusPolicy(), Qt::NoFocus);
    // The label's buddy is the date field even though a second label, the group box and the help
    // button stand between the two in kControls.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->GetDlgItem(kLabel))->buddy(), Edit(kDate));
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->GetDlgItem(kAmpersandLabel))->text(),
              QStringLiteral("Lotto & Co"));
    // The group box lies below the fields it frames: a click inside it reaches the field.
    const QPoint inField = Edit(kFirst)->geometry().center();
    EXPECT_EQ(dialog->childAt(inField), Edit(kFirst));

    // Only digits can be typed into a digits-only field.
    Edit(kSecond)->clear();
    QTest::keyClicks(Edit(kSecond), QStringLiteral("1a2-"));
    EXPECT_EQ(Edit(kSecond)->text(), QStringLiteral("12"));
}

TEST_F(DialogTest, FocusStartsOnFirstVisibleTabStop) {
    // The hidden help button comes first in the template but is not visible without its handler.
    TestDialog withoutHelp(false);
    withoutHelp.Start();
    // focusWidget gives the child that holds the focus within its window, so the check does not
    // depend on which window the desktop has made active.
    EXPECT_EQ(withoutHelp.focusWidget(), withoutHelp.GetDlgItem(kDate));
    EXPECT_FALSE(withoutHelp.GetDlgItem(dk::kHelpCommand)->isVisible());

    // The template marks the help button hidden, and mapping a command to its id brings it up. It
    // is then the first visible tab stop in kControls, ahead of the date field, so the focus
    // starts there.
    EXPECT_TRUE(dialog->GetDlgItem(dk::kHelpCommand)->isVisible());
    EXPECT_EQ(dialog->focusWidget(), dialog->GetDlgItem(dk::kHelpCommand));
}

TEST_F(DialogTest, ChiudiEndsOnlyWhenTheCopySucceeds) {
    // The other integer fields still show their start values such as -111, which scan as numbers,
    // so this empty one alone makes the copy fail.
    Edit(kSecond)->setText(QString());
    QTest::mouseClick(Button(dk::IDOK), Qt::LeftButton);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(messages.Take(), QStringList{QStringLiteral("Immettere un valore integer.")});
    EXPECT_EQ(dialog->focusWidget(), Edit(kSecond));

    Edit(kSecond)->setText(QStringLiteral("5"));
    QTest::mouseClick(Button(dk::IDOK), Qt::LeftButton);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), dk::IDOK);
    EXPECT_EQ(dialog->m.second, 5);
}

struct KeyRow {
    const char* name;
    int focusId;
    Qt::Key key;
    bool open;   // still open afterwards
    int result;  // when closed
    std::vector<std::pair<char, int>> commands;
};

class KeyTest : public DialogTest, public ::testing::WithParamInterface<KeyRow> {};

// Keys pressed in a control, with an empty integer field that a copy of the screen would refuse.
TEST_P(KeyTest, GoesWhereTheDialogManagerSendsIt) {
    const KeyRow& row = GetParam();
    dialog->GetDlgItem(row.focusId)->setFocus();
    // An attempt to close with OK is refused here, which tells it apart from a cancel: the cancel
    // copies nothing and closes despite the empty field.
    Edit(kThird)->setText(QString());

    QTest::keyClick(dialog->GetDlgItem(row.focusId), row.key);

    EXPECT_EQ(dialog->IsOpen(), row.open);
    if (!row.open) {
        EXPECT_EQ(dialog->result(), row.result);
    }
    EXPECT_EQ(dialog->commands, row.commands);
    // A message is due just when the key asked for OK: the dialog stayed open, no handler ran, and
    // the focus was not in the multi-line edit, where Enter adds a line. Enter in kFirst gives
    // true and one message; in kDate the recorded E makes it false, and Escape makes it false by
    // closing.
    const bool refused = row.open && row.commands.empty() && row.focusId != kReport;
    EXPECT_EQ(messages.Take().size(), refused ? 1 : 0);
}

// Return and Enter are separate keys in Qt, so both are tried with and without an Enter handler.
// F1 must arrive under the help button's id, so the key and the button share one handler.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyTest,
    ::testing::Values(
        KeyRow{"EnterInFieldAsksForOkAndIsRefused", kFirst, Qt::Key_Return, true, 0, {}},
        KeyRow{"KeypadEnterInField", kName, Qt::Key_Enter, true, 0, {}},
        KeyRow{"EnterInFieldThatTakesEnterRunsItsHandler", kDate, Qt::Key_Return, true, 0, {{'E', kDate}}},
        KeyRow{"KeypadEnterInFieldThatTakesEnter", kDate, Qt::Key_Enter, true, 0, {{'E', kDate}}},
        KeyRow{"EnterInMultiLineEditIsANewLine", kReport, Qt::Key_Return, true, 0, {}},
        KeyRow{"EnterOnFocusedButtonClicksIt", kSingle, Qt::Key_Return, true, 0, {{'S', kSingle}}},
        KeyRow{"SpaceOnFocusedButtonClicksIt", 201, Qt::Key_Space, true, 0, {{'R', 201}}},
        KeyRow{"EscapeCancelsAtOnce", kFirst, Qt::Key_Escape, false, dk::IDCANCEL, {}},
        KeyRow{"EscapeInMultiLineEdit", kReport, Qt::Key_Escape, false, dk::IDCANCEL, {}},
        KeyRow{"F1AsksForHelp", kName, Qt::Key_F1, true, 0, {{'H', dk::kHelpCommand}}}),
    RowName());

TEST_F(DialogTest, EnterInFieldEndsWithOkWhenAllFieldsRead) {
    Edit(kThird)->setText(QStringLiteral("9"));
    QTest::keyClick(Edit(kFirst), Qt::Key_Return);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(dialog->result(), dk::IDOK);
}

TEST_F(DialogTest, MultiLineEditTakesEnter) {
    auto* report = qobject_cast<QPlainTextEdit*>(dialog->GetDlgItem(kReport));
    report->clear();
    QTest::keyClicks(report, QStringLiteral("a"));
    QTest::keyClick(report, Qt::Key_Return);
    QTest::keyClicks(report, QStringLiteral("b"));
    EXPECT_EQ(report->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(DialogTest, CloseBoxCancelsAtOnce) {
    // An empty integer field would stop a copy from the screen with a message. The close box must
    // not try one, so the dialog goes and the list of messages stays empty.
    Edit(kFirst)->setText(QString());
    dialog->close();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(dialog->result(), dk::IDCANCEL);
    EXPECT_TRUE(messages.Take().isEmpty());
}

struct CommandRow {
    const char* name;
    int id;
    std::pair<char, int> expected;
};

class CommandTest : public DialogTest, public ::testing::WithParamInterface<CommandRow> {};

TEST_P(CommandTest, ClickReachesItsHandler) {
    QTest::mouseClick(Button(GetParam().id), Qt::LeftButton);
    EXPECT_EQ(dialog->commands, (std::vector<std::pair<char, int>>{GetParam().expected}));
    EXPECT_TRUE(dialog->IsOpen());
}

// The range takes in both its ends: 200, 201 and 202 reach the range handler with their own id.
// The next id, 203, has no mapping and falls through to OnCommand, which records C.
INSTANTIATE_TEST_SUITE_P(Rows, CommandTest,
                         ::testing::Values(CommandRow{"SingleId", kSingle, {'S', kSingle}},
                                           CommandRow{"RangeStart", kRangeFirst, {'R', kRangeFirst}},
                                           CommandRow{"RangeMiddle", 201, {'R', 201}},
                                           CommandRow{"RangeEnd", kRangeLast, {'R', kRangeLast}},
                                           CommandRow{"UnmappedGoesToOnCommand", kUnmapped, {'C', kUnmapped}},
                                           CommandRow{
                                               "HelpButton", dk::kHelpCommand, {'H', dk::kHelpCommand}}),
                         RowName());

TEST_F(DialogTest, DoModalReturnsTheResultOfEndDialog) {
    TestDialog modal;
    // DoModal does not return until the dialog ends, so the cancel has to be queued beforehand.
    // The timer fires once the modal loop runs, and naming modal as its context drops the call if
    // the dialog is gone by then.
    QTimer::singleShot(0, &modal, [&modal] { modal.DispatchCommand(dk::IDCANCEL); });
    EXPECT_EQ(modal.DoModal(), dk::IDCANCEL);
    EXPECT_FALSE(modal.IsOpen());
}

TEST_F(DialogTest, WindowMenuItemReachesOnSysCommand) {
    // Queued before the right click is sent: sendEvent returns after the menu has been dealt with,
    // so the choice has to be made from the event loop that runs while the menu is up.
    QTimer::singleShot(0, dialog.get(), [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("&Informazioni...")) action->trigger();
        }
        // Triggering an action from code does not close its menu, so the menu is closed here in
        // order that sendEvent can return.
        menu->close();
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2), dialog->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(dialog.get(), &rightClick);
    EXPECT_EQ(dialog->commands, (std::vector<std::pair<char, int>>{{'M', kMenuCommand}}));
}

// What another system's toolkit hands on (here an X11 event whose bytes would read as the menu's
// command) runs nothing and is left to the toolkit.
TEST_F(DialogTest, ANativeMessageOfAnotherKindRunsNoWindowMenuCommand) {
    std::array<unsigned char, 64> eventBytes{};
    eventBytes.fill(static_cast<unsigned char>(kMenuCommand));
    qintptr result = -1;
    // False tells Qt to go on handling the event itself. The type name has to decide before the
    // pointer is read as a Windows message, as these 64 bytes are not one.
    EXPECT_FALSE(dialog->nativeEvent(QByteArrayLiteral("xcb_generic_event_t"), eventBytes.data(), &result));
    EXPECT_TRUE(dialog->commands.empty());
    EXPECT_TRUE(dialog->IsOpen());
}

TEST(MessageBox, WithoutPresenterIsAModalWarningWithOk) {
    QString seen;
    // No recorder exists in this test, so a real modal box appears and ShowMessageBox waits for
    // it. The timer is queued first to read the box and press OK from inside that wait.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = QStringLiteral("%1|%2|%3|%4")
                   .arg(box->windowTitle(), box->text())
                   .arg(box->icon() == QMessageBox::Warning)
                   .arg(box->standardButtons() == QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    dk::ShowMessageBox(nullptr, QStringLiteral("Prova"));
    EXPECT_EQ(seen, QStringLiteral("dialogkit_test|Prova|1|1"));
}

int ExactlyRedPixels(QWidget* control) {
    const QImage image = control->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Edges of smoothed letters are blends of red and background and do not count; a pixel
            // has to be covered fully.
            if (image.pixel(x, y) == qRgb(255, 0, 0)) ++count;
        }
    }
    return count;
}

TEST_F(DialogTest, TextColourIsAskedBeforePainting) {
    // At 96 dpi 24 points make 24 * 96 / 72 = 32 pixels, large enough for bold strokes to hold
    // pixels of the pure colour.
    const QFont large = dk::CreateBoldFont(24, 96);
    dialog->SetControlFont(kFirst, large);
    dialog->SetControlFont(kSecond, large);
    dialog->redIds = {kFirst};
    Edit(kFirst)->setText(QStringLiteral("88"));
    Edit(kSecond)->setText(QStringLiteral("88"));

    EXPECT_GT(ExactlyRedPixels(Edit(kFirst)), 0);
    EXPECT_EQ(ExactlyRedPixels(Edit(kSecond)), 0);
    EXPECT_EQ(dialog->PaintedTextColor(kFirst), QColor(255, 0, 0));
    EXPECT_EQ(dialog->PaintedTextColor(kSecond), std::nullopt);
    // The background stays as it was.
    EXPECT_EQ(Edit(kFirst)->palette().color(QPalette::Base), Edit(kSecond)->palette().color(QPalette::Base));

    // Nothing tells the controls that the set has changed. The grab in the next check paints the
    // field anew, and the colour asked for at that moment counts.
    dialog->redIds.clear();
    EXPECT_EQ(ExactlyRedPixels(Edit(kFirst)), 0);
    EXPECT_EQ(dialog->PaintedTextColor(kFirst), std::nullopt);
}

TEST_F(DialogTest, SetControlFontRepaintsAtOnce) {
    // A window that is not yet on the screen gets no paint events, so the count below could not
    // grow.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const int before = dialog->colourQueries;
    dialog->SetControlFont(kName, dk::CreateBoldFont(18, 96));
    EXPECT_EQ(Edit(kName)->font().pixelSize(), 24);
    // No event loop turn lies between the two readings, so the count can have grown only if the
    // field was painted inside SetControlFont. How many paints that takes is left open.
    EXPECT_GT(dialog->colourQueries, before);
}

}  // namespace
