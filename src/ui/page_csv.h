#pragma once

#include "reports/printed_sheet.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QAbstractItemModel;

// A page of "Statistiche..." as the window shows it: the page, the wheel, the title with its
// stretch, the page's lines of figures and of chance, then each of its tables, the texts as
// displayed (decimal commas), the rows in the order on the screen. "Salva CSV..." and "Stampa..."
// both read it.
struct ShownPage {
    QString page;
    QString wheel;
    QString title;
    QStringList notes;
    std::vector<PrintedTable> tables;
};

// A table of the page as its view shows it, under `caption`.
PrintedTable ShownTable(const QAbstractItemModel& model, const QString& caption);

// The page as a CSV for an Italian spreadsheet, with the conventions of every report: first the
// page, the wheel and the stretch, then each table, its header and its rows.
std::string PageCsv(const ShownPage& page);

// The page as it is printed: its name, the wheel and the stretch at the head, then its lines and
// its tables; each page's footer names the page and the wheel.
PrintedSheet PageSheet(const ShownPage& page);
