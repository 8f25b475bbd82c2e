#pragma once

#include <QString>

#include <string>

class CQuorvelaDlg;

// The scenario command of the "Le mie giocate..." window, apart from the runner's own commands.

// "giocate [colpi=N|tutti] [STAKES] [solo-vincenti]": opens the window (or takes the open one),
// types the stakes given as SORT=EUROS into the stake form (the sorts not named are left blank, so
// no stake at all gives every bet its default), sets "Colpi" when given, and ticks "Solo vincenti
// sull'ultima estrazione" when named, else clears it.
bool ShowMyBets(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// The dump's "giocate" member (with its leading comma) while the window is open; empty otherwise.
std::string MyBetsDump(const CQuorvelaDlg& dialog);
