#pragma once

#include <QString>

#include <string>

class CQuorvelaDlg;

// The scenario command of the "Giocata in euro..." window, apart from the runner's own commands.

// "giocata STAKES COLPI", as "giocata ambo=1 terno=0,5 colpi=18" or "colpi=tutti": opens the window
// (or takes the open one), types each stake into its field as given (the sorts not named are left
// blank) and types "Colpi" as given ("tutte" still reads as "tutti"); "scheda=grafico" or "scheda=vincenti"
// shows that page of the window.
bool PlayInEuro(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// The dump's "giocata" member (with its leading comma) while the window is open; empty otherwise.
std::string EuroPlayDump(const CQuorvelaDlg& dialog);
