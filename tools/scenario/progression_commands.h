#pragma once

#include <QString>

#include <string>

class CQuorvelaDlg;

// The scenario command of the "Progressioni..." window, apart from the runner's own commands.

// "progressione colpi=N guadagno=EURO|PCT% capitale=EURO [prima=EURO] STAKES", as "progressione
// colpi=36 guadagno=10 capitale=500 estratto=1": opens the window (or takes the open one), types
// each setting and each stake into its field as given (the sorts not named are left blank, "prima"
// blank when not named), presses "Calcola" and waits for the plan and its replay;
// "scheda=piano|storico|grafico" shows that page.
bool RunProgression(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// The dump's "progressione" member (with its leading comma) while the window is open; empty
// otherwise. Amounts in cents, chances in parts per million, as the window shows them.
std::string ProgressionDump(const CQuorvelaDlg& dialog);
