/*
 * Serves the wins of a run to a Qt table view, making a row's texts only when one of its cells is
 * asked for. SetRun swaps the run inside a model reset; data then reads each cell through
 * RowTexts, which keeps the last row made.
 */
#include "ui/euro_play_model.h"

#include "dialogkit/controls.h"

void EuroPlayModel::SetRun(std::shared_ptr<const PlayShown> shown, const DrawArchive* archive,
                           int drawCount) {
    beginResetModel();
    // A run without a play is dropped here, which leaves rowCount at 0 and lets RowTexts read
    // form.play unchecked.
    m_shown = shown != nullptr && shown->form.play ? std::move(shown) : nullptr;
    m_archive = archive;
    m_drawCount = drawCount;
    // The row kept belongs to the run before: left in place, the same row number would bring back
    // its old texts.
    m_madeRow = -1;
    m_year = {};
    endResetModel();
}

PlayRowTexts EuroPlayModel::RowTexts(int row) const {
    // The row must lie within rowCount(), as data makes sure before it calls.
    if (row != m_madeRow) {
        m_made = PlayRow(*m_shown->form.play, m_shown->run.wins[static_cast<std::size_t>(row)], *m_archive,
                         m_drawCount, Grouping::Thousands, m_year);
        m_madeRow = row;
    }
    return m_made;
}

int EuroPlayModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || m_shown == nullptr ? 0 : static_cast<int>(m_shown->run.wins.size());
}

int EuroPlayModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kPlayColumns.size());
}

QVariant EuroPlayModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) {
        return dk::FromUtf8(RowTexts(index.row())[static_cast<std::size_t>(index.column())]);
    }
    // Figures line up on the right; what won reads from the left.
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (index.column() == kPlayWhatWonColumn ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
}

QVariant EuroPlayModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(kPlayColumns.size())) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return dk::FromUtf8(kPlayColumns[static_cast<std::size_t>(section)]);
}
