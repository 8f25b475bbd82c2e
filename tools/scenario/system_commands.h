#pragma once

#include <QString>

#include <string>

class CQuorvelaDlg;
class SystemsWindow;

// The scenario command of the "Sistemi..." window, apart from the runner's own commands.

// "sistema massa=1.2.3.4.5.6.7. colonne=3 (integrale | garanzia=ambo su=2) [ruote=BA.NA.] [STAKES]
// [colpi=N|tutti] [condizioni=pari:1-3,somma:100-250 [uso=filtro|garanzia]]": opens the window (or
// takes the open one), fills its fields as given (the massa and the wheels as the bet's texts;
// without ruote= the wheels stay as they are; without condizioni= the field is emptied), presses
// "Sviluppa", types the stakes of a column as "giocata" does, and presses "Verifica storica".
bool RunSystemCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// "sistema-pdf FILE": "Salva PDF..." of the open window, to FILE in the working folder.
bool RunSystemPdfCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// The open "Sistemi" window and, in `path`, the file the arguments name in the working folder; null
// with the scenario's error when either is missing.
SystemsWindow* WindowAndFile(CQuorvelaDlg& dialog, const char* command, const QString& arguments,
                             QString& path, QString& error);

// The dump's "sistema" member (with its leading comma) while the window is open; empty otherwise.
std::string SystemDump(const CQuorvelaDlg& dialog);
