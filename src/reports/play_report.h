#pragma once

#include "archive/draw_archive.h"
#include "play/play_run.h"
#include "text/italian_format.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A play's run as "Giocata in euro" shows it and exports it: the summary, and the table of the
// winning draws, whose columns the CSV's header repeats.

inline constexpr std::array<std::string_view, 8> kPlayColumns = {"Colpo", "Concorso", "Data",  "Vincite",
                                                                 "Lordo", "Ritenuta", "Netto", "Saldo"};
using PlayRowTexts = std::array<std::string, kPlayColumns.size()>;
enum PlayColumn : int {
    kPlayColpoColumn,
    kPlayDrawColumn,
    kPlayDateColumn,
    kPlayWhatWonColumn,
    kPlayGrossColumn,
    kPlayTaxColumn
};

// The row of a winning draw: the colpo, the draw's number within its year, its date, what won, the
// draw's gross, tax and net, and the saldo after it. Money grouped by thousands for the screen, or
// not for the CSV. The rows of a run are asked for in order, and `year` keeps the first draw of the
// year last met, so that each row costs the same however long the run.
struct YearOfDraws {
    std::int32_t year = 0;
    std::int32_t firstDraw = 0;  // 0 while no year was met
};
PlayRowTexts PlayRow(const Play& play, const PlayedWin& win, const DrawArchive& archive, int drawCount,
                     Grouping grouping, YearOfDraws& year);

// Every row of a run.
std::vector<PlayRowTexts> PlayRows(const Play& play, const PlayRun& run, const DrawArchive& archive,
                                   int drawCount, Grouping grouping = Grouping::Thousands);

// "Poste: estratto 0,50 €, ambo 1,00 €, 2° estratto 1,00 €, ambetto 1,00 €": every staked sort,
// in the order of kStakeSorts.
std::string StakesLine(const SortStakes& stakes);

// The summary, one line each: the cost of a colpo, the colpi played and from which draw to which,
// spesa, vincite lorde, ritenuta, vincite nette, saldo, the first winning colpo with its date, how
// many colpi won, and how many lacked a played wheel.
std::vector<std::string> PlaySummary(const PlayRun& run, const DrawArchive& archive, int drawCount);

// The CSV of a run, so that a saved file tells what it is: what was played (numbers, wheels, each
// stake, the colpi played and asked, from which draw to which), the winning rows under the header
// Colpo;Concorso;Data;Vincite;Lordo;Ritenuta;Netto;Saldo, then spesa, vincite lorde, ritenuta,
// vincite nette and saldo. Money ungrouped, as spreadsheets read it.
std::string PlayCsv(const Play& play, const PlayRun& run, const DrawArchive& archive, int drawCount);

// The rows alone under their header, as the CSV holds them.
std::string PlayRowsCsv(const std::vector<PlayRowTexts>& rows);
