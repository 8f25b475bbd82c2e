#pragma once

#include "archive/draw_archive.h"
#include "play/play.h"
#include "systems/guarantee_table.h"
#include "systems/system_builder.h"
#include "systems/system_history.h"
#include "systems/system_plays.h"
#include "text/italian_format.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A system as the "Sistemi" window shows it and exports it: the columns as numbers texts, what the
// development proved, the system over the history and its CSV.

// "3.17.42.": a column as a bet's numbers text.
std::string ColumnText(const std::vector<int>& column);

// The columns one a line, each line closed by `lineEnd`.
std::string ColumnsText(const std::vector<std::vector<int>>& columns, std::string_view lineEnd);

// "Integrale" or "Ridotto, ambo se escono 3".
std::string SystemKindText(const SystemRequest& request);
// The same, or for a conditioned system "Sviluppo filtrato, ambo se escono 3".
std::string SystemKindText(const DevelopedSystem& system);

// What the development gives: the columns beside the integral's and the least possible, and the
// proof ("Garanzia verificata su 120 combinazioni", or the numbers it fails on). Empty for a
// refused request, whose error the window shows instead.
std::vector<std::string> SystemSummary(const DevelopedSystem& system);

// What an edited system now guarantees, as the proof found: "Sistema modificato: ambo se escono 3
// garantito, verificato su 120 combinazioni", or "nessuna garanzia" with the numbers it failed on.
std::string EditedSystemText(const DevelopedSystem& system);

// What a colpo of the system costs and what it promises on a played wheel, as GuaranteeLines words
// it: "Costo per colpo: 2,00 € (2 colonne × 1,00 €)", then a line for each count of numbers drawn.
// `plays` are the columns' plays; empty when they are none.
std::vector<std::string> SystemPriceLines(const SystemPlays& plays, const std::vector<GuaranteeRow>& rows);

// The system over the history: the cost of a colpo, the colpi played (of those asked, when fewer),
// spesa, lorde, ritenuta, nette, saldo, the winning colpi and the guarantee's condition met.
// `asked` is 0 for every draw after the one shown.
std::vector<std::string> SystemHistorySummary(const DevelopedSystem& system, const SystemHistory& history,
                                              int asked, const DrawArchive& archive, int drawCount);

// Whether every event of the history paid the promised sort: "Garanzia rispettata in 12 eventi su
// 12", or the defect with the first draw and wheel where no column held it.
// Whether the history found the system short of what its proof promised.
bool GuaranteeBroken(const DevelopedSystem& system, const SystemHistory& history);
std::string GuaranteeKeptText(const DevelopedSystem& system, const SystemHistory& history,
                              const DrawArchive& archive, int drawCount);

inline constexpr std::array<std::string_view, 8> kSystemWinColumns = {
    "Colpo", "Concorso", "Data", "Colonne vincenti", "Lordo", "Ritenuta", "Netto", "Saldo"};
using SystemWinTexts = std::array<std::string, kSystemWinColumns.size()>;

// The winning draws' rows, money grouped for the screen or not for the CSV.
std::vector<SystemWinTexts> SystemWinRows(const SystemHistory& history, const DrawArchive& archive,
                                          int drawCount, Grouping grouping = Grouping::Thousands);

// The report: the system (massa, columns' size, kind, count, wheels, each stake of a column, the
// colpi), the columns, the winning rows under kSystemWinColumns, then the totals. Money ungrouped.
std::string SystemCsv(const DevelopedSystem& system, const Play& column, const SystemHistory& history,
                      int asked, const DrawArchive& archive, int drawCount);
