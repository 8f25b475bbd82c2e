#pragma once

#include "converted_archive.h"
#include "history_builder.h"
#include "named_control.h"
#include "temp_folder.h"

#include "archive/wheel.h"
#include "dialogkit/dialog.h"
#include "dialogkit/message_box.h"
#include "ui/program_folders.h"
#include "ui/quorvela_dlg.h"
#include "ui/recomputation.h"
#include "ui/resources/control_ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// The controls of the grids by what they stand for: the toggle of number n (1 to 90), the toggle
// of wheel code k (0 for BA to 11 for TT), the field of place p (0 to 4) of a wheel (archive order).
constexpr int NumberToggle(int n) { return ids::kFirstToggle + n - 1; }
constexpr int WheelToggle(int k) { return ids::kFirstWheelToggle + k; }
constexpr int NumberField(int wheel, int place) {
    return ids::kFirstNumberField + wheel * kNumbersPerWheel + place;
}

inline QString ToQString(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// Closes every modal window that opens over the main window (About box, guide) with its OK
// button, and keeps their captions.
class ModalCloser {
public:
    explicit ModalCloser(const QWidget* mainWindow) : m_main(mainWindow) {
        constexpr int kPollMs = 20;
        m_timer.setInterval(kPollMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { CloseOne(); });
        m_timer.start();
    }
    QStringList captions;

private:
    void CloseOne() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_main) return;
        captions << modal->windowTitle();
        for (auto* button : modal->findChildren<QAbstractButton*>()) {
            if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK") && button->isVisible()) {
                button->click();
                return;
            }
        }
        modal->close();
    }
    const QWidget* m_main;
    QTimer m_timer;
};

// The real main window over a temporary home (the executable's folder) and working folder.
// The "Chiudi" button of a window the program adds beside the main one; null when it has none.
inline QAbstractButton* ChiudiButton(const QWidget& window) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("Chiudi")) return button;
    }
    return nullptr;
}

// A double-click on the first cell of a table's row, as a player makes it.
inline void DoubleClick(QTableView* view, int row) {
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    // The view takes a double-click only on the cell that the first press of it chose.
    const QPoint centre = view->visualRect(index).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
}

// The submenu "Quorvela" of a field's context menu, where the program's own commands are; null
// when the menu has none.
inline QMenu* AdditionsSubmenu(const QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (action->menu() != nullptr && action->text() == QStringLiteral("Quorvela")) return action->menu();
    }
    return nullptr;
}

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : m_previousCwd(QDir::currentPath()) { QDir::setCurrent(ToQString(cwd.path())); }
    ~MainWindowTest() override { QDir::setCurrent(m_previousCwd); }

    // Builds the window with `folder` as the executable's folder (home by default) and starts it.
    CQuorvelaDlg& Start(std::optional<QString> folder = std::nullopt) {
        dialog =
            std::make_unique<CQuorvelaDlg>(PrepareProgramFolders(folder ? *folder : ToQString(home.path())));
        dialog->Start();
        dialog->activateWindow();
        Settle();
        return *dialog;
    }

    // Writes a history of whole years (year, count of draws) and starts on it.
    CQuorvelaDlg& StartWithYears(std::initializer_list<std::pair<int, int>> years) {
        HistoryBuilder history;
        for (const auto& [year, count] : years) history.AddYear(year, count);
        history.WriteTo(home.path());
        return Start();
    }

    // The updater's history of 2019 as a player has it, on the draw of 18/04/2019 (number 47 of
    // 2019), whose next seven draws the play tests work out by hand from the file. The caller asks
    // for the shared data first (QUORVELA_REQUIRE_SHARED_DATA), which skips the test without it.
    void StartOnTheEighteenthOfApril2019() {
        std::ofstream(home.path() / "storico.txt", std::ios::binary)
            << ConvertedHistoryText(kEditionAugust21, "2019/", "2020/");
        Start();
        Type(ids::kYear, QStringLiteral("2019"));
        Type(ids::kDrawOfYear, QStringLiteral("48"));
        Click(ids::kPrevDraw);
        ASSERT_EQ(Text(ids::kDate), QStringLiteral("18/04/2019"));
    }

    void Settle() {
        QCoreApplication::processEvents();
        if (dialog && dialog->IsOpen() && QApplication::activeWindow() == nullptr) dialog->activateWindow();
        QCoreApplication::processEvents();
        // What an edit asked a window to compute is shown before the test reads the window.
        if (dialog) {
            for (Recomputation* recomputation : dialog->findChildren<Recomputation*>())
                EXPECT_TRUE(recomputation->WaitUntilIdle());
        }
    }

    QWidget* Item(int id) const {
        QWidget* item = dialog->GetDlgItem(id);
        EXPECT_NE(item, nullptr) << "no control " << id;
        return item;
    }

    QString Text(int id) const {
        QWidget* item = Item(id);
        if (auto* line = qobject_cast<QLineEdit*>(item)) return line->text();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(item)) return plain->toPlainText();
        return {};
    }

    void Click(int id) {
        QTest::mouseClick(Item(id), Qt::LeftButton);
        Settle();
    }

    // The user replaces the whole text of an edit by typing.
    void Type(int id, const QString& text) {
        QWidget* edit = Item(id);
        dialog->activateWindow();
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        Settle();
    }

    // The user replaces the whole text of a window's field by typing.
    void TypeInto(QLineEdit* field, const QString& text) {
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        Settle();
    }

    void Key(int id, Qt::Key key) {
        QWidget* control = Item(id);
        dialog->activateWindow();
        control->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(control, key);
        Settle();
    }

    TempFolder home;
    TempFolder cwd;
    dk::RecordingMessageBoxes messages;
    std::unique_ptr<CQuorvelaDlg> dialog;

private:
    QString m_previousCwd;
};
