/*
 * Paints a PrintedSheet into an A4 PDF and hands the bytes on to be saved or opened in the
 * system's viewer. LayOut first gives every heading, cell and table row a page and a rectangle,
 * and PaintSheet then walks the pages and draws what was placed on each. Both measure with the
 * same Fonts on the same device, so a text fits the rectangle worked out for it. SheetPdf wraps
 * this in memory; the saving and opening functions work on its bytes, so a PDF made earlier by a
 * background job can go the same way.
 */
#include "ui/print_sheet.h"

#include "dialogkit/controls.h"
#include "dialogkit/message_box.h"
#include "text/progress_text.h"
#include "ui/print_table.h"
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
#include <vector>

namespace {

// Sizes in points: the columns large enough to copy onto a slip at the counter.
constexpr qreal kTitlePoints = 16;
constexpr qreal kBodyPoints = 11;
constexpr qreal kBigPoints = 20;
constexpr qreal kFooterPoints = 9;
constexpr qreal kMarginMm = 15;

QString Text(const std::string& text) { return PrintedText(text); }

QFont Sized(qreal points, bool bold) { return PrintFont(points, bold); }

// The large text's words, each in a slot as wide as the widest, so that numbers stand in columns
// and stay apart however a reader of the PDF joins its glyphs.
QStringList Words(const std::string& text) { return Text(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Two spaces' width is added to the widest word, which keeps neighbours apart. With no words the
// slot is just those two spaces.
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

// Where each piece goes, worked out before painting so that every footer can say how many pages
// there are.
struct Placed {
    // Counted from 0; only the footer's text counts from 1.
    int page = 0;
    QRectF rect;
};

struct Layout {
    std::vector<Placed> heading;  // the title first, then each heading line
    std::vector<Placed> cells;
    TablePlan tables;
    int pages = 1;
    QRectF footer;
    qreal slot = 0;  // of each word of the cells' large texts
};

Layout LayOut(const PrintedSheet& sheet, const Fonts& fonts, QPaintDevice& device, const QRectF& page) {
    Layout layout;
    // Gaps are fractions of a line's height as measured on the device, so the spacing keeps its
    // proportions at another resolution.
    const qreal gap = LineHeight(fonts.body, device) * 0.6;
    const qreal footerHeight = LineHeight(fonts.footer, device) * 1.5;
    // Headings, cells and tables must end above this line; the strip below it belongs to the
    // footer on every page.
    const qreal bottom = page.bottom() - footerHeight;
    layout.footer = QRectF(page.left(), bottom, page.width(), footerHeight);

    qreal y = page.top();
    int current = 0;
    // Moves to a new page when the piece would cross the bottom, but not when it already stands at
    // the top: a piece taller than a page would otherwise leave an empty page and still not fit.
    // It leaves y at the piece's top, and the caller moves y past it.
    const auto place = [&](qreal height, qreal x, qreal width) {
        if (y + height > bottom && y > page.top()) {
            ++current;
            y = page.top();
        }
        return Placed{current, QRectF(x, y, width, height)};
    };
    const auto headingLine = [&](const std::string& text, const QFont& font) {
        // The huge height leaves the wrapping bound by the width alone, so the result is the full
        // height of the wrapped text. PaintSheet must draw with the same font and the same wrap
        // flag, or lines would be cut or overlap.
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
    // Fewer cells across until the longest large text fits. On a page 1000 wide with a gap of 20
    // and 400 needed, three across give (1000 - 40) / 3 = 320, too narrow, and two give 490. One
    // across is kept even when it is still too narrow.
    int across = std::max(1, sheet.across);
    while (across > 1 && (page.width() - gap * (across - 1)) / across < needed) --across;
    const qreal width = (page.width() - gap * (across - 1)) / across;
    // All cells take the height of the one with the most lines, so that the rows line up. The sum
    // must cover what PaintCell uses: title, large text at 1.3 lines, body lines and padding.
    std::size_t lines = 0;
    for (const PrintedCell& cell : sheet.cells) lines = std::max(lines, cell.lines.size());
    const qreal height = LineHeight(fonts.cellTitle, device) + LineHeight(fonts.big, device) * 1.3 +
                         LineHeight(fonts.body, device) * static_cast<qreal>(lines) + gap * 2;
    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        const auto column = static_cast<int>(i % static_cast<std::size_t>(across));
        // Only the first cell of a row asks for room; the others take its page and top, so a row
        // is never split between pages. With two across, cell 2 opens the second row and first
        // moves y past the row above.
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
    // The loop moves y only when a new row opens, so the last row's height is added here.
    if (!sheet.cells.empty()) y += height + gap * 2;

    // PlaceTables goes on from this page and height and moves both forward by reference, so the
    // page count is right only after it returns.
    layout.tables = PlaceTables(sheet.tables, device, page, bottom, gap, current, y);
    layout.pages = current + 1;
    return layout;
}

void PaintCell(QPainter& painter, const PrintedCell& cell, const QRectF& rect, const Fonts& fonts, qreal pad,
               qreal slot) {
    painter.drawRoundedRect(rect, pad, pad);
    QRectF inner = rect.adjusted(pad, pad / 2, -pad, -pad / 2);
    // Draws one line and lowers the top of the room left, so the calls must follow the order from
    // top to bottom.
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

}  // namespace

void PaintSheet(const PrintedSheet& sheet, QPagedPaintDevice& device, const LongWork& work) {
    const Fonts fonts;
    QPainter painter(&device);
    // The painter starts at the top left of the room inside the margins.
    const QRectF page(0, 0, device.width(), device.height());
    // The layout runs to its end before the first look at a stop request.
    const Layout layout = LayOut(sheet, fonts, device, page);
    const qreal pad = LineHeight(fonts.body, device) * 0.4;
    std::size_t cell = 0;
    for (int p = 0; p < layout.pages; ++p) {
        // A stop leaves the remaining pages unpainted, and SheetPdf then returns a PDF with only
        // the pages done before it.
        if (work.StopRequested()) return;
        if (work.ReportDue()) work.Report(p, layout.pages, ProgressText("Stampa", p, layout.pages, "pagine"));
        // The device starts with its first page open; a new page here for page 0 would put a blank
        // one in front.
        if (p > 0) device.newPage();
        painter.setPen(Qt::black);
        // Entry 0 is the title, so entry i holds heading line i - 1.
        for (std::size_t i = 0; i < layout.heading.size(); ++i) {
            if (layout.heading[i].page != p) continue;
            painter.setFont(i == 0 ? fonts.title : fonts.body);
            painter.drawText(layout.heading[i].rect, Qt::TextWordWrap,
                             Text(i == 0 ? sheet.title : sheet.heading[i - 1]));
        }
        // The cells are placed in page order: each page goes on from where the last one stopped, so
        // a system's thousands of pages do not each walk its hundred thousand cells.
        for (; cell < layout.cells.size() && layout.cells[cell].page == p; ++cell)
            PaintCell(painter, sheet.cells[cell], layout.cells[cell].rect, fonts, pad, layout.slot);
        for (const PlacedRow& row : layout.tables.rows)
            if (row.page == p) PaintTableRow(painter, layout.tables, row);
        painter.setFont(fonts.footer);
        painter.drawText(layout.footer, Qt::AlignLeft | Qt::AlignBottom,
                         Text(PageFooter(sheet, p + 1, layout.pages)));
    }
}

namespace {

// With 15 mm margins, A4 leaves 180 by 267 mm, about 2126 by 3153 dots at 300 to the inch.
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
        // Resolution and page layout are set before PaintSheet, which begins painting and reads
        // the device's width and height at once.
        writer.setResolution(300);
        PrepareA4(writer);
        PaintSheet(sheet, writer, work);
    }
    return buffer.data();
}

bool SaveSheetPdf(QWidget* parent, const PrintedSheet& sheet, const QString& path) {
    return SavePdf(parent, SheetPdf(sheet), path);
}

// The view carries the length because a PDF may hold zero bytes; it borrows the bytes only for
// this call.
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
    // The flush is checked too: a full disk may show only when the buffered bytes are really
    // written.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        dk::ShowMessageBox(
            parent,
            QStringLiteral("Non \u00e8 stato possibile preparare la stampa: %1.").arg(file.errorString()));
        return false;
    }
    // Closed before the viewer opens it; the file keeps its name, which fileName() still gives
    // below.
    file.close();
    // True says that the system took the file to open, not that anything was printed.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file.fileName()))) return true;
    dk::ShowMessageBox(parent,
                       QStringLiteral("Nessun programma di questo computer apre i PDF: con "
                                      "\u00abSalva PDF...\u00bb il foglio si salva e si stampa altrove."));
    return false;
}
