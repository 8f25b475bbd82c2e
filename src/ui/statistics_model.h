#pragma once

#include "archive/draw_archive.h"
#include "stats/wheel_statistics.h"

#include <QAbstractTableModel>

#include <array>
#include <bitset>
#include <span>
#include <vector>

// One table of the "Statistiche..." window: the 90 numbers, the 4,005 pairs or the 90 numbers in one
// position of the draw, of one wheel or of Tutte, with their figures. It sorts itself on any column (ties in
// the order of the numbers), keeps its sort when the figures change, and marks in bold red the rows whose
// numbers are all in the bet.
class StatisticsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { Numbers, Pairs, Positions };
    // What a column shows; each table lists its own columns, so one can gain a column alone.
    enum class Field { Numbers, Delay, LongestDelay, Frequency, Appearances, LastDate };
    struct Column {
        Field field;
        const char* header;
    };
    static constexpr std::array<Column, 5> kNumberColumns = {{{Field::Numbers, "Numero"},
                                                              {Field::Delay, "Ritardo"},
                                                              {Field::LongestDelay, "Ritardo massimo"},
                                                              {Field::Frequency, "Frequenza"},
                                                              {Field::LastDate, "Ultima uscita"}}};
    static constexpr std::array<Column, 5> kPairColumns = {{{Field::Numbers, "Ambo"},
                                                            {Field::Delay, "Ritardo"},
                                                            {Field::LongestDelay, "Ritardo massimo"},
                                                            {Field::Frequency, "Frequenza"},
                                                            {Field::LastDate, "Ultima uscita"}}};

    // Tutte counts the appearances on several wheels of one draw beside the draws.
    static constexpr std::array<Column, 6> kTutteNumberColumns = {{{Field::Numbers, "Numero"},
                                                                   {Field::Delay, "Ritardo"},
                                                                   {Field::LongestDelay, "Ritardo massimo"},
                                                                   {Field::Frequency, "Frequenza"},
                                                                   {Field::Appearances, "Uscite"},
                                                                   {Field::LastDate, "Ultima uscita"}}};
    static constexpr std::array<Column, 6> kTuttePairColumns = {{{Field::Numbers, "Ambo"},
                                                                 {Field::Delay, "Ritardo"},
                                                                 {Field::LongestDelay, "Ritardo massimo"},
                                                                 {Field::Frequency, "Frequenza"},
                                                                 {Field::Appearances, "Uscite"},
                                                                 {Field::LastDate, "Ultima uscita"}}};

    struct Row {
        int a = 0;
        int b = 0;  // 0 in the numbers table
        Figures figures;
    };

    explicit StatisticsModel(Kind kind, QObject* parent = nullptr);

    // The figures of one wheel, or of Tutte with its column of appearances, their dates read from
    // `draws`; nullptr empties the table.
    void SetFigures(const WheelStatistics* wheel, const DrawArchive* draws, bool tutte = false);
    // The position of the draw (1 to 5) that a table of positions shows.
    void SetPosition(int position);
    void SetBet(const std::bitset<kHighestNumber + 1>& bet);

    // The column of this table that shows `field`; -1 when it has none.
    int ColumnOf(Field field) const;

    const Row& RowAt(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    int RowOf(int a, int b = 0) const;
    bool IsMarked(int row) const;
    Field SortField() const { return m_sortField; }
    Qt::SortOrder SortDirection() const { return m_sortOrder; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void SortRows();
    void FillRows();

    Field FieldAt(int column) const { return m_columns[static_cast<std::size_t>(column)].field; }

    Kind m_kind;
    std::span<const Column> m_columns;
    const WheelStatistics* m_wheel = nullptr;
    const DrawArchive* m_draws = nullptr;
    int m_position = 1;
    std::vector<Row> m_rows;
    std::bitset<kHighestNumber + 1> m_bet;
    Field m_sortField = Field::Delay;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};
