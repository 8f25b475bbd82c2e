/*
 * Builds the tables and captions of the study pages and formats their figures. The formatters
 * first round to a whole number of tenths or millionths, then leave the Italian text to the shared
 * helpers.
 */
#include "ui/study_page.h"

#include "text/italian_format.h"
#include "ui/compact_table.h"
#include "ui/study_table_model.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <cmath>

namespace {

constexpr double kTenths = 10.0;
constexpr double kMillion = 1e6;

}  // namespace

QTableView* MakeStudyTable(QWidget& page, StudyTableModel& model, const QString& name,
                           const PickNumbers& pick) {
    auto* view = new QTableView(&page);
    view->setAccessibleName(name);
    view->setModel(&model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    ShowCompactRows(*view);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // `pick` is copied into the handler but the model is held by reference, so it must outlive the
    // view and page.
    QObject::connect(
        view, &QAbstractItemView::doubleClicked, &page, [&model, pick](const QModelIndex& index) {
            if (!index.isValid() || index.row() >= model.rowCount()) return;
            const StudyTableModel::Row& row = model.RowAt(index.row());
            // Only the first `picked` entries of `numbers` are passed, as a view into the model's
            // row, not a copy.
            if (row.picked > 0)
                pick(std::span<const int>(row.numbers.data(), static_cast<std::size_t>(row.picked)));
        });
    return view;
}

QLabel* BuddyCaption(const QString& text, QWidget* buddy) {
    auto* caption = new QLabel(text);
    caption->setBuddy(buddy);
    return caption;
}

QString TenthsText(double value) {
    return QString::fromStdString(ItalianTenths(std::llround(value * kTenths)));
}

QString SignedTenthsText(double value) {
    // The sign follows the rounded value: 0.04 becomes 0 tenths and gets no plus.
    const long long tenths = std::llround(value * kTenths);
    return (tenths > 0 ? QStringLiteral("+") : QString()) + QString::fromStdString(ItalianTenths(tenths));
}

QString ChancePercentText(double chance) {
    // A chance of 0.402 is passed on as 402000 millionths.
    return QString::fromStdString(ItalianPercent(std::llround(chance * kMillion), 1));
}
