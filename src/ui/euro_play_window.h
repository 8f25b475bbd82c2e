#pragma once

#include "play/play_form.h"
#include "play/play_run.h"
#include "ui/euro_play_model.h"

#include <QWidget>

#include <memory>

class BackgroundJob;
class BetFields;
class CQuorvelaDlg;
class QLabel;
class Recomputation;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class SaldoChartView;
class StakeForm;

// "Giocata in euro": the bet on the screen played as on the slip, with a stake in euros on each
// sort, on the wheels of the bet, for a number of draws after the one shown; priced with today's
// pay table and withholding. It follows the main window (the draw shown and the bet) and saves
// nothing unless asked for its report.
class EuroPlayWindow : public QWidget {
    Q_OBJECT
public:
    explicit EuroPlayWindow(CQuorvelaDlg& owner);
    ~EuroPlayWindow() override;

    static QString Title() { return QStringLiteral("Giocata in euro"); }

    // What the window shows, for its tests and the scenario runner.
    const PlayForm& Form() const { return m_shown->form; }
    const PlayRun& Run() const { return m_shown->run; }
    bool HasResult() const { return m_shown->form.play.has_value(); }
    QString SummaryText() const;
    StakeForm& Stakes() const { return *m_stakeForm; }
    QLineEdit* ColpiField() const { return m_colpi; }
    const EuroPlayModel& WinsModel() const { return m_model; }
    SaldoChartView* Chart() const { return m_chart; }

    // The report as CSV, written whole or not at all; false after the message that says why.
    bool SaveReport(const QString& path);

    // Takes in the main window's draw and bet again.
    void FollowMainWindow();
    // Brings the chart of the saldo to the front ("Grafico del saldo..." of the main window).
    void ShowChart();

    // The play with Colpi "tutti" runs through the whole history: in the background, with its row.
    BackgroundJob& Job() const { return *m_job; }
    // Lets what the fields ask for be computed and shown, for the tests and the scenario runner.
    bool WaitUntilIdle();

private:
    void AfterReload();
    void StartRecompute();
    void Show(std::shared_ptr<const PlayShown> shown);
    void ShowMessages();
    void ShowResult();
    void FitTableColumns();
    void FillChart();
    void OnSaveReport();

    CQuorvelaDlg& m_owner;
    int m_shownDraw = 0;
    std::shared_ptr<const PlayShown> m_shown = std::make_shared<const PlayShown>();
    EuroPlayModel m_model;
    bool m_chartCurrent = false;

    std::unique_ptr<BetFields> m_bet;
    StakeForm* m_stakeForm = nullptr;
    QLineEdit* m_colpi = nullptr;
    QLabel* m_colpiMessage = nullptr;
    QLabel* m_summary = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTableView* m_table = nullptr;
    SaldoChartView* m_chart = nullptr;
    QPushButton* m_saveReport = nullptr;
    BackgroundJob* m_job = nullptr;
    Recomputation* m_recompute = nullptr;
};
