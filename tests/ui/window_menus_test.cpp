#include "main_window_fixture.h"
#include "row_name.h"

#include "dialogkit/controls.h"
#include "ui/my_bets_window.h"
#include "ui/resources/templates.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The program's own commands in every menu of the main window, and a recalled bet taken into the
// toggles with "Modifica la giocata richiamata".
namespace {

using row_name::PrintTo;

const QString kEditRecalled = QStringLiteral("Mo&difica la giocata richiamata");

QStringList TextsOf(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QStringList AdditionTexts() {
    QStringList texts;
    for (const auto& addition : CQuorvelaDlg::MenuAdditions()) texts << dk::FromUtf8(addition.text);
    return texts;
}

std::vector<int> EditFieldIds() {
    std::vector<int> ids;
    for (const dk::ControlTemplate& control : MainDialogTemplate().controls) {
        if (control.kind == dk::ControlKind::Edit) ids.push_back(control.id);
    }
    return ids;
}

class WindowMenus : public MainWindowTest {
protected:
    void SetUp() override { StartWithYears({{2024, 6}}); }

    // The action of the submenu "Quorvela" of field `id` with that text.
    QAction* Addition(QMenu& fieldMenu, const QString& text) {
        QMenu* additions = AdditionsSubmenu(fieldMenu);
        if (additions == nullptr) return nullptr;
        for (QAction* action : additions->actions()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }

    bool EditRecalledEnabled(int fieldId) {
        const std::unique_ptr<QMenu> menu = dialog->CreateControlMenu(fieldId);
        QAction* action = Addition(*menu, kEditRecalled);
        EXPECT_NE(action, nullptr);
        return action != nullptr && action->isEnabled();
    }

    void ChooseEditRecalled(int fieldId) {
        const std::unique_ptr<QMenu> menu = dialog->CreateControlMenu(fieldId);
        QAction* action = Addition(*menu, kEditRecalled);
        ASSERT_NE(action, nullptr);
        action->trigger();
        Settle();
    }

    void WriteJournal(const std::string& bytes) {
        std::ofstream(cwd / "giocateLotto.txt", std::ios::binary) << bytes;
    }

    std::set<int> LargeToggles() const {
        std::set<int> large;
        for (int id = ids::kFirstToggle; id <= ids::kLastToggle; ++id) {
            if (Item(id)->font() == dialog->SelectedToggleFont()) large.insert(id);
        }
        return large;
    }
};

// The field's own items first, as the toolkit makes them, then a separator and the program's commands
// in the submenu, in the table's order: on every edit field of the window, the report included.
TEST_F(WindowMenus, EveryFieldsMenuKeepsItsOwnItemsThenCarriesTheAdditions) {
    const std::vector<int> fields = EditFieldIds();
    ASSERT_EQ(fields.size(), 61U);  // 55 numbers, number, year, date, the bet's two texts, the report
    for (const int id : fields) {
        const std::unique_ptr<QMenu> menu = dialog->CreateControlMenu(id);
        std::unique_ptr<QMenu> own;
        if (auto* line = qobject_cast<QLineEdit*>(Item(id))) own.reset(line->createStandardContextMenu());
        if (auto* plain = qobject_cast<QPlainTextEdit*>(Item(id)))
            own.reset(plain->createStandardContextMenu());
        ASSERT_NE(own, nullptr) << "field " << id;
        const QStringList texts = TextsOf(*menu);
        EXPECT_EQ(texts, (TextsOf(*own) + QStringList{QStringLiteral("-"), QStringLiteral("Quorvela")}))
            << "field " << id << ": " << texts.join(u'|').toStdString();
        QMenu* additions = AdditionsSubmenu(*menu);
        ASSERT_NE(additions, nullptr) << "field " << id;
        EXPECT_EQ(TextsOf(*additions), AdditionTexts()) << "field " << id;
    }
}

// The About entry stays first; the additions follow it, in the same order as in the fields' menus.
TEST_F(WindowMenus, WindowMenuCarriesTheAdditionsAfterTheAboutEntry) {
    QStringList texts;
    for (const auto& [id, text] : dialog->windowMenuItems()) texts << text;
    EXPECT_EQ(texts, QStringList{QStringLiteral("&Informazioni su Quorvela...")} + AdditionTexts());
    EXPECT_TRUE(AdditionTexts().contains(kEditRecalled));
}

// Alt and a letter chooses one entry only.
TEST_F(WindowMenus, MnemonicsOfTheWindowMenuAreUnique) {
    std::set<QChar> letters;
    for (const auto& [id, text] : dialog->windowMenuItems()) {
        const qsizetype at = text.indexOf(u'&');
        if (at < 0) continue;
        EXPECT_TRUE(letters.insert(text[at + 1].toLower()).second) << text.toStdString();
    }
}

TEST_F(WindowMenus, AnEntryOfAFieldsSubmenuRunsItsCommand) {
    const std::unique_ptr<QMenu> menu = dialog->CreateControlMenu(NumberField(3, 2));
    QAction* myBets = Addition(*menu, QStringLiteral("&Le mie giocate..."));
    ASSERT_NE(myBets, nullptr);
    myBets->trigger();
    Settle();
    ASSERT_NE(dialog->MyBets(), nullptr);
    EXPECT_TRUE(dialog->MyBets()->isVisible());
}

// Before the entry the toggles show the player's clicks; after it they show the recalled bet, the
// texts as the toggles write them, and the next click edits that bet.
struct RecalledRow {
    const char* name;
    std::vector<int> clickedBefore;  // toggle ids clicked before the recall
    const char* journal;             // lines for draw 6, the draw shown
    const char* numbersAfter;
    const char* wheelsAfter;
    std::set<int> largeAfter;
};

class EditRecalled : public WindowMenus, public ::testing::WithParamInterface<RecalledRow> {};

TEST_P(EditRecalled, TakesTheShownTextsIntoTheToggles) {
    const RecalledRow& row = GetParam();
    EXPECT_FALSE(EditRecalledEnabled(ids::kNumbersText));
    for (const int id : row.clickedBefore) Click(id);
    EXPECT_FALSE(EditRecalledEnabled(ids::kNumbersText));
    if (row.journal != nullptr) WriteJournal(row.journal);
    Click(ids::kPrevisione);
    messages.Take();
    EXPECT_TRUE(EditRecalledEnabled(ids::kDate));

    ChooseEditRecalled(ids::kWheelsText);
    EXPECT_EQ(Text(ids::kNumbersText), QString::fromUtf8(row.numbersAfter));
    EXPECT_EQ(Text(ids::kWheelsText), QString::fromUtf8(row.wheelsAfter));
    EXPECT_EQ(LargeToggles(), row.largeAfter);
    EXPECT_FALSE(EditRecalledEnabled(ids::kReport));

    Click(NumberToggle(1));
    EXPECT_EQ(Text(ids::kNumbersText), QStringLiteral("1.") + QString::fromUtf8(row.numbersAfter));
    EXPECT_EQ(Text(ids::kWheelsText), QString::fromUtf8(row.wheelsAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Window, EditRecalled,
    ::testing::Values(
        RecalledRow{"RecalledBetReplacesTheClickedOne",
                    {NumberToggle(90), WheelToggle(11)},
                    "6\t5.12.33.\tBA.RO.\t\n",
                    "5.12.33.",
                    "BA.RO.",
                    {NumberToggle(5), NumberToggle(12), NumberToggle(33), WheelToggle(0), WheelToggle(7)}},
        RecalledRow{"HandWrittenBetComesInTheComposersOrder",
                    {},
                    "6\t40.3.\tVE.NA.\t\n",
                    "3.40.",
                    "NA.VE.",
                    {NumberToggle(3), NumberToggle(40), WheelToggle(5), WheelToggle(9)}},
        RecalledRow{"EmptyShowingClearsTheToggles", {NumberToggle(7), WheelToggle(0)}, nullptr, "", "", {}}),
    RowName());

// The Part's rule stays: without the entry, a toggle click after a recall gives the toggles' bet.
TEST_F(WindowMenus, WithoutTheEntryAToggleClickStillReplacesTheRecalledTexts) {
    Click(NumberToggle(90));
    WriteJournal("6\t5.12.\tBA.\t\n");
    Click(ids::kPrevisione);
    Click(WheelToggle(11));
    EXPECT_EQ(Text(ids::kNumbersText), QStringLiteral("90."));
    EXPECT_EQ(Text(ids::kWheelsText), QStringLiteral("TT."));
}

// The window menu, opened by a right-click on the window's background, greys the entry as the
// fields' menus do.
TEST_F(WindowMenus, WindowMenuGreysTheEntryWhileTheTogglesShowTheBet) {
    const auto entryEnabledOnRightClick = [this] {
        std::optional<bool> enabled;
        QTimer::singleShot(0, dialog.get(), [&enabled] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            for (QAction* action : menu->actions()) {
                if (action->text() == kEditRecalled) enabled = action->isEnabled();
            }
            menu->close();
        });
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     dialog->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(dialog.get(), &rightClick);
        return enabled;
    };
    EXPECT_EQ(entryEnabledOnRightClick(), std::optional<bool>(false));
    WriteJournal("6\t5.12.\tBA.\t\n");
    Click(ids::kPrevisione);
    EXPECT_EQ(entryEnabledOnRightClick(), std::optional<bool>(true));
}

TEST_F(WindowMenus, TheEntryIsAWindowMenuCommandToo) {
    WriteJournal("6\t5.12.\tBA.\t\n");
    Click(ids::kPrevisione);
    dialog->DispatchSysCommand(ids::kEditRecallCommand);
    Settle();
    EXPECT_EQ(LargeToggles(), (std::set<int>{NumberToggle(5), NumberToggle(12), WheelToggle(0)}));
}

}  // namespace
