#include "ui/page_csv.h"

#include "reports/csv_text.h"

#include <QAbstractItemModel>

#include <array>

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

std::string PageCsv(const QString& page, const QString& wheel, const QString& title,
                    const std::vector<const QAbstractItemModel*>& tables) {
    std::string csv(kCsvByteOrderMark);
    AppendCsvRow(csv, std::array<std::string, 2>{"Statistiche", Utf8(page)});
    AppendCsvRow(csv, std::array<std::string, 2>{"Ruota", Utf8(wheel)});
    AppendCsvRow(csv, std::array<std::string, 2>{"Estrazioni", Utf8(title)});
    for (const QAbstractItemModel* table : tables) {
        csv += kCsvLineEnd;
        std::vector<std::string> fields;
        for (int column = 0; column < table->columnCount(); ++column)
            fields.push_back(Utf8(table->headerData(column, Qt::Horizontal)
                                      .toString()
                                      .replace(QLatin1Char('\n'), QLatin1Char(' '))));
        AppendCsvRow(csv, fields);
        for (int row = 0; row < table->rowCount(); ++row) {
            fields.clear();
            for (int column = 0; column < table->columnCount(); ++column)
                fields.push_back(Utf8(table->data(table->index(row, column)).toString()));
            AppendCsvRow(csv, fields);
        }
    }
    return csv;
}
