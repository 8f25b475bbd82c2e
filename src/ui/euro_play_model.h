#pragma once

#include "archive/draw_archive.h"
#include "play/play_form.h"
#include "play/play_run.h"
#include "reports/play_report.h"

#include <QAbstractTableModel>

#include <memory>

// What "Giocata in euro" computed from its fields at one moment: whatever shows it (the table, the
// chart's tooltips) holds it, so nothing reads figures replaced under it.
struct PlayShown {
    PlayForm form;
    PlayRun run;
    // The archive the run was priced over, which the main window may have read again since.
    std::shared_ptr<const DrawArchive> draws;
    int drawCount = 0;
};

// The table of the winning draws of "Giocata in euro", with the texts of the report's rows. A long
// run wins in thousands of draws: a row's texts are made when the view asks for them.
class EuroPlayModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The run to show (none without a play); the archive outlives the model.
    void SetRun(std::shared_ptr<const PlayShown> shown, const DrawArchive* archive, int drawCount);

    // The texts of one row, as the view shows them.
    PlayRowTexts RowTexts(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const PlayShown> m_shown;
    const DrawArchive* m_archive = nullptr;
    int m_drawCount = 0;
    // The last row made, since the view asks for its cells one by one.
    mutable int m_madeRow = -1;
    mutable PlayRowTexts m_made;
    mutable YearOfDraws m_year;
};
