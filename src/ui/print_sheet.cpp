#include "ui/print_sheet.h"

#include "dialogkit/controls.h"
#include "dialogkit/message_box.h"
#include "text/progress_text.h"
#include "ui/save_file.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// Sizes in points: the columns large enough to copy onto a slip at the counter.
constexpr qreal kTitlePoints = 16;
constexpr qreal kBodyPoints = 11;
constexpr qreal kBigPoints = 20;
constexpr qreal kFooterPoints = 9;
// A table's rows: as large as a long table stays readable in, smaller only when its columns would
// not stand side by side on the page otherwise.
constexpr qreal kTablePoints = 9;
constexpr qreal kSmallestTablePoints = 7;
constexpr qreal kMarginMm = 15;

QString Text(const std::string& text) { return dk::FromUtf8(text); }

QFont Sized(qreal points, bool bold) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures: a text copied from the PDF reads "verificata", not a glyph of its own for "fi".
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The large text's words, each in a slot as wide as the widest, so that numbers stand in columns
// and stay apart however a reader of the PDF joins its glyphs.
QStringList Words(const std::string& text) { return Text(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

qreal SlotWidth(const QFontMetricsF& metrics, const QStringList& words) {
    qreal widest = 0;
    for (const QString& word : words) widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest + metrics.horizontalAdvance(QStringLiteral("  "));
}

struct Fonts {
    QFont title = Sized(kTitlePoints, true);
    QFont body = Sized(kBodyPoints, false);
    QFont cellTitle = Sized(kBodyPoints, true);
    QFont big = Sized(kBigPoints, true);
    QFont footer = Sized(kFooterPoints, false);
};

qreal LineHeight(const QFont& font, QPaintDevice& device) {
    return QFontMetricsF(font, &device).lineSpacing();
}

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

QStringList HeaderLines(const std::string& header) { return Text(header).split(QLatin1Char('\n')); }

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
            widths[column] = std::max(widths[column], body.horizontalAdvance(Text(CellOf(row, column))));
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
        fit.body = Sized(points, false);
        fit.header = Sized(points, true);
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
    fit.body = Sized(kTablePoints, false);
    fit.header = Sized(kTablePoints, true);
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

// Where each piece goes, worked out before painting so that every footer can say how many pages
// there are.
struct Placed {
    int page = 0;
    QRectF rect;
};

struct Layout {
    std::vector<Placed> heading;  // the title first, then each heading line
    std::vector<Placed> cells;
    std::vector<PrintedTable> tables;  // the sheet's, a wide one in its parts
    std::vector<TableFit> tableFits;
    std::vector<PlacedRow> tableRows;
    int pages = 1;
    QRectF footer;
    qreal slot = 0;  // of each word of the cells' large texts
};

Layout LayOut(const PrintedSheet& sheet, const Fonts& fonts, QPaintDevice& device, const QRectF& page) {
    Layout layout;
    const qreal gap = LineHeight(fonts.body, device) * 0.6;
    const qreal footerHeight = LineHeight(fonts.footer, device) * 1.5;
    const qreal bottom = page.bottom() - footerHeight;
    layout.footer = QRectF(page.left(), bottom, page.width(), footerHeight);

    qreal y = page.top();
    int current = 0;
    const auto place = [&](qreal height, qreal x, qreal width) {
        if (y + height > bottom && y > page.top()) {
            ++current;
            y = page.top();
        }
        return Placed{current, QRectF(x, y, width, height)};
    };
    const auto headingLine = [&](const std::string& text, const QFont& font) {
        const QRectF needed =
            QFontMetricsF(font, &device)
                .boundingRect(QRectF(0, 0, page.width(), 1e9), Qt::TextWordWrap, Text(text));
        layout.heading.push_back(place(needed.height(), page.left(), page.width()));
        y += needed.height();
    };
    headingLine(sheet.title, fonts.title);
    y += gap;
    for (const std::string& line : sheet.heading) headingLine(line, fonts.body);
    y += gap * 2;

    // As many cells across as the widest of the large texts lets stand whole.
    QStringList every;
    qsizetype most = 0;
    for (const PrintedCell& cell : sheet.cells) {
        const QStringList words = Words(cell.big);
        most = std::max(most, words.size());
        every += words;
    }
    layout.slot = SlotWidth(QFontMetricsF(fonts.big, &device), every);
    const qreal widest = layout.slot * static_cast<qreal>(most);
    const qreal needed = widest + gap * 2;
    int across = std::max(1, sheet.across);
    while (across > 1 && (page.width() - gap * (across - 1)) / across < needed) --across;
    const qreal width = (page.width() - gap * (across - 1)) / across;
    std::size_t lines = 0;
    for (const PrintedCell& cell : sheet.cells) lines = std::max(lines, cell.lines.size());
    const qreal height = LineHeight(fonts.cellTitle, device) + LineHeight(fonts.big, device) * 1.3 +
                         LineHeight(fonts.body, device) * static_cast<qreal>(lines) + gap * 2;
    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        const auto column = static_cast<int>(i % static_cast<std::size_t>(across));
        if (column == 0 && i > 0) y += height + gap;
        if (column == 0) {
            const Placed row = place(height, page.left(), width);
            y = row.rect.top();
            layout.cells.push_back(row);
        } else {
            layout.cells.push_back(
                Placed{current, QRectF(page.left() + column * (width + gap), y, width, height)});
        }
    }
    if (!sheet.cells.empty()) y += height + gap * 2;

    const qreal captionHeight = LineHeight(fonts.cellTitle, device) * 1.3;
    for (const PrintedTable& table : sheet.tables)
        for (PrintedTable& part : PartsOf(table, device, page.width()))
            layout.tables.push_back(std::move(part));
    layout.tableFits.reserve(layout.tables.size());
    for (std::size_t t = 0; t < layout.tables.size(); ++t) {
        const PrintedTable& table = layout.tables[t];
        const TableFit& fit = layout.tableFits.emplace_back(FitTable(table, device, page.width()));
        const qreal tableWidth = Sum(fit.widths);
        // A narrow table stands in bands side by side, its rows running down one band and on into
        // the next, each band under its own header: a long list takes a few pages, not dozens.
        const qreal bandGap = gap * 3;
        const auto bands = static_cast<std::size_t>(
            std::max(1.0, std::floor((page.width() + bandGap) / (tableWidth + bandGap))));
        const qreal captionRoom = table.caption.empty() ? 0 : captionHeight;
        // The caption and the header stay with the table's first row.
        y = place(captionRoom + fit.headerHeight + fit.rowHeight, page.left(), tableWidth).rect.top();
        if (captionRoom > 0) {
            layout.tableRows.push_back(
                {current, QRectF(page.left(), y, page.width(), captionRoom), t, kCaptionRow});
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
                const qreal x = page.left() + static_cast<qreal>(band) * (tableWidth + bandGap);
                layout.tableRows.push_back(
                    {current, QRectF(x, top, tableWidth, fit.headerHeight), t, kHeaderRow});
                qreal rowTop = top + fit.headerHeight;
                for (std::size_t i = 0; i < inBand && next < rows; ++i, ++next) {
                    layout.tableRows.push_back(
                        {current, QRectF(x, rowTop, tableWidth, fit.rowHeight), t, static_cast<int>(next)});
                    rowTop += fit.rowHeight;
                }
                lowest = std::max(lowest, rowTop);
            }
            y = lowest;
            if (next >= rows) break;
            ++current;
            y = page.top();
        }
        y += gap * 2;
    }
    layout.pages = current + 1;
    return layout;
}

void PaintCell(QPainter& painter, const PrintedCell& cell, const QRectF& rect, const Fonts& fonts, qreal pad,
               qreal slot) {
    painter.drawRoundedRect(rect, pad, pad);
    QRectF inner = rect.adjusted(pad, pad / 2, -pad, -pad / 2);
    const auto line = [&](const std::string& text, const QFont& font, qreal scale) {
        painter.setFont(font);
        const qreal height = QFontMetricsF(font, painter.device()).lineSpacing() * scale;
        painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), height),
                         Qt::AlignLeft | Qt::AlignVCenter, Text(text));
        inner.setTop(inner.top() + height);
    };
    line(cell.title, fonts.cellTitle, 1);
    painter.setFont(fonts.big);
    const QFontMetricsF big(fonts.big, painter.device());
    const QStringList words = Words(cell.big);
    const qreal height = big.lineSpacing() * 1.3;
    for (qsizetype i = 0; i < words.size(); ++i)
        painter.drawText(QRectF(inner.left() + slot * static_cast<qreal>(i), inner.top(), slot, height),
                         Qt::AlignLeft | Qt::AlignVCenter, words[i]);
    inner.setTop(inner.top() + height);
    for (const std::string& text : cell.lines) line(text, fonts.body, 1);
}

void PaintTableRow(QPainter& painter, const PrintedTable& table, const TableFit& fit, const PlacedRow& placed,
                   const Fonts& fonts) {
    if (placed.row == kCaptionRow) {
        painter.setFont(fonts.cellTitle);
        painter.drawText(placed.rect, Qt::AlignLeft | Qt::AlignVCenter, Text(table.caption));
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
            header ? HeaderLines(CellOf(texts, column)) : QStringList{Text(CellOf(texts, column))};
        for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, cell.width());
        painter.drawText(cell, side | (header ? Qt::AlignBottom : Qt::AlignVCenter),
                         lines.join(QLatin1Char('\n')));
        x += fit.widths[column];
    }
    if (header) painter.drawLine(placed.rect.bottomLeft(), placed.rect.bottomRight());
}

}  // namespace

void PaintSheet(const PrintedSheet& sheet, QPagedPaintDevice& device, const LongWork& work) {
    const Fonts fonts;
    QPainter painter(&device);
    // The painter starts at the top left of the room inside the margins.
    const QRectF page(0, 0, device.width(), device.height());
    const Layout layout = LayOut(sheet, fonts, device, page);
    const qreal pad = LineHeight(fonts.body, device) * 0.4;
    for (int p = 0; p < layout.pages; ++p) {
        if (work.StopRequested()) return;
        if (work.ReportDue()) work.Report(p, layout.pages, ProgressText("Stampa", p, layout.pages, "pagine"));
        if (p > 0) device.newPage();
        painter.setPen(Qt::black);
        for (std::size_t i = 0; i < layout.heading.size(); ++i) {
            if (layout.heading[i].page != p) continue;
            painter.setFont(i == 0 ? fonts.title : fonts.body);
            painter.drawText(layout.heading[i].rect, Qt::TextWordWrap,
                             Text(i == 0 ? sheet.title : sheet.heading[i - 1]));
        }
        for (std::size_t i = 0; i < layout.cells.size(); ++i)
            if (layout.cells[i].page == p)
                PaintCell(painter, sheet.cells[i], layout.cells[i].rect, fonts, pad, layout.slot);
        for (const PlacedRow& row : layout.tableRows)
            if (row.page == p)
                PaintTableRow(painter, layout.tables[row.table], layout.tableFits[row.table], row, fonts);
        painter.setFont(fonts.footer);
        painter.drawText(layout.footer, Qt::AlignLeft | Qt::AlignBottom,
                         Text(PageFooter(sheet, p + 1, layout.pages)));
    }
}

namespace {

void PrepareA4(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

}  // namespace

QByteArray SheetPdf(const PrintedSheet& sheet, const LongWork& work) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(Text(sheet.title));
        writer.setCreator(QStringLiteral("Quorvela"));
        writer.setResolution(300);
        PrepareA4(writer);
        PaintSheet(sheet, writer, work);
    }
    return buffer.data();
}

bool SaveSheetPdf(QWidget* parent, const PrintedSheet& sheet, const QString& path) {
    return SavePdf(parent, SheetPdf(sheet), path);
}

bool SavePdf(QWidget* parent, const QByteArray& bytes, const QString& path) {
    return SaveWholeFile(parent, path,
                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                         QStringLiteral("Il PDF non \u00e8 stato salvato"));
}

bool OpenSheetToPrint(QWidget* parent, const PrintedSheet& sheet) {
    return OpenPdfToPrint(parent, SheetPdf(sheet));
}

bool OpenPdfToPrint(QWidget* parent, const QByteArray& bytes) {
    // Kept after the window closes: the viewer may still be reading it.
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("quorvela-stampa-XXXXXX.pdf")));
    file.setAutoRemove(false);
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        dk::ShowMessageBox(
            parent,
            QStringLiteral("Non \u00e8 stato possibile preparare la stampa: %1.").arg(file.errorString()));
        return false;
    }
    file.close();
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file.fileName()))) return true;
    dk::ShowMessageBox(parent,
                       QStringLiteral("Nessun programma di questo computer apre i PDF: con "
                                      "\u00abSalva PDF...\u00bb il foglio si salva e si stampa altrove."));
    return false;
}
