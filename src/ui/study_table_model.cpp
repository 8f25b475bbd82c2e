/*
 * Serves rows of ready texts to Qt's views as a flat, read-only table, replaced whole by SetRows
 * under a header fixed at construction.
 */
#include "ui/study_table_model.h"

#include <utility>

StudyTableModel::StudyTableModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)) {}

void StudyTableModel::SetRows(std::vector<Row> rows) {
    // Views drop their indexes and selection at the reset, so none points past the end of a
    // shorter list.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int StudyTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children here.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int StudyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant StudyTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    // A row with fewer cells than the header gives an empty text, not an out-of-range read.
    return m_rows[static_cast<std::size_t>(index.row())].cells.value(index.column());
}

QVariant StudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return m_headers[section];
}
