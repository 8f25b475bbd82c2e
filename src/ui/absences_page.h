#pragma once

#include "stats/absences.h"
#include "ui/study_page.h"
#include "ui/study_table_model.h"

#include <QWidget>

#include <functional>
#include <vector>

class BackgroundJob;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;

// The page "Ritardi" of "Statistiche...": for a number, or a sort of a group, how often each length
// of absence occurred on the wheel chosen (or on Tutte), the long ones in bands, beside the counts
// that a geometric law of the same chance gives; and its ritardo along the stretch, the longest
// marked, the present one at the end. Its controls are "Numeri dei ritardi" and "Sorte dei ritardi",
// its table "Ritardi", its figure "Ritardo attuale", its chart "Grafico dei ritardi".
class AbsencesPage : public QWidget {
    Q_OBJECT
public:
    // `request` asks the window for a count once typing pauses, as on the page "Spia".
    AbsencesPage(QWidget* parent, BackgroundJob& job, std::function<void()> request);

    void Follow(const StudyStretch& stretch);
    // Studies these numbers, typed into the field as a player would.
    void Study(const QString& numbers);

    const StudyTableModel& Table() const { return m_table; }
    QString PresentText() const;
    QString ChanceLine() const;

private:
    void Recount();
    void Show(const AbsenceHistory& history, double chance);
    void Clear(const QString& message);

    BackgroundJob& m_job;
    std::function<void()> m_request;
    StudyStretch m_stretch;
    StudyStretch m_counted;
    std::vector<int> m_countedNumbers;
    int m_countedSort = 0;
    bool m_hasCount = false;
    StudyTableModel m_table;
    QLineEdit* m_numbers = nullptr;
    QComboBox* m_sort = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_present = nullptr;
    QLabel* m_chance = nullptr;
    QChartView* m_chart = nullptr;
};
