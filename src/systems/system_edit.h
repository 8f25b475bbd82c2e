#pragma once

#include "systems/system_builder.h"
#include "systems/system_request.h"
#include "work/long_work.h"

#include <string>
#include <string_view>
#include <vector>

// A system edited by hand: a number of the massa replaced in every column, a column taken out, a
// column the player types, or the columns read back from the file "Salva colonne..." writes. An edit
// only gives the columns and what they are to be proven for; ProveSystem proves them again, so the
// window never shows a guarantee that the new columns do not hold.
//
// A number a typed or loaded column holds outside the massa joins the massa: the massa is what the
// columns are played on, and the proof then says whether the guarantee reaches that number too.
// Only the whole integral of its massa stays an integral; any other edit of one asks the proof of
// what the integral promised, ambo se escono 2, as of a reduced system.
// A conditioned system edited keeps its conditions: the window proves the new columns for the same
// use (ProveConditioned), whether or not they meet the conditions themselves.
struct SystemEdit {
    SystemRequest request;
    std::vector<std::vector<int>> columns;  // each ascending, in the system's order
    std::string error;                      // why the edit is refused: the system stays as it was
};

// `from`, a number of the massa, becomes `to` (1 to 90, not in the massa) in the massa and in every
// column; the massa and each column stay ascending.
SystemEdit ReplaceNumber(const DevelopedSystem& system, int from, int to);

// Takes out column `shown`, counted from 1 as the window lists them.
SystemEdit RemoveColumn(const DevelopedSystem& system, int shown);

// Adds `column` (distinct numbers, as ReadTypedNumbers gives them) after the others: k numbers, not a
// column the system has already.
SystemEdit AddColumn(const DevelopedSystem& system, const std::vector<int>& column);

// The columns of a file "Salva colonne..." wrote, one a line ("3.17.42."), either line end; blank
// lines are passed over. The massa is the numbers the columns hold and k their size; `asked` gives
// the kind and the guarantee. The first line that is not a column of the file's kind refuses the
// whole file: "Riga 4: ...". A stopped reading answers with no columns and no error.
SystemEdit ColumnsFromText(std::string_view text, const SystemRequest& asked, const LongWork& work = {});
