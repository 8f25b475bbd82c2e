#pragma once

#include "archive/draw_archive.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>

class BackgroundJob;
class StudyTableModel;
class QLabel;
class QTableView;
class QWidget;

// What every study of "Statistiche..." counts over: the history as of the draw shown, from the
// stretch's first draw, on the wheel chosen (kTutte for Tutte). The archive is a copy the page's
// background job reads while the main window may load another.
struct StudyStretch {
    std::shared_ptr<const DrawArchive> draws;
    int drawCount = 0;
    int current = 0;
    int first = 1;
    int wheel = 0;

    bool SameCount(const StudyStretch& other) const {
        return draws == other.draws && current == other.current && first == other.first &&
               wheel == other.wheel;
    }
};

// Numbers a double-click on a row adds to the bet the main window shows.
using PickNumbers = std::function<void(std::span<const int>)>;

// A table of a study's page: rows a line high, whole rows selected, a double-click picks the row's
// numbers.
QTableView* MakeStudyTable(QWidget& page, StudyTableModel& model, const QString& name,
                           const PickNumbers& pick);

// A field's caption, whose shortcut focuses the field.
QLabel* BuddyCaption(const QString& text, QWidget* buddy);

// A figure of chance in the pages' texts: a count with one decimal ("125,4"), an excess in standard
// deviations with its sign ("+1,8", "-0,4"), a chance as a percentage with one decimal ("40,2 %").
QString TenthsText(double value);
QString SignedTenthsText(double value);
QString ChancePercentText(double chance);
