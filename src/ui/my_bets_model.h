#pragma once

#include "archive/draw_archive.h"
#include "reports/my_bets.h"
#include "reports/my_bets_report.h"

#include <QAbstractTableModel>

#include <vector>

// The table of "Le mie giocate": one row per bet, newest saved draw first, then the total of the rows
// shown and that of those really played. With the filter on, only the bets that won on the newest
// draw keep their rows; hidden bets only when they are asked for. Its columns are kMyBetColumns.
class MyBetsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The bets to show; the window keeps them and the archive alive while they are shown.
    void SetBets(const MyBets* bets, const DrawArchive* archive, int drawCount, bool onlyWinningOnLast,
                 bool showHidden = false);

    // The bet of a row, or null for the totals' rows.
    const MyBetRow* BetAt(int row) const;
    // The rows shown with their total, as the CSV repeats them.
    const MyBetsShown& Shown() const { return m_shown; }
    MyBetRowTexts RowTexts(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    MyBetsShown m_shown;
    // The texts of every row, made once: a row's draw name looks up the first draw of its year.
    std::vector<MyBetRowTexts> m_texts;
};
