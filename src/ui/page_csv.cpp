/*
 * Turns the texts a table view displays into the two forms a statistics page leaves the window in.
 * ShownTable copies a model's cells as UTF-8 into a PrintedTable, and tables gathered in a
 * ShownPage go either to PageCsv or to PageSheet. Captions and notes reach only the printed sheet;
 * the CSV carries headers and rows.
 */
#include "ui/page_csv.h"

#include "reports/csv_text.h"

#include <QAbstractItemModel>

#include <array>

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

PrintedTable ShownTable(const QAbstractItemModel& model, const QString& caption) {
    PrintedTable table;
    table.caption = Utf8(caption);
    for (int column = 0; column < model.columnCount(); ++column)
        table.header.push_back(Utf8(model.headerData(column, Qt::Horizontal).toString()));
    for (int row = 0; row < model.rowCount(); ++row) {
        // The reference holds only until the next emplace_back, which may move the rows, so each
        // row is filled before another is added.
        std::vector<std::string>& cells = table.rows.emplace_back();
        for (int column = 0; column < model.columnCount(); ++column)
            cells.push_back(Utf8(model.data(model.index(row, column)).toString()));
    }
    return table;
}

std::string PageCsv(const ShownPage& page) {
    std::string csv(kCsvByteOrderMark);
    AppendCsvRow(csv, std::array<std::string, 2>{"Statistiche", Utf8(page.page)});
    AppendCsvRow(csv, std::array<std::string, 2>{"Ruota", Utf8(page.wheel)});
    AppendCsvRow(csv, std::array<std::string, 2>{"Estrazioni", Utf8(page.title)});
    for (const PrintedTable& table : page.tables) {
        csv += kCsvLineEnd;
        std::vector<std::string> header;
        // A header broken over two lines on the screen, as "Colpi\nmax", becomes "Colpi max",
        // keeping the CSV header on one line.
        for (const std::string& text : table.header)
            header.push_back(Utf8(QString::fromStdString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        AppendCsvRow(csv, header);
        for (const std::vector<std::string>& row : table.rows) AppendCsvRow(csv, row);
    }
    return csv;
}

PrintedSheet PageSheet(const ShownPage& page) {
    PrintedSheet sheet;
    sheet.title = Utf8(QStringLiteral("Statistiche: ") + page.page);
    sheet.heading = {Utf8(QStringLiteral("Ruota: ") + page.wheel),
                     Utf8(QStringLiteral("Estrazioni: ") + page.title)};
    for (const QString& note : page.notes)
        if (!note.isEmpty()) sheet.heading.push_back(Utf8(note));
    sheet.tables = page.tables;
    sheet.footer = Utf8(page.page + QStringLiteral(", ") + page.wheel);
    return sheet;
}
