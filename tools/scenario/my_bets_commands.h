#pragma once

#include <QString>

#include <string>

class CQuorvelaDlg;

// The scenario command of the "Le mie giocate..." window, apart from the runner's own commands.

// "giocate [colpi=N|tutti] [STAKES] [solo-vincenti] [nascoste]": opens the window (or takes the open
// one), types the stakes given as SORT=EUROS into the stake form (the sorts not named are left blank,
// so no stake at all gives every bet its default), sets "Colpi" when given, and ticks "Solo vincenti
// sull'ultima estrazione" and "Mostra nascoste" when named, else clears them.
bool ShowMyBets(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// "giocata-poste LINE [STAKES] [colpi=N|tutti] [nota=TEXT]": in the open window, selects the bet of
// journal line LINE, opens "Poste della giocata...", types the stakes as "giocate" does (none gives
// the bet back to the window's), the colpi when given and the note (the rest of the line after
// "nota=", blank when not given), and clicks "Applica".
bool SetBetStakes(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// "giocata-segna LINE davvero|nascosta|visibile": in the open window, selects the bet of journal line
// LINE and marks it "Giocata davvero", hides it ("Nascondi") or shows it again ("Rendi visibile").
bool MarkBet(CQuorvelaDlg& dialog, const QString& arguments, QString& error);

// The dump's "giocate" member (with its leading comma) while the window is open; empty otherwise.
std::string MyBetsDump(const CQuorvelaDlg& dialog);

// The dump's "winners_notice" member (with its leading comma), the text of the main window's notice
// of the bets that won on the newest draw, while it shows; empty otherwise.
std::string WinnersNoticeDump(const CQuorvelaDlg& dialog);
