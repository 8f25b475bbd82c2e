#include "statistics_commands.h"

#include "json_text.h"

#include "archive/wheel.h"
#include "browse/draw_cursor.h"
#include "platform/code_page.h"
#include "stats/wheel_statistics.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/statistics_window.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

constexpr int kDumpedPairs = 20;

std::string Figures4(const Figures& figures) {
    return std::to_string(figures.delay) + ',' + std::to_string(figures.longestDelay) + ',' +
           std::to_string(figures.frequency);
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
    const int row = ok ? window->NumbersModel().RowOf(n) : -1;
    if (row < 0) {
        error = QStringLiteral("no row for the number \"") + number.trimmed() + QLatin1Char('"');
        return false;
    }
    QTableView* view = window->NumbersTable();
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

std::string StatisticsDump(const CQuorvelaDlg& dialog) {
    const StatisticsWindow* window = dialog.Statistics();
    if (window == nullptr) return {};
    const int wheel = window->CurrentWheel();
    const WheelStatistics& figures = window->Statistics(wheel);
    std::string json = ",\"stats\":{\"wheel\":\"" +
                       std::string(kWheelCodes[static_cast<std::size_t>(wheel)]) +
                       "\",\"draw\":" + std::to_string(window->ShownDraw()) +
                       ",\"wheel_draws\":" + std::to_string(figures.wheelDraws) + ",\"numbers\":[";
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        const Figures& number = figures.Number(n);
        if (n > kLowestNumber) json += ',';
        json += '[' + std::to_string(n) + ',' + Figures4(number) + ',' +
                JsonString(
                    QString::fromStdString(DecodeCodePageText(LastAppearanceDate(dialog.Draws(), number)))) +
                ']';
    }
    // The longest-missing pairs, then by their numbers.
    std::vector<int> pairs(static_cast<std::size_t>(kPairCount));
    for (int p = 0; p < kPairCount; ++p) pairs[static_cast<std::size_t>(p)] = p;
    const auto longestMissingFirst = [&](int left, int right) {
        return std::make_tuple(-figures.pairs[static_cast<std::size_t>(left)].delay, left) <
               std::make_tuple(-figures.pairs[static_cast<std::size_t>(right)].delay, right);
    };
    std::partial_sort(pairs.begin(), pairs.begin() + kDumpedPairs, pairs.end(), longestMissingFirst);
    json += "],\"pairs\":[";
    for (int k = 0; k < kDumpedPairs; ++k) {
        const int p = pairs[static_cast<std::size_t>(k)];
        const auto [a, b] = PairAt(p);
        if (k > 0) json += ',';
        json += '[' + std::to_string(a) + ',' + std::to_string(b) + ',' +
                Figures4(figures.pairs[static_cast<std::size_t>(p)]) + ']';
    }
    return json + "]}";
}
