/*
 * Turns the figures of one wheel, or of Tutte, into table rows that a Qt view can show, sort and
 * mark. SetFigures and SetPosition rebuild the rows inside a model reset, and FillRows ends by
 * sorting them, so the chosen order outlives a change of figures. The rows hold copies of the
 * figures, but the wheel is read again when the position changes and the archive whenever a date
 * is shown: both must outlive their use here. SetBet changes the marks without touching the rows.
 */
#include "ui/statistics_model.h"

#include "text/italian_format.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace {

const QColor kMarkColor(255, 0, 0);

using Field = StatisticsModel::Field;

// The value a column sorts by; the date sorts by its draw, so it runs in time order.
int SortKey(const StatisticsModel::Row& row, Field field) {
    switch (field) {
        case Field::Delay:
            return row.figures.delay;
        case Field::LongestDelay:
            return row.figures.longestDelay;
        case Field::Frequency:
            return row.figures.frequency;
        case Field::Appearances:
            return row.figures.appearances;
        case Field::LastDate:
            return row.figures.lastDraw;
        case Field::Numbers:
            break;
    }
    return 0;  // the numbers' column sorts by the numbers themselves
}

}  // namespace

// The columns start as those of a single wheel, so ColumnOf and the headers answer before the
// first SetFigures.
StatisticsModel::StatisticsModel(Kind kind, QObject* parent)
    : QAbstractTableModel(parent),
      m_kind(kind),
      m_columns(kind == Kind::Pairs ? std::span<const Column>(kPairColumns)
                                    : std::span<const Column>(kNumberColumns)) {}

// The place of a field depends on the table: LastDate is column 4 for one wheel and 5 for Tutte,
// where Appearances takes 4; for one wheel Appearances gives -1.
int StatisticsModel::ColumnOf(Field field) const {
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        if (m_columns[column].field == field) return static_cast<int>(column);
    }
    return -1;
}

// A full reset is needed because the number of columns may change along with the rows. The sort is
// remembered as a field, not as a column number, so it still holds when the columns shift.
void StatisticsModel::SetFigures(const WheelStatistics* wheel, const DrawArchive* draws, bool tutte) {
    beginResetModel();
    m_wheel = wheel;
    m_draws = draws;
    if (m_kind == Kind::Pairs) {
        m_columns =
            tutte ? std::span<const Column>(kTuttePairColumns) : std::span<const Column>(kPairColumns);
    } else {
        m_columns =
            tutte ? std::span<const Column>(kTutteNumberColumns) : std::span<const Column>(kNumberColumns);
    }
    FillRows();
    endResetModel();
}

// A position outside the range, or the one already shown, changes nothing and spares the views a
// reset. With no wheel set, the position is still kept for the next SetFigures.
void StatisticsModel::SetPosition(int position) {
    if (position < 1 || position > kPositionCount || position == m_position) return;
    beginResetModel();
    m_position = position;
    FillRows();
    endResetModel();
}

void StatisticsModel::FillRows() {
    m_rows.clear();
    if (m_wheel == nullptr) return;
    if (m_kind == Kind::Pairs) {
        m_rows.reserve(kPairCount);
        for (int p = 0; p < kPairCount; ++p) {
            // PairAt gives the two numbers whose figures stand at the same index p in the wheel's
            // pairs, so both must follow one numbering.
            const auto [a, b] = PairAt(p);
            m_rows.push_back({a, b, m_wheel->pairs[static_cast<std::size_t>(p)]});
        }
    } else {
        m_rows.reserve(kHighestNumber);
        for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
            m_rows.push_back(
                {n, 0, m_kind == Kind::Numbers ? m_wheel->Number(n) : m_wheel->Position(m_position, n)});
        }
    }
    SortRows();
}

void StatisticsModel::SetBet(const std::bitset<kHighestNumber + 1>& bet) {
    if (bet == m_bet) return;
    m_bet = bet;
    // Cell ranges need a first and a last row, so an empty table signals nothing. Naming the two
    // roles leaves selection, order and texts as they are.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                           {Qt::FontRole, Qt::ForegroundRole});
}

int StatisticsModel::RowOf(int a, int b) const {
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].a == a && m_rows[row].b == b) return static_cast<int>(row);
    }
    return -1;
}

// A pair needs both its numbers in the bet: with 5 and 12 played, the row 5 - 12 is marked and 5 -
// 33 is not. A row whose b is 0 needs a alone.
bool StatisticsModel::IsMarked(int row) const {
    const Row& entry = RowAt(row);
    return m_bet.test(static_cast<std::size_t>(entry.a)) &&
           (entry.b == 0 || m_bet.test(static_cast<std::size_t>(entry.b)));
}

// A table has no rows beneath its cells, so a valid parent gives 0, as Qt expects of flat models.
int StatisticsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int StatisticsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant StatisticsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = RowAt(index.row());
    switch (role) {
        case Qt::DisplayRole:
            switch (FieldAt(index.column())) {
                case Field::Numbers:
                    return row.b == 0 ? QString::number(row.a)
                                      : QStringLiteral("%1 - %2").arg(row.a).arg(row.b);
                case Field::LastDate:
                    return m_draws ? QString::fromStdString(
                                         DrawDateText(LastAppearanceDate(*m_draws, row.figures)))
                                   : QString();
                default:
                    // The figures go out as integers, the same values the rows are sorted by.
                    return SortKey(row, FieldAt(index.column()));
            }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignCenter);
        case Qt::FontRole:
            if (IsMarked(index.row())) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::ForegroundRole:
            return IsMarked(index.row()) ? QVariant(QBrush(kMarkColor)) : QVariant();
        default:
            return {};
    }
}

QVariant StatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return QString::fromUtf8(m_columns[static_cast<std::size_t>(section)].header);
}

void StatisticsModel::sort(int column, Qt::SortOrder order) {
    // Clearing a header's sort arrow can ask for column -1; the rows then keep their last order
    // and field.
    if (column < 0 || column >= columnCount()) return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_sortField = FieldAt(column);
    m_sortOrder = order;
    // The selection and the current cell stay on the same number or pair.
    const QModelIndexList before = persistentIndexList();
    // The numbers are noted before sorting, while the old row indexes still lead to the right
    // rows; afterwards RowOf finds where each one went.
    std::vector<std::pair<int, int>> numbers;
    for (const QModelIndex& kept : before) numbers.emplace_back(RowAt(kept.row()).a, RowAt(kept.row()).b);
    SortRows();
    QModelIndexList after;
    for (qsizetype k = 0; k < before.size(); ++k) {
        const auto [a, b] = numbers[static_cast<std::size_t>(k)];
        after << index(RowOf(a, b), before[k].column());
    }
    // Qt wants the persistent indexes moved between the two layout signals, otherwise a selection
    // would stay on the row number and slide to another number.
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Equal figures keep the order of the numbers, whichever way the column runs.
void StatisticsModel::SortRows() {
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    const Field field = m_sortField;
    // No two rows share the same numbers, so the order is total and std::sort gives one result
    // although it is not stable. If 7 and 30 both have delay 12, 7 stands above 30 ascending and
    // descending alike.
    std::sort(m_rows.begin(), m_rows.end(), [field, descending](const Row& left, const Row& right) {
        const auto byNumbers = [](const Row& row) { return std::tie(row.a, row.b); };
        if (field != Field::Numbers) {
            const int l = SortKey(left, field);
            const int r = SortKey(right, field);
            if (l != r) return descending ? l > r : l < r;
            return byNumbers(left) < byNumbers(right);
        }
        return descending ? byNumbers(right) < byNumbers(left) : byNumbers(left) < byNumbers(right);
    });
}
