#pragma once

#include <QString>

#include <string>
#include <vector>

class QAbstractItemModel;

// A page of "Statistiche..." as a CSV for an Italian spreadsheet, with the conventions of every
// report: first the page, the wheel and the stretch, then each table of the page as shown, its
// header and its rows in the order on the screen, the texts as displayed (decimal commas).
std::string PageCsv(const QString& page, const QString& wheel, const QString& title,
                    const std::vector<const QAbstractItemModel*>& tables);
