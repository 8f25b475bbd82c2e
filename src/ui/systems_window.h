#pragma once

#include "reports/printed_sheet.h"
#include "systems/guarantee_table.h"
#include "systems/system_builder.h"
#include "systems/system_edit.h"
#include "systems/system_history.h"
#include "systems/system_plays.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class BackgroundJob;
class CQuorvelaDlg;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTimer;
class SaldoChartView;
class StakeForm;

// "Sistemi": a massa of numbers cut into columns, the integral development or a reduced system with
// a guarantee proven on every way the drawn numbers can fall, priced in euros with the stakes of a
// column, then played over the history from the draw after the one shown. The building, the search,
// the pricing and the history run in the background, one at a time, with "Annulla"; the window shows
// what it had until a job brings something new.
class SystemsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SystemsWindow(CQuorvelaDlg& owner);

    static QString Title() { return QStringLiteral("Sistemi"); }

    // What the window shows, for its tests and the scenario runner.
    const DevelopedSystem& System() const { return m_system; }
    const std::vector<GuaranteeRow>& GuaranteeRows() const { return m_guaranteeRows; }
    const SystemHistory& History() const { return m_history; }
    bool HasHistory() const { return m_hasHistory; }
    QString MessageText() const;
    QString SummaryText() const;
    QString GuaranteeText() const;
    QString ColumnsText() const;
    QString HistoryText() const;
    // Under the conditions: what they leave ("Sviluppo filtrato: 18 colonne delle 20 dell'integrale"),
    // and the combinations the shown system misses, one a line.
    QString ConditionsCountText() const;
    QString MissedText() const;
    StakeForm& Stakes() const { return *m_stakeForm; }
    BackgroundJob& Job() const { return *m_job; }

    // Start the buttons' work without their dialogs; the saves answer false after saying why.
    void Develop();
    void Improve();
    void PlayHistory();
    bool SaveColumns(const QString& path);
    // "Salva PDF...": the system's slips, as "Stampa..." prints them, made and painted on the window's
    // job and saved at `path` as it ends; false when the system is not priced or a job runs.
    bool SavePdf(const QString& path);
    bool SaveReport(const QString& path);
    // "Carica colonne..." without its dialog: the columns of the file, proven in the background.
    // False when a job holds the window.
    bool LoadColumns(const QString& path);
    // Finishes what the window has in hand, for its tests and the scenario runner: a repricing that
    // waits for typing to pause is done now, and every job it starts is waited for.
    void WaitUntilIdle();

private:
    // The slips of the system shown, made from a copy of it on the window's job; opened to print
    // when `path` is empty.
    bool PrintSlips(const QString& path);
    // What the job running does, so that an edit knows whether it outdates it.
    enum class Doing { Nothing, Building, Playing, Counting };
    // A system with the counts of its guarantee table.
    struct Counted {
        DevelopedSystem system;
        GuaranteeCounts counts;
    };
    static Counted WithCounts(DevelopedSystem system, const LongWork& work);
    // The edits of the system's columns, in systems_window_edit.cpp: each is made and proven again
    // in the background, and the system before it stays until the proof is done.
    struct Edited {
        Counted counted;
        std::string error;  // why the edit is refused
    };
    using MakeEdit = std::function<SystemEdit(const DevelopedSystem&, const LongWork&)>;
    QWidget* MakeEditRow();
    void ConnectEdits();
    // An edit of the system shown keeps its conditions and is proven for their use; columns read
    // from a file are a system of their own.
    enum class EditOf { SystemShown, File };
    void StartEdit(const QString& what, MakeEdit make, EditOf of = EditOf::SystemShown);
    void Edit(Edited edited);
    void ShowRequestInFields();
    void EnableEdits(bool idle);

    SystemRequest ReadRequest();
    void SearchOnce(std::size_t pressedAt);
    void Searched(Counted found, std::size_t pressedAt);
    void Show(Counted counted);
    void StopJob();
    void AfterJob();
    bool Improvable() const;
    void ShowSystem();
    void PriceSystem();
    void PriceWhenTypingPauses();
    void PriceIfTyped();
    void ForgetHistory();
    void ShowHistory();
    void FillChart();
    void EnableButtons();
    // The conditions' half of the window, in systems_window_conditions.cpp.
    void AddConditionFields(QGridLayout& fields, int& row);
    void AddMissedPage();
    void ConnectConditions();
    ConditionsReading ReadConditionsField();
    ConditionUse ChosenUse() const;
    bool Conditioned() const { return m_conditioned; }
    void StartCount();
    void CountSoon();
    void ConditionsChanged();
    bool FreeJob();
    void ShowConditioned();
    void EnableConditions(bool building);

    CQuorvelaDlg& m_owner;
    DevelopedSystem m_system;
    GuaranteeCounts m_counts;
    // Shared with the history's job, which reads them while the window may price anew.
    std::shared_ptr<const SystemPlays> m_plays;
    std::vector<GuaranteeRow> m_guaranteeRows;
    SystemHistory m_history;
    bool m_hasHistory = false;
    int m_askedColpi = 0;
    Doing m_doing = Doing::Nothing;
    bool m_priceWaits = false;  // the stakes or the wheels changed while a system was being built
    bool m_stopping = false;    // the window itself is stopping its job

    QLineEdit* m_massa = nullptr;
    QLabel* m_massaMessage = nullptr;
    QSpinBox* m_k = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_sort = nullptr;
    QSpinBox* m_drawn = nullptr;
    QLineEdit* m_wheels = nullptr;
    QLabel* m_wheelsMessage = nullptr;
    StakeForm* m_stakeForm = nullptr;
    QLineEdit* m_colpi = nullptr;
    QLabel* m_colpiMessage = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_guarantee = nullptr;
    QPlainTextEdit* m_columns = nullptr;
    QSpinBox* m_replaced = nullptr;
    QSpinBox* m_replacement = nullptr;
    QSpinBox* m_removed = nullptr;
    QLineEdit* m_added = nullptr;
    QPushButton* m_replace = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_load = nullptr;
    QLabel* m_historySummary = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_historyPage = nullptr;
    QTableWidget* m_wins = nullptr;
    SaldoChartView* m_chart = nullptr;
    QPushButton* m_develop = nullptr;
    QPushButton* m_improve = nullptr;
    QPushButton* m_saveColumns = nullptr;
    QPushButton* m_playHistory = nullptr;
    QPushButton* m_saveReport = nullptr;
    QTimer* m_priceAfterTyping = nullptr;
    BackgroundJob* m_job = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_savePdf = nullptr;

    bool m_conditioned = false;  // the field holds conditions that read
    QLineEdit* m_conditions = nullptr;
    QLabel* m_conditionsMessage = nullptr;
    QComboBox* m_use = nullptr;
    QLabel* m_conditionsCount = nullptr;
    // The count waits for typing to pause, and for the job running, as the prices do.
    QTimer* m_countAfterTyping = nullptr;
    bool m_countWaits = false;
    QWidget* m_missedPage = nullptr;
    QLabel* m_missedSummary = nullptr;
    QPlainTextEdit* m_missed = nullptr;
};
