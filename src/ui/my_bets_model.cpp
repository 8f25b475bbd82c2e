/*
 * Turns priced bets into a flat text table for a Qt view. SetBets chooses the rows and makes their
 * texts inside one model reset; the view's later calls read those texts and do not go back to the
 * archive. The texts hold the bets and then two totals, while m_shown.rows holds the bets alone,
 * which is how a total is told from a bet. The rows are pointers to the caller's bets, so the
 * caller must pass null before replacing them.
 */
#include "ui/my_bets_model.h"

#include "dialogkit/controls.h"

#include <QFont>

void MyBetsModel::SetBets(const MyBets* bets, const DrawArchive* archive, int drawCount,
                          bool onlyWinningOnLast, bool showHidden) {
    beginResetModel();
    m_shown = {};
    m_texts.clear();
    // Null bets give no rows at all, not even totals, and the archive may then be null too.
    if (bets != nullptr) {
        m_shown = ShownMyBets(*bets, onlyWinningOnLast, showHidden);
        YearOfDraws year;
        for (const MyBetRow* row : m_shown.rows)
            m_texts.push_back(MyBetTexts(*row, *archive, drawCount, Grouping::Thousands, year));
        // Ten bets make twelve rows: 10 is the total shown, 11 the total played, and BetAt returns
        // null for both.
        m_texts.push_back(MyBetTotalTexts(m_shown, Grouping::Thousands));
        m_texts.push_back(MyBetPlayedTotalTexts(m_shown, Grouping::Thousands));
    }
    endResetModel();
}

const MyBetRow* MyBetsModel::BetAt(int row) const {
    return row >= 0 && row < static_cast<int>(m_shown.rows.size())
               ? m_shown.rows[static_cast<std::size_t>(row)]
               : nullptr;
}

// The row is not checked: it must be from 0 to rowCount() - 1, totals included.
MyBetRowTexts MyBetsModel::RowTexts(int row) const { return m_texts[static_cast<std::size_t>(row)]; }

int MyBetsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
}

int MyBetsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kMyBetColumns.size());
}

QVariant MyBetsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) {
        return dk::FromUtf8(
            m_texts[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (kMyBetColumns[static_cast<std::size_t>(index.column())].fromTheLeft
                                        ? Qt::AlignLeft
                                        : Qt::AlignRight));
    }
    // The totals close the table in bold.
    if (role == Qt::FontRole && BetAt(index.row()) == nullptr) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

QVariant MyBetsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(kMyBetColumns.size())) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return dk::FromUtf8(kMyBetColumns[static_cast<std::size_t>(section)].header);
}
