#pragma once

#include "stats/wheel_statistics.h"
#include "ui/statistics_model.h"

#include <QWidget>

#include <cstdint>

class CQuorvelaDlg;
class QComboBox;
class QLabel;
class QTabWidget;
class QTableView;

// "Statistiche...": the delays, longest delays, frequencies and last appearances of the numbers and
// pairs of one wheel, as of the draw shown in the main window. It follows the main window (the
// draw shown and the bet) and adds the numbers picked to the bet the main window shows.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsWindow(CQuorvelaDlg& owner);
    ~StatisticsWindow() override;

    // The wheel chosen, in archive order; choosing one is what the chooser does, and a number that
    // names no wheel changes nothing.
    int CurrentWheel() const;
    void ChooseWheel(int wheel);

    // The window's other figures and controls are found as a screen reader finds them, by the
    // accessible names of its chooser ("Ruota"), title ("Estrazione") and tables ("Numeri", "Ambi").

private:
    // A double-click on a row: its number, or both of its pair, join the bet shown in the main window.
    void PickRow(const StatisticsModel& model, int row);
    // Takes in the main window's draw and bet again; the figures are counted anew only when the
    // draw shown has changed.
    void FollowMainWindow();
    QTableView* MakeTable(StatisticsModel& model, const QString& name);
    void ShowWheel();

    CQuorvelaDlg& m_owner;
    StatisticsModel m_numbers;
    StatisticsModel m_pairs;
    AllWheelStatistics m_all;
    int m_draw = 0;
    bool m_counted = false;
    std::int32_t m_cachedYear = 0;
    std::int32_t m_cachedYearFirst = 0;
    QComboBox* m_wheelChooser = nullptr;
    QLabel* m_title = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTableView* m_numbersView = nullptr;
    QTableView* m_pairsView = nullptr;
};
