#pragma once

#include <QString>

#include <string>

class CQuorvelaDlg;

// The scenario commands of the "Statistiche..." window, apart from the runner's own commands.

// "stats CODE": opens the window, or switches the open one, to the wheel with that code (BA ... RN).
bool OpenStatistics(CQuorvelaDlg& dialog, const QString& code, QString& error);

// "stats-pick N": double-clicks the row of number N in the "Numeri" table.
bool PickStatisticsNumber(CQuorvelaDlg& dialog, const QString& number, QString& error);

// The dump's "stats" member (with its leading comma) while the window is open; empty otherwise.
std::string StatisticsDump(const CQuorvelaDlg& dialog);
