#pragma once

#include "stats/group_statistics.h"
#include "stats/wheel_statistics.h"
#include "ui/group_statistics_model.h"
#include "ui/page_csv.h"
#include "ui/statistics_model.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class AbsencesPage;
class BackgroundJob;
class CategoriesPage;
class CQuorvelaDlg;
class SpiaPage;
class StretchRow;
class QComboBox;
class Recomputation;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

// "Statistiche...": the delays, longest delays, frequencies and last appearances of the numbers,
// pairs and positions of one wheel or of Tutte, and of a group of numbers sort by sort, as of the
// draw shown in the main window. It follows the main window (the draw shown and the bet) and adds
// the numbers picked to the bet the main window shows.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsWindow(CQuorvelaDlg& owner);
    ~StatisticsWindow() override;

    // The wheel chosen, in archive order, kTutte for Tutte; choosing one is what the chooser does,
    // and a number that names no wheel changes nothing.
    int CurrentWheel() const;
    void ChooseWheel(int wheel);

    // The figures are counted again in the background, with its row, when the draw shown changes.
    BackgroundJob& Job() const { return *m_job; }
    // Lets what the window asks for be counted and shown, for the tests and the scenario runner.
    bool WaitUntilIdle();

    // "Salva CSV...": the page shown, as PageCsv writes it, saved at `path`; false, the player told,
    // when it could not be written. The button asks for the path first.
    bool SavePageCsv(const QString& path);
    // "Salva PDF...": the page shown as "Stampa..." prints it, made on the window's job and saved
    // at `path` as it ends; false when a job runs.
    bool SavePagePdf(const QString& path);
    // The page shown, its settings, lines and tables as displayed, as both of them read it.
    ShownPage Shown() const;

    // The pages of the studies, for the scenario's commands and dump.
    SpiaPage& Spia() const { return *m_spiaPage; }
    CategoriesPage& Categories() const { return *m_categoriesPage; }
    AbsencesPage& Absences() const { return *m_absencesPage; }

    // The window's other figures and controls are found as a screen reader finds them, by the
    // accessible names of its choosers ("Ruota", "Posizione"), title ("Estrazione"), tables
    // ("Numeri", "Ambi", "Posizioni", "Gruppo"), the group's field ("Numeri del gruppo"), what it
    // left out ("Messaggio del gruppo"), the group studied ("Gruppo studiato") and the line of what
    // chance gives under the group ("Attesa").

private:
    // A double-click on a row: its number, or both of its pair, join the bet shown in the main window.
    void PickRow(const StatisticsModel& model, int row);
    // The page shown as a PDF on the job, saved at `path`, or opened to print when it is empty.
    bool PrintPage(const QString& path);
    // Takes in the main window's draw and bet again; the figures are counted anew only when the
    // draw shown has changed.
    void FollowMainWindow();
    // Counts every wheel's figures as of the draw shown, unless they are of that draw already.
    void StartWheelCount();
    QTableView* MakeTable(StatisticsModel& model, const QString& name);
    QWidget* MakePositionsPage();
    QWidget* MakeGroupPage();
    void ShowWheel();
    // The group's figures are counted only while its page is shown, and again only when the draw
    // of the figures shown or the group's numbers change.
    void EnableStudies(bool enabled);
    void ShowGroup();
    // The study on the page shown, if it is one, counted again when the draw of the figures shown,
    // the wheel, the stretch or the study's own fields have changed.
    void FollowStudies();

    CQuorvelaDlg& m_owner;
    StatisticsModel m_numbers;
    StatisticsModel m_pairs;
    StatisticsModel m_positions;
    GroupStatisticsModel m_groupModel;
    AllWheelStatistics m_all;
    GroupStatistics m_group;
    std::vector<int> m_groupNumbers;
    int m_groupDraw = -1;
    int m_draw = 0;
    int m_first = 1;  // the stretch's first draw of the figures shown
    int m_groupFirst = 1;
    bool m_counted = false;
    std::int32_t m_cachedYear = 0;
    std::int32_t m_cachedYearFirst = 0;
    QComboBox* m_wheelChooser = nullptr;
    QLabel* m_title = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTableView* m_numbersView = nullptr;
    QTableView* m_pairsView = nullptr;
    QTableView* m_positionsView = nullptr;
    QWidget* m_groupPage = nullptr;
    QLineEdit* m_groupText = nullptr;
    QLabel* m_groupNote = nullptr;
    QLabel* m_groupMessage = nullptr;  // what the typed group left out
    QLabel* m_groupStudied = nullptr;
    BackgroundJob* m_job = nullptr;
    // The wheels' count and the group's take turns on the one job, the wheels' first.
    Recomputation* m_wheelCount = nullptr;
    Recomputation* m_groupCount = nullptr;
    Recomputation* m_studyCount = nullptr;
    SpiaPage* m_spiaPage = nullptr;
    CategoriesPage* m_categoriesPage = nullptr;
    AbsencesPage* m_absencesPage = nullptr;
    StretchRow* m_stretch = nullptr;
    // The archive the figures shown were counted over; none while none are shown.
    std::shared_ptr<const DrawArchive> m_countedDraws;
    std::shared_ptr<const DrawArchive> m_studyDraws;  // the studies' copy, made anew after a reload
};
