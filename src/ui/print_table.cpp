#include "ui/print_table.h"

#include "dialogkit/controls.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// A table's rows: as large as a long table stays readable in, smaller only when its columns would
// not stand side by side on the page otherwise.
constexpr qreal kTablePoints = 9;
constexpr qreal kSmallestTablePoints = 7;
constexpr qreal kCaptionPoints = 11;

QFont CaptionFont() { return PrintFont(kCaptionPoints, true); }

QStringList HeaderLines(const std::string& header) { return PrintedText(header).split(QLatin1Char('\n')); }

std::size_t ColumnCount(const PrintedTable& table) {
    std::size_t columns = table.header.size();
    for (const auto& row : table.rows) columns = std::max(columns, row.size());
    return columns;
}

const std::string& CellOf(const std::vector<std::string>& row, std::size_t column) {
    static const std::string none;
    return column < row.size() ? row[column] : none;
}

bool IsFigure(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || std::string_view(" .,:%+-/").find(c) != std::string_view::npos;
    });
}

// Each column as wide as its widest text, header or cell, and a little room on both sides.
std::vector<qreal> NaturalWidths(const PrintedTable& table, const TableFit& fit, QPaintDevice& device) {
    const QFontMetricsF body(fit.body, &device);
    const QFontMetricsF header(fit.header, &device);
    std::vector<qreal> widths(ColumnCount(table), 0);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        if (column < table.header.size())
            for (const QString& line : HeaderLines(table.header[column]))
                widths[column] = std::max(widths[column], header.horizontalAdvance(line));
        for (const auto& row : table.rows)
            widths[column] =
                std::max(widths[column], body.horizontalAdvance(PrintedText(CellOf(row, column))));
        // A hair more than the text: measured again when painted, it must not come out a shade wider.
        widths[column] += fit.pad * 2 + fit.pad / 4;
    }
    return widths;
}

qreal Sum(const std::vector<qreal>& widths) {
    qreal total = 0;
    for (const qreal width : widths) total += width;
    return total;
}

TableFit FitTable(const PrintedTable& table, QPaintDevice& device, qreal room) {
    TableFit fit;
    qreal points = kTablePoints;
    for (int attempt = 0; attempt < 3; ++attempt) {
        fit.body = PrintFont(points, false);
        fit.header = PrintFont(points, true);
        fit.pad = LineHeight(fit.body, device) * 0.4;
        fit.widths = NaturalWidths(table, fit, device);
        const qreal total = Sum(fit.widths);
        if (total <= room || points <= kSmallestTablePoints) break;
        points = std::max(kSmallestTablePoints, points * room / total);
    }
    // Still too wide at the smallest size: the columns share the page and their texts are cut short.
    if (const qreal total = Sum(fit.widths); total > room)
        for (qreal& width : fit.widths) width *= room / total;
    fit.right.assign(fit.widths.size(), false);
    for (std::size_t column = 0; column < fit.right.size(); ++column) {
        bool figures = false;
        bool others = false;
        for (const auto& row : table.rows) {
            const std::string& text = CellOf(row, column);
            if (text.empty()) continue;
            (IsFigure(text) ? figures : others) = true;
        }
        fit.right[column] = figures && !others;
    }
    qsizetype lines = 1;
    for (const std::string& header : table.header) lines = std::max(lines, HeaderLines(header).size());
    fit.rowHeight = LineHeight(fit.body, device) * 1.3;
    fit.headerHeight = LineHeight(fit.header, device) * static_cast<qreal>(lines) + fit.pad;
    return fit;
}

// A table too wide for the page even in smaller print goes in parts, one under the other, each
// with the first column again, so that every row stays named in every part.
std::vector<PrintedTable> PartsOf(const PrintedTable& table, QPaintDevice& device, qreal room) {
    TableFit fit;
    fit.body = PrintFont(kTablePoints, false);
    fit.header = PrintFont(kTablePoints, true);
    fit.pad = LineHeight(fit.body, device) * 0.4;
    const std::vector<qreal> widths = NaturalWidths(table, fit, device);
    if (widths.size() < 3 || Sum(widths) * kSmallestTablePoints / kTablePoints <= room) return {table};
    std::vector<PrintedTable> parts;
    const auto part = [&](const std::vector<std::size_t>& columns) {
        PrintedTable& made = parts.emplace_back();
        if (parts.size() == 1) made.caption = table.caption;
        for (const std::size_t column : columns) made.header.push_back(CellOf(table.header, column));
        for (const auto& row : table.rows) {
            auto& cells = made.rows.emplace_back();
            for (const std::size_t column : columns) cells.push_back(CellOf(row, column));
        }
    };
    std::vector<std::size_t> columns{0};
    qreal used = widths[0];
    for (std::size_t column = 1; column < widths.size(); ++column) {
        if (used + widths[column] > room && columns.size() > 1) {
            part(columns);
            columns = {0};
            used = widths[0];
        }
        columns.push_back(column);
        used += widths[column];
    }
    part(columns);
    return parts;
}

}  // namespace

QString PrintedText(const std::string& text) { return dk::FromUtf8(text); }

QFont PrintFont(qreal points, bool bold) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures: a text copied from the PDF reads "verificata", not a glyph of its own for "fi".
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

qreal LineHeight(const QFont& font, QPaintDevice& device) {
    return QFontMetricsF(font, &device).lineSpacing();
}

TablePlan PlaceTables(const std::vector<PrintedTable>& tables, QPaintDevice& device, const QRectF& room,
                      qreal bottom, qreal gap, int& page, qreal& y) {
    TablePlan plan;
    const qreal captionHeight = LineHeight(CaptionFont(), device) * 1.3;
    const auto keepTogether = [&](qreal height) {
        if (y + height > bottom && y > room.top()) {
            ++page;
            y = room.top();
        }
    };
    for (const PrintedTable& table : tables)
        for (PrintedTable& part : PartsOf(table, device, room.width()))
            plan.tables.push_back(std::move(part));
    plan.fits.reserve(plan.tables.size());
    for (std::size_t t = 0; t < plan.tables.size(); ++t) {
        const PrintedTable& table = plan.tables[t];
        const TableFit& fit = plan.fits.emplace_back(FitTable(table, device, room.width()));
        const qreal tableWidth = Sum(fit.widths);
        // A narrow table stands in bands side by side, its rows running down one band and on into
        // the next, each band under its own header: a long list takes a few pages, not dozens.
        const qreal bandGap = gap * 3;
        const auto bands = static_cast<std::size_t>(
            std::max(1.0, std::floor((room.width() + bandGap) / (tableWidth + bandGap))));
        const qreal captionRoom = table.caption.empty() ? 0 : captionHeight;
        // The caption and the header stay with the table's first row.
        keepTogether(captionRoom + fit.headerHeight + fit.rowHeight);
        if (captionRoom > 0) {
            plan.rows.push_back({page, QRectF(room.left(), y, room.width(), captionRoom), t, kCaptionRow});
            y += captionRoom;
        }
        const std::size_t rows = table.rows.size();
        std::size_t next = 0;
        while (true) {
            const qreal top = y;
            const auto perBand = static_cast<std::size_t>(
                std::max(1.0, std::floor((bottom - top - fit.headerHeight) / fit.rowHeight)));
            // The last page's rows shared evenly among the bands they need.
            const std::size_t onPage = std::min(rows - next, perBand * bands);
            const std::size_t used = std::max<std::size_t>(1, (onPage + perBand - 1) / perBand);
            const std::size_t inBand = (onPage + used - 1) / used;
            qreal lowest = top + fit.headerHeight;
            for (std::size_t band = 0; band < bands && (band == 0 || next < rows); ++band) {
                const qreal x = room.left() + static_cast<qreal>(band) * (tableWidth + bandGap);
                plan.rows.push_back({page, QRectF(x, top, tableWidth, fit.headerHeight), t, kHeaderRow});
                qreal rowTop = top + fit.headerHeight;
                for (std::size_t i = 0; i < inBand && next < rows; ++i, ++next) {
                    plan.rows.push_back(
                        {page, QRectF(x, rowTop, tableWidth, fit.rowHeight), t, static_cast<int>(next)});
                    rowTop += fit.rowHeight;
                }
                lowest = std::max(lowest, rowTop);
            }
            y = lowest;
            if (next >= rows) break;
            ++page;
            y = room.top();
        }
        y += gap * 2;
    }
    return plan;
}

void PaintTableRow(QPainter& painter, const TablePlan& plan, const PlacedRow& placed) {
    const PrintedTable& table = plan.tables[placed.table];
    const TableFit& fit = plan.fits[placed.table];
    if (placed.row == kCaptionRow) {
        painter.setFont(CaptionFont());
        painter.drawText(placed.rect, Qt::AlignLeft | Qt::AlignVCenter, PrintedText(table.caption));
        return;
    }
    const bool header = placed.row == kHeaderRow;
    const auto& texts = header ? table.header : table.rows[static_cast<std::size_t>(placed.row)];
    // Every other row on a light ground, so that a long row is followed across the page.
    if (!header && placed.row % 2 == 1) painter.fillRect(placed.rect, QColor(236, 236, 236));
    painter.setFont(header ? fit.header : fit.body);
    const QFontMetricsF metrics(painter.font(), painter.device());
    qreal x = placed.rect.left();
    for (std::size_t column = 0; column < fit.widths.size(); ++column) {
        const QRectF cell(x + fit.pad, placed.rect.top(), fit.widths[column] - fit.pad * 2,
                          placed.rect.height());
        const Qt::Alignment side = fit.right[column] ? Qt::AlignRight : Qt::AlignLeft;
        QStringList lines =
            header ? HeaderLines(CellOf(texts, column)) : QStringList{PrintedText(CellOf(texts, column))};
        for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, cell.width());
        painter.drawText(cell, side | (header ? Qt::AlignBottom : Qt::AlignVCenter),
                                lines.join(QLatin1Char('\n')));
        x += fit.widths[column];
    }
    if (header) painter.drawLine(placed.rect.bottomLeft(), placed.rect.bottomRight());
}
