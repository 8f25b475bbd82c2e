#pragma once

#include "archive/draw_archive.h"
#include "bets/win_evaluation.h"

#include <string>

// The report of "Vincite" as a CSV text that a spreadsheet set to Italian opens as it is: UTF-8
// with a byte-order mark, fields separated by ';', decimal commas, CR LF line ends. After the
// header comes one row per report line, in the same order and with the same balance:
//   Concorso   the draw's number within its year, as the main window shows it
//   Data       its date, 25/04/2019
//   Dopo       how many draws after the one shown, as "dopo N estrazioni" says it
//   Categoria  the name of the best count (ESTRATTO, AMBO...)
//   Ruote      the wheels with a hit, blank-separated
//   Vincita    what the draw paid, 0,00 when it did not win
//   Saldo      the running balance after it
std::string ReportCsv(const DrawArchive& archive, int drawCount, const BetEvaluation& evaluation);
