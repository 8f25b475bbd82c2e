#pragma once

#include <QString>

class CQuorvelaDlg;

// The scenario commands of the edits of "Sistemi..." and of its "Migliora", on the open window.

// "sistema-modifica sostituisci=5>77 | togli=3 | aggiungi=1.2.3.4.5" (one edit a line): fills the edit's
// fields, presses its button and waits for the proof. A refused edit is no error: the window's
// message says why, and the dump shows it.
bool RunSystemEditCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// "sistema-colonne FILE": "Salva colonne..." of the open window, to FILE in the working folder.
bool RunSystemSaveColumnsCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// "sistema-carica FILE": "Carica colonne..." of FILE in the working folder, proven as the fields ask.
bool RunSystemLoadCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// "sistema-migliora [secondi=N]": presses "Migliora" and waits for it to end, or presses "Annulla"
// after N seconds if it still runs.
bool RunSystemImproveCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error);
