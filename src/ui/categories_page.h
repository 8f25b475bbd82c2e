#pragma once

#include "stats/categories.h"
#include "ui/study_page.h"
#include "ui/study_table_model.h"

#include <QWidget>

class BackgroundJob;
class QLabel;

// The page "Categorie" of "Statistiche...": the cadenze, decine, figure, gemelli and the ambi of sum
// 90 and 91 on the wheel chosen (or on Tutte), each as a group's estratto on the page "Gruppo",
// beside the mean wait chance gives a group of its size. The table is named "Categorie", the line
// under it "Attesa delle categorie".
class CategoriesPage : public QWidget {
    Q_OBJECT
public:
    CategoriesPage(QWidget* parent, BackgroundJob& job);

    void Follow(const StudyStretch& stretch);

    const StudyTableModel& Table() const { return m_table; }
    QString ChanceLine() const;

private:
    void Show(const CategoryStatistics& statistics, const StudyStretch& stretch);

    BackgroundJob& m_job;
    StudyStretch m_counted;
    bool m_hasCount = false;
    StudyTableModel m_table;
    QLabel* m_chance = nullptr;
};
