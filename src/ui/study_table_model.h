#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <vector>

// A table of a study in "Statistiche...": its header and its rows as the page writes them, each row
// with the numbers a double-click picks into the bet (none, one or an ambo). The page orders the
// rows; the CSV and the scenario read the same texts.
class StudyTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Row {
        QStringList cells;
        std::array<int, 2> numbers{};
        int picked = 0;  // how many of `numbers` a double-click picks
    };

    explicit StudyTableModel(QStringList headers, QObject* parent = nullptr);

    void SetRows(std::vector<Row> rows);
    const Row& RowAt(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    const QStringList& Headers() const { return m_headers; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    std::vector<Row> m_rows;
};
