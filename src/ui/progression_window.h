#pragma once

#include "archive/draw_archive.h"
#include "progressions/progression_form.h"
#include "progressions/progression_plan.h"
#include "progressions/progression_replay.h"
#include "reports/progression_report.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class BackgroundJob;
class BetFields;
class CQuorvelaDlg;
class QAbstractTableModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class Recomputation;
class SaldoChartView;
class StakeForm;

// What "Progressioni" computed at one moment, with the history it was computed on: the table, the
// chart's tooltips and the report all read it, so nothing reads figures replaced under it.
struct ProgressionShown {
    ProgressionForm form;
    ProgressionPlan plan;
    ProgressionReplay replay;
    std::shared_ptr<const DrawArchive> archive;
    int shownDraw = 0;
    std::vector<PlanRowTexts> planRows;
    std::vector<CycleRowTexts> cycleRows;  // the open cycle last
};

// "Progressioni": the bet on the screen (its numbers and wheels) played with a stake raised after
// each lost colpo so that a win pays back everything spent plus the gain wanted; the plan a colpo a
// row, what it risks in exact figures, and the plan followed over the history after the draw shown.
// "Calcola" reads the fields and runs the plan and the replay in the background.
class ProgressionWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressionWindow(CQuorvelaDlg& owner);
    ~ProgressionWindow() override;

    static QString Title() { return QStringLiteral("Progressioni"); }

    // What the window shows, for its tests and the scenario runner.
    const ProgressionShown& Shown() const { return *m_shown; }
    bool HasResult() const { return m_shown->form.settings.has_value(); }
    StakeForm& Stakes() const { return *m_stakeForm; }
    BackgroundJob& Job() const { return *m_job; }
    const QAbstractTableModel& PlanModel() const;
    const QAbstractTableModel& CycleModel() const;
    QString RiskValue(RiskRow row) const;
    QString ReplayValue(ReplayRow row) const;
    QString EndText() const;
    SaldoChartView* Chart() const { return m_chart; }

    // As "Calcola": the plan and its replay computed from the fields as soon as no job runs.
    void Calculate();
    // Lets the event loop run until what the fields asked for is shown, for the scenario runner.
    bool WaitUntilIdle();
    // The report as CSV, written whole or not at all; false after the message that says why.
    bool SaveReport(const QString& path);
    // Takes in the main window's draw and bet again.
    void FollowMainWindow();

private:
    struct Field {
        QLineEdit* edit = nullptr;
        QLabel* message = nullptr;
    };

    // Reads the fields and starts the job; Recomputation calls it only while no job runs.
    void StartCalculation();
    void ShowMessages(const ProgressionForm& form);
    void ShowResult();
    void FillChart();
    void OnSaveReport();

    CQuorvelaDlg& m_owner;
    std::shared_ptr<const ProgressionShown> m_shown = std::make_shared<const ProgressionShown>();
    bool m_chartCurrent = false;

    std::unique_ptr<BetFields> m_bet;
    StakeForm* m_stakeForm = nullptr;
    Field m_colpi;
    Field m_gain;
    Field m_capital;
    Field m_first;
    std::array<QLabel*, kRiskRows> m_risk{};
    QLabel* m_riskSentence = nullptr;
    QLabel* m_end = nullptr;
    std::array<QLabel*, kReplayRows> m_replay{};
    QTabWidget* m_tabs = nullptr;
    QTableView* m_planTable = nullptr;
    QTableView* m_cycleTable = nullptr;
    SaldoChartView* m_chart = nullptr;
    BackgroundJob* m_job = nullptr;
    Recomputation* m_recompute = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_saveReport = nullptr;
    std::unique_ptr<QAbstractTableModel> m_planModel;
    std::unique_ptr<QAbstractTableModel> m_cycleModel;
};
