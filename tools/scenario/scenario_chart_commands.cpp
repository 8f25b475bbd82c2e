// The scenario commands of the balance chart and of the report's export.
#include "scenario_runner.h"

#include "json_text.h"

#include "bets/win_evaluation.h"
#include "ui/balance_chart_window.h"
#include "ui/resources/control_ids.h"

#include <QApplication>
#include <QPixmap>

namespace {

// The chart windows open over the main window, the last opened on top.
BalanceChartWindow* TopChart(const QWidget& mainWindow) {
    BalanceChartWindow* top = nullptr;
    for (BalanceChartWindow* chart : mainWindow.findChildren<BalanceChartWindow*>()) {
        if (chart->isVisible()) top = chart;
    }
    return top;
}

// The window a person would see on top: the active one, else the last opened of the main window's
// own windows (statistics, charts), else the main window.
QWidget* TopWindow(QWidget& mainWindow) {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible() && (active == &mainWindow || mainWindow.isAncestorOf(active)))
        return active;
    QWidget* top = &mainWindow;
    for (QWidget* child : mainWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible()) top = child;
    }
    return top;
}

std::string JsonBalance(double balance) { return JsonString(QString::fromStdString(BalanceText(balance))); }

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

std::string ScenarioRunner::ChartDump() const {
    const BalanceChartWindow* chart = m_dialog ? TopChart(*m_dialog) : nullptr;
    if (chart == nullptr) return {};
    const BalanceChart& figures = chart->Figures();
    if (!figures.nothingToDraw.empty()) return ",\"chart\":{\"points\":0}";
    return ",\"chart\":{\"points\":" + std::to_string(figures.points.size()) +
           ",\"final\":" + JsonBalance(figures.finalBalance) + ",\"min\":" + JsonBalance(figures.minBalance) +
           ",\"max\":" + JsonBalance(figures.maxBalance) + ",\"wins\":" + std::to_string(figures.wins) + "}";
}
