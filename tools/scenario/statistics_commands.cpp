#include "statistics_commands.h"

#include "json_text.h"

#include "archive/wheel.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/statistics_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace {

constexpr int kDumpedPairs = 20;

// The rows of a table as the window shows them, top first, each cell's displayed text.
std::string ShownRows(const QAbstractItemModel& model, int rows) {
    std::string json = "[";
    for (int row = 0; row < std::min(rows, model.rowCount()); ++row) {
        if (row > 0) json += ',';
        json += '[';
        for (int column = 0; column < model.columnCount(); ++column) {
            if (column > 0) json += ',';
            json += JsonString(model.data(model.index(row, column)).toString());
        }
        json += ']';
    }
    return json + ']';
}

// A table of the window by its accessible name, as a screen reader finds it.
QTableView* Table(const QWidget& window, const char* name) {
    for (QTableView* view : window.findChildren<QTableView*>()) {
        if (view->accessibleName() == QLatin1String(name)) return view;
    }
    return nullptr;
}

QString TitleText(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->accessibleName() == QLatin1String("Estrazione")) return label->text();
    }
    return {};
}

}  // namespace

bool OpenStatistics(CQuorvelaDlg& dialog, const QString& code, QString& error) {
    const auto wheel = std::find_if(kWheelCodes.begin(), kWheelCodes.begin() + kWheelCount,
                                    [&](WheelCode known) { return code.trimmed() == QLatin1String(known); });
    if (wheel == kWheelCodes.begin() + kWheelCount) {
        error = QStringLiteral("no wheel has the code \"") + code.trimmed() + QLatin1Char('"');
        return false;
    }
    dialog.DispatchSysCommand(ids::kStatisticsCommand);
    StatisticsWindow* window = dialog.Statistics();
    if (window == nullptr) {
        error = QStringLiteral("the statistics window did not open");
        return false;
    }
    window->ChooseWheel(static_cast<int>(wheel - kWheelCodes.begin()));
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
    QTableView* view = Table(*window, "Numeri");
    const auto* model = view != nullptr ? qobject_cast<const StatisticsModel*>(view->model()) : nullptr;
    const int row = ok && model != nullptr ? model->RowOf(n) : -1;
    if (row < 0) {
        error = QStringLiteral("no row for the number \"") + number.trimmed() + QLatin1Char('"');
        return false;
    }
    window->findChild<QTabWidget*>()->setCurrentWidget(view);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QCoreApplication::processEvents();
    // The view takes a double-click only on the cell that the first press of it chose.
    const QPoint centre = view->visualRect(index).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
    return true;
}

// What the window shows: the wheel chosen, the title, and the rows of its two tables as sorted on
// the screen (all ninety numbers, the first pairs).
std::string StatisticsDump(const CQuorvelaDlg& dialog) {
    const StatisticsWindow* window = dialog.Statistics();
    if (window == nullptr) return {};
    const auto* chooser = window->findChild<QComboBox*>();
    return ",\"stats\":{\"wheel\":" + JsonString(chooser->currentText()) +
           ",\"title\":" + JsonString(TitleText(*window)) +
           ",\"numbers\":" + ShownRows(*Table(*window, "Numeri")->model(), kHighestNumber) +
           ",\"pairs\":" + ShownRows(*Table(*window, "Ambi")->model(), kDumpedPairs) + '}';
}
