#pragma once

#include "reports/printed_sheet.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

class QPaintDevice;
class QPainter;

// The tables of a printed sheet, for the one painter (print_sheet.cpp): each fitted to the page's
// width, a narrow one in bands side by side, a wide one in parts, placed row by row onto pages
// that each open with the table's header.

QString PrintedText(const std::string& text);
// A printed font: no ligatures, so that a text copied from the PDF reads as it was written.
QFont PrintFont(qreal points, bool bold);
qreal LineHeight(const QFont& font, QPaintDevice& device);

// A table's font and columns, fitted to the page's width.
struct TableFit {
    QFont body;
    QFont header;
    std::vector<qreal> widths;
    std::vector<bool> right;  // columns of figures stand to the right, their digits under each other
    qreal pad = 0;
    qreal rowHeight = 0;
    qreal headerHeight = 0;
};

// A line of a table on its page: the caption, the header or one of the rows.
constexpr int kCaptionRow = -2;
constexpr int kHeaderRow = -1;
struct PlacedRow {
    int page = 0;
    QRectF rect;
    std::size_t table = 0;
    int row = kHeaderRow;
};

struct TablePlan {
    std::vector<PrintedTable> tables;  // the sheet's, a wide one in its parts
    std::vector<TableFit> fits;
    std::vector<PlacedRow> rows;
};

// Places the tables one under the other from `y` on page `page` of `room`, going on to the next
// page at `bottom`; `page` and `y` end under the last table.
TablePlan PlaceTables(const std::vector<PrintedTable>& tables, QPaintDevice& device, const QRectF& room,
                      qreal bottom, qreal gap, int& page, qreal& y);

void PaintTableRow(QPainter& painter, const TablePlan& plan, const PlacedRow& placed);
