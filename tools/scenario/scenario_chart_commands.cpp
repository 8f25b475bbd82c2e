// The scenario commands of the saldo chart and of the report's export.
#include "scenario_runner.h"

#include "play/payout.h"
#include "ui/euro_play_window.h"
#include "ui/resources/control_ids.h"
#include "ui/saldo_chart_view.h"

#include <QApplication>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// The window a person would see on top: the active one, else the last opened of the main window's
// own windows (statistics, the euro play), else the main window.
QWidget* TopWindow(QWidget& mainWindow) {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible() &&
        (active == &mainWindow || mainWindow.isAncestorOf(active)))
        return active;
    QWidget* top = &mainWindow;
    for (QWidget* child : mainWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible()) top = child;
    }
    return top;
}

// A point's saldo in euros, as the chart draws it, back in cents.
long long CentsOf(const SaldoPoint& point) { return std::llround(point.saldo * kCentsPerEuro); }

}  // namespace

bool ScenarioRunner::Chart(const QString&, QString& error) {
    if (!WindowStarted(error)) return false;
    m_dialog->DispatchSysCommand(ids::kBalanceChartCommand);
    Settle();
    return true;
}

bool ScenarioRunner::Grab(const QString& arguments, QString& error) {
    if (!WindowStarted(error)) return false;
    QWidget* top = TopWindow(*m_dialog);
    const QString path = QDir::current().absoluteFilePath(arguments.trimmed());
    if (!top->grab().save(path, "PNG")) {
        error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

bool ScenarioRunner::ExportReport(const QString& arguments, QString& error) {
    if (!WindowStarted(error)) return false;
    m_dialog->ExportReport(QDir::current().absoluteFilePath(arguments.trimmed()));
    Settle();
    return true;
}

// What the chart of the saldo draws, while it is the page shown of "Giocata in euro".
std::string ScenarioRunner::ChartDump() const {
    const EuroPlayWindow* play = m_dialog ? m_dialog->EuroPlay() : nullptr;
    if (play == nullptr || !play->Chart()->isVisible()) return {};
    const std::vector<SaldoPoint>& points = play->Chart()->Points();
    if (points.empty()) return ",\"chart\":{\"points\":0}";
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(),
                            [](const SaldoPoint& a, const SaldoPoint& b) { return a.saldo < b.saldo; });
    const auto wins =
        std::count_if(points.begin(), points.end(), [](const SaldoPoint& point) { return point.wins; });
    return ",\"chart\":{\"points\":" + std::to_string(points.size()) +
           ",\"final\":" + std::to_string(CentsOf(points.back())) +
           ",\"min\":" + std::to_string(CentsOf(*low)) + ",\"max\":" + std::to_string(CentsOf(*high)) +
           ",\"wins\":" + std::to_string(wins) + "}";
}
