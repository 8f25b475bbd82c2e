#include "ui/compact_table.h"

#include <QHeaderView>
#include <QTableView>

namespace {

// Room above and below a line's text, so the rows do not touch.
constexpr int kRowPadding = 6;

}  // namespace

void ShowCompactRows(QTableView& view) {
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.verticalHeader()->hide();
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(CompactRowHeight(view));
}

int CompactRowHeight(const QTableView& view) { return view.fontMetrics().height() + kRowPadding; }
