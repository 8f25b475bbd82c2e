#pragma once

#include <QString>

#include <string>

class CQuorvelaDlg;

// The scenario command of the "Metodi..." window, apart from the runner's own commands.

// "metodo NOME ruota=BA numeri=2 colpi=18 ambo=1 [finestra=90] [seme=7]": opens the window, or
// takes the open one, and fills its fields as a player would. NOME is ritardatari, frequenti,
// fissi or caso; the stakes are estratto=, ambo=, terno=, quaterna=, cinquina= (a sort not given
// stakes nothing); finestra and seme keep the window's defaults when not given.
bool RunMethodCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// The dump's "metodo" member (with its leading comma) while the window is open; empty otherwise.
std::string MethodDump(const CQuorvelaDlg& dialog);
