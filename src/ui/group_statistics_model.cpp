/*
 * Turns a group's computed figures into table cells on demand, holding pointers to the figures and
 * the draws. SetFigures swaps both inside a model reset, and the counts, cells and headers then
 * follow m_figures: without it the table has no rows and no columns. After the name column,
 * columns come in blocks of kFiguresPerSort, which data and headerData split alike into a sort and
 * a figure.
 */
#include "ui/group_statistics_model.h"

#include "dialogkit/controls.h"
#include "play/payout.h"
#include "text/italian_format.h"
#include "ui/wheel_names.h"

#include <array>

namespace {

static_assert(kSortsOfAWheel == kSortCount, "a group's columns are the sorts a play stakes on");
constexpr std::array<const char*, GroupStatisticsModel::kFiguresPerSort> kFigureNames = {
    "Ritardo", "Massimo", "Medio", "Frequenza", "Ultima"};
const QString kNoWait = QStringLiteral("-");

}  // namespace

GroupStatisticsModel::GroupStatisticsModel(QObject* parent) : QAbstractTableModel(parent) {}

// Both objects must stay alive while they are set here. With figures given, draws must not be
// null, since the date column dereferences it.
void GroupStatisticsModel::SetFigures(const GroupStatistics* figures, const DrawArchive* draws) {
    beginResetModel();
    m_figures = figures;
    m_draws = draws;
    endResetModel();
}

int GroupStatisticsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || m_figures == nullptr ? 0 : kWheelCount + 1;
}

int GroupStatisticsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || m_figures == nullptr ? 0 : 1 + m_figures->sorts * kFiguresPerSort;
}

QVariant GroupStatisticsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    if (index.column() == 0) return WheelName(index.row());
    // Column 8 gives 7 / 5 = 1, so sort 2, and 7 % 5 = 2, the mean wait. Sorts count from 1 here,
    // while headerData indexes kSortNames from 0.
    const int sort = 1 + (index.column() - 1) / kFiguresPerSort;
    const SortFigures& figures = m_figures->Of(index.row(), sort);
    switch ((index.column() - 1) % kFiguresPerSort) {
        case 0:
            return figures.figures.delay;
        case 1:
            return figures.figures.longestDelay;
        case 2:
            // A negative mean wait is shown as a dash, not as a number.
            return figures.meanWaitTenths < 0 ? kNoWait
                                              : QString::fromStdString(ItalianTenths(figures.meanWaitTenths));
        case 3:
            return figures.figures.frequency;
        default:
            return QString::fromStdString(DrawDateText(LastAppearanceDate(*m_draws, figures.figures)));
    }
}

// Two lines: the sort, then the figure.
QVariant GroupStatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    if (section == 0) return QStringLiteral("Ruota");
    // A header starts with a capital: "Ambo".
    QString sort = dk::FromUtf8(kSortNames[static_cast<std::size_t>((section - 1) / kFiguresPerSort)]);
    sort[0] = sort[0].toUpper();
    return QStringLiteral("%1\n%2").arg(
        sort, QString::fromUtf8(kFigureNames[static_cast<std::size_t>((section - 1) % kFiguresPerSort)]));
}
