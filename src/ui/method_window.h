#pragma once

#include "archive/draw_archive.h"
#include "methods/method_run.h"
#include "play/stake_fields.h"
#include "reports/method_report.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class BackgroundJob;
class CQuorvelaDlg;
class QComboBox;
class Recomputation;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class SaldoChartView;
class StakeForm;
struct MethodInfo;

// "Metodi": a way of choosing numbers played case after case from the draw after the one shown to
// the end of the history, in euros, beside what pure chance gives the same play. Its fields are
// read into MethodSettings, RunMethod computes everything, and the window only shows the result.
// It follows the main window (the draw shown, and the bet for "Numeri fissi").
class MethodWindow : public QWidget {
    Q_OBJECT
public:
    explicit MethodWindow(CQuorvelaDlg& owner);
    ~MethodWindow() override;

    static QString Title() { return QStringLiteral("Metodi"); }

    // The fields as the player fills them, by their accessible names; for the scenario runner.
    void ChooseMethod(MethodKind kind);
    void ChooseWheel(Wheel wheel);
    // "Numeri", "Colpi", "Finestra", "Seme" or a sort's name ("Ambo"): false for any other name.
    bool SetField(const QString& name, const QString& text);

    // What the window shows: the settings read from its fields and what was computed from them.
    const MethodSettings& Settings() const { return m_settings; }
    const MethodResult& Result() const { return m_result; }
    // The cases won at each colpo as the table shows them.
    const QTableWidget& PerColpoTable() const { return *m_perColpo; }
    // The saldo after every case, drawn by the program's one saldo chart.
    const SaldoChartView& SaldoChart() const { return *m_chart; }
    // The message shown when nothing can be computed; empty when there is a result.
    QString ErrorText() const;
    // Writes the report of what the window shows as CSV; false, after a message when the file could
    // not be written, or when there is nothing to save.
    bool SaveReport(const QString& path);

    void FollowMainWindow();

    // A method played over the whole history runs in the background, with its row.
    BackgroundJob& Job() const { return *m_job; }
    // Lets what the fields ask for be computed and shown, for the tests and the scenario runner.
    bool WaitUntilIdle();

private:
    struct Field {
        QLineEdit* edit = nullptr;
        QLabel* message = nullptr;
    };

    Field AddField(QFormLayout& form, const QString& label, const QString& text);
    void AddLastDrawRow(QFormLayout& form);
    QLineEdit* NumberEdit(const QString& text);
    // The fields typed as whole numbers, in the order their messages are reported.
    std::array<Field*, 6> TypedFields();
    void AddChooser(QFormLayout& form, const QString& caption, QWidget* chooser);
    QLabel* AddFigure(QFormLayout& form, const QString& caption);
    void StartRecompute();
    void ShowOutcome();
    // Reads the fields into m_settings; false after the message beside a field that is no number.
    bool ReadFields();
    // The draw the test ends with; 0 after the message beside its fields.
    int ReadLastDraw();
    void ShowPickCount(const MethodInfo& method);
    void ShowProblems();
    void ShowRecord();
    void ShowChance();
    void ShowSaldo();
    void ClearMessages();
    // "concorso N del YYYY (data)" of a draw of the main window's archive.
    QString DrawText(int index) const;
    std::vector<CaptionedValue> ReportSettings() const;
    void OnSaveReport();
    Field* FieldOf(MethodField field);

    CQuorvelaDlg& m_owner;
    MethodSettings m_settings;
    MethodResult m_result;
    std::shared_ptr<const DrawArchive> m_resultDraws;  // the archive m_result was counted over
    QString m_inputProblem;

    QComboBox* m_method = nullptr;
    QComboBox* m_wheel = nullptr;
    Field m_pickCount;
    QString m_typedPickCount;  // the player's "Numeri" while Numeri fissi shows the bet's count there
    Field m_colpi;
    Field m_window;
    Field m_seed;
    Field m_lastDrawNumber;
    Field m_lastDrawYear;
    int m_lastDraw = 0;
    QFormLayout* m_settingsForm = nullptr;
    QLabel* m_fixedNumbers = nullptr;
    StakeForm* m_stakeForm = nullptr;
    StakeFieldsRead m_stakesRead;
    QLabel* m_general = nullptr;
    QLabel* m_title = nullptr;
    std::array<QLabel*, kRecordRows> m_record{};
    std::array<QLabel*, kChanceRows> m_chance{};
    QLabel* m_note = nullptr;
    QTableWidget* m_perColpo = nullptr;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_saveReport = nullptr;
    QWidget* m_results = nullptr;
    SaldoChartView* m_chart = nullptr;
    BackgroundJob* m_job = nullptr;
    Recomputation* m_recompute = nullptr;
};
