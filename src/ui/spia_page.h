#pragma once

#include "stats/spia.h"
#include "ui/study_page.h"
#include "ui/study_table_model.h"

#include <QWidget>

#include <functional>

class BackgroundJob;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The page "Spia" of "Statistiche...": a number, an ambo or a number in one position, and for every
// time it came out on the wheel (or on Tutte) the N colpi after it: in how many of those windows
// each number and each ambo came out, beside what chance gives for as many windows. Its controls
// are named "Spia", "Posizione della spia", "Colpi"; its figures "Eventi", "In corso", the tables
// "Numeri dopo la spia" and "Ambi dopo la spia", the line of chance "Attesa della spia".
class SpiaPage : public QWidget {
    Q_OBJECT
public:
    // `request` asks the window for a count once typing pauses; the window calls Follow when the
    // job is free.
    SpiaPage(QWidget* parent, BackgroundJob& job, PickNumbers pick, std::function<void()> request);

    // Counts again on the job when the stretch or the spia has changed since the last count.
    void Follow(const StudyStretch& stretch);

    const StudyTableModel& Numbers() const { return m_numbers; }
    const StudyTableModel& Ambi() const { return m_ambi; }
    // The summary and the line of chance, as shown.
    QString Summary() const;
    QString ChanceLine() const;

private:
    // The spia typed, or false with the message shown.
    bool ReadSetting(SpiaSetting& setting);
    void Recount();
    void Show(const SpiaFigures& figures, const SpiaSetting& setting);
    void Clear(const QString& message);

    BackgroundJob& m_job;
    std::function<void()> m_request;
    StudyStretch m_stretch;
    StudyStretch m_countedStretch;
    SpiaSetting m_countedSetting;
    bool m_counted = false;
    StudyTableModel m_numbers;
    StudyTableModel m_ambi;
    QLineEdit* m_spia = nullptr;
    QComboBox* m_position = nullptr;
    QSpinBox* m_colpi = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_events = nullptr;
    QLabel* m_inCorso = nullptr;
    QLabel* m_chance = nullptr;
};
