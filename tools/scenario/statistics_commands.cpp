/*
 * Drives the statistics window the way a user would and describes its contents for the dump. The
 * two commands that open it send the main window its menu command and then ask for the resulting
 * window, while picking a number needs one that is already open. Each function fetches the window
 * afresh from the main window, so no pointer to it is kept between commands. Labels, tables and
 * the group's field are looked up by fixed names, which must stay in step with those the window
 * gives them.
 */
#include "statistics_commands.h"

#include "json_text.h"
#include "statistics_pages.h"
#include "study_commands.h"

#include "archive/wheel.h"
#include "dialogkit/named_control.h"
#include "stats/wheel_statistics.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/statistics_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace {

constexpr int kDumpedPairs = 20;

using dk::Named;

// A label that is not found reads as empty text, so the dump still comes out whole.
QString LabelText(const QWidget& window, const char* name) {
    const QLabel* label = Named<QLabel>(window, name);
    return label != nullptr ? label->text() : QString();
}

StatisticsWindow* OpenedWindow(CQuorvelaDlg& dialog, QString& error) {
    // The window is asked for only after the command has been dispatched, as it may not exist
    // before.
    dialog.DispatchSysCommand(ids::kStatisticsCommand);
    StatisticsWindow* window = dialog.Statistics();
    if (window == nullptr) error = QStringLiteral("the statistics window did not open");
    return window;
}

}  // namespace

bool OpenStatistics(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    const QStringList words = arguments.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // value(0) gives an empty string when there are no words, so a command without arguments ends
    // in the error below instead of reading past the list.
    const QString code = words.value(0);
    // The search stops just after the entry at kTutte, and that same position means "not found"
    // below. The offset of a match is the index passed to ChooseWheel.
    const auto wheel = std::find_if(kWheelCodes.begin(), kWheelCodes.begin() + kTutte + 1,
                                    [&](WheelCode known) { return code == QLatin1String(known); });
    if (wheel == kWheelCodes.begin() + kTutte + 1) {
        error = QStringLiteral("no wheel has the code \"") + code + QLatin1Char('"');
        return false;
    }
    StudyArguments study;
    // The remaining words are read before the window is opened, so a mistake in them changes
    // nothing on the screen.
    if (!ReadStudyArguments(words.mid(1), study, error)) return false;
    StatisticsWindow* window = OpenedWindow(dialog, error);
    if (window == nullptr) return false;
    window->ChooseWheel(static_cast<int>(wheel - kWheelCodes.begin()));
    return ShowStudy(*window, study, error);
}

bool OpenGroupStatistics(CQuorvelaDlg& dialog, const QString& numbers, QString& error) {
    StatisticsWindow* window = OpenedWindow(dialog, error);
    if (window == nullptr) return false;
    Named<QLineEdit>(*window, "Numeri del gruppo")->setText(numbers.trimmed());
    ShowPageOf(*window, *Named<QTableView>(*window, "Gruppo"));
    QCoreApplication::processEvents();
    return true;
}

bool PickStatisticsNumber(CQuorvelaDlg& dialog, const QString& number, QString& error) {
    StatisticsWindow* window = dialog.Statistics();
    if (window == nullptr) {
        error = QStringLiteral("the statistics window is not open");
        return false;
    }
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    QTableView* view = Named<QTableView>(*window, "Numeri");
    const auto* model = view != nullptr ? qobject_cast<const StatisticsModel*>(view->model()) : nullptr;
    // Text that is no number, a missing table and a model of another type all end as -1, so the
    // single test below covers them together with a number that has no row.
    const int row = ok && model != nullptr ? model->RowOf(n) : -1;
    if (row < 0) {
        error = QStringLiteral("no row for the number \"") + number.trimmed() + QLatin1Char('"');
        return false;
    }
    // The page must be shown and the row scrolled into view before its place is measured, or the
    // centre could lie outside the visible part of the table.
    ShowPageOf(*window, *view);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QCoreApplication::processEvents();
    // The view takes a double-click only on the cell that the first press of it chose.
    const QPoint centre = view->visualRect(index).center();
    // The mouse events go to the viewport because visualRect is given in its coordinates.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
    return true;
}

// What the window shows: the wheel chosen, the title, and the rows of its tables as sorted on the
// screen (all ninety numbers, of the positions' page while it is shown, the first pairs), and the
// group's table and line of chance while its page is shown.
std::string StatisticsDump(const CQuorvelaDlg& dialog) {
    const StatisticsWindow* window = dialog.Statistics();
    if (window == nullptr) return {};
    const auto* chooser = window->findChild<QComboBox*>();
    const QTableView* positions = Named<QTableView>(*window, "Posizioni");
    // The dump has one "numbers" member for both tables: the positions' table fills it while its
    // page is shown, the ordinary one otherwise.
    const QTableView* numbers =
        IsPageShown(*window, *positions) ? positions : Named<QTableView>(*window, "Numeri");
    std::string json = ",\"stats\":{\"wheel\":" + JsonString(chooser->currentText()) +
                       ",\"title\":" + JsonString(LabelText(*window, "Estrazione")) +
                       ",\"numbers\":" + ShownRows(*numbers->model(), kHighestNumber) +
                       ",\"pairs\":" + ShownRows(*Named<QTableView>(*window, "Ambi")->model(), kDumpedPairs);
    const QTableView* group = Named<QTableView>(*window, "Gruppo");
    // These members are absent, not empty, while the group's page is hidden.
    if (IsPageShown(*window, *group)) {
        json += ",\"group_studied\":" + JsonString(LabelText(*window, "Gruppo studiato")) +
                ",\"group_left_out\":" + JsonString(LabelText(*window, "Messaggio del gruppo")) +
                ",\"group\":" + ShownRows(*group->model(), kTutte + 1) +
                ",\"group_chance\":" + JsonString(LabelText(*window, "Attesa"));
    }
    // The studies' part goes inside the "stats" object, which the last brace closes.
    return json + StudiesDump(*window) + '}';
}
