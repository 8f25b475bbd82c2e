#pragma once

#include "archive/draw_archive.h"
#include "stats/group_statistics.h"

#include <QAbstractTableModel>

// The table of the page "Gruppo": one row per wheel and Tutte last; for each sort the group can
// make, from estratto up, its ritardo, longest ritardo, mean wait, frequency and last date.
class GroupStatisticsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kFiguresPerSort = 5;

    explicit GroupStatisticsModel(QObject* parent = nullptr);

    // The group's figures, their dates read from `draws`; nullptr empties the table.
    void SetFigures(const GroupStatistics* figures, const DrawArchive* draws);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const GroupStatistics* m_figures = nullptr;
    const DrawArchive* m_draws = nullptr;
};
