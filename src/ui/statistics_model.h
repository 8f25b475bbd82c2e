#pragma once

#include "archive/draw_archive.h"
#include "stats/wheel_statistics.h"

#include <QAbstractTableModel>

#include <bitset>
#include <vector>

// One table of the "Statistiche..." window: the 90 numbers or the 4,005 pairs of one wheel, with
// their figures. It sorts itself on any column (ties in the order of the numbers), keeps its sort
// when the figures change, and marks in bold red the rows whose numbers are all in the bet.
class StatisticsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { Numbers, Pairs };
    enum Column {
        kNumberColumn,
        kDelayColumn,
        kLongestDelayColumn,
        kFrequencyColumn,
        kLastDateColumn,
        kColumnCount
    };

    struct Row {
        int a = 0;
        int b = 0;  // 0 in the numbers table
        Figures figures;
    };

    explicit StatisticsModel(Kind kind, QObject* parent = nullptr);

    // The figures of one wheel, their dates read from `draws`; nullptr empties the table.
    void SetFigures(const WheelStatistics* wheel, const DrawArchive* draws);
    void SetBet(const std::bitset<kHighestNumber + 1>& bet);

    const Row& RowAt(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    int RowOf(int a, int b = 0) const;
    bool IsMarked(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void SortRows();

    Kind m_kind;
    const DrawArchive* m_draws = nullptr;
    std::vector<Row> m_rows;
    std::bitset<kHighestNumber + 1> m_bet;
    int m_sortColumn = kDelayColumn;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};
