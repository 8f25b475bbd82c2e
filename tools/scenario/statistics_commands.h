#pragma once

#include <QString>

#include <string>

class CQuorvelaDlg;

// The scenario commands of the "Statistiche..." window, apart from the runner's own commands.

// "stats CODE [posizione=N]": opens the window, or switches the open one, to the wheel with that
// code (BA ... RN, TT for Tutte), on the numbers' page or, with posizione=N, on the positions' page
// at the N-th estratto.
bool OpenStatistics(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// "stats-gruppo [NUMBERS]": opens the window, or takes the open one, on the page "Gruppo" with those
// numbers typed in its field (left empty, the bet's numbers).
bool OpenGroupStatistics(CQuorvelaDlg& dialog, const QString& numbers, QString& error);

// "stats-pick N": double-clicks the row of number N in the "Numeri" table.
bool PickStatisticsNumber(CQuorvelaDlg& dialog, const QString& number, QString& error);

// The dump's "stats" member (with its leading comma) while the window is open; empty otherwise.
std::string StatisticsDump(const CQuorvelaDlg& dialog);
