#pragma once

#include "archive/draw_record.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The history in the program's own format: for each draw one line per wheel it has, in the order
// BA CA FI GE MI NA PA RO TO VE RN, each "DD/MM/YYYY", TAB, code, TAB and five numbers separated
// by TABs, ended by a line feed. Bari comes first, so the program's reader numbers the draws as
// given; every line carries the draw's date, since the reader keeps the date of a draw's last line.
std::string WriteHistory(std::span<const DrawRecord> draws);

// The operator's archive checked, grouped into draws and written in the program's format.
struct ConvertedHistory {
    std::vector<DrawRecord> draws;  // draws[k - 1] has index k
    std::string history;            // the bytes of the new storico.txt
    int lineCount = 0;
    int attachedLines = 0;
    std::string error;  // the first fault, in Italian with its line number; empty when none

    bool ok() const { return error.empty(); }
};

ConvertedHistory ConvertOfficialText(std::string_view officialText);

// The draws of an existing storico.txt as the program sees them. The file may hold the program's
// format (read with the program's own reader) or the operator's format (converted as above, so the
// draws keep the indexes the conversion gives them). An empty file has no draws.
struct ExistingHistory {
    enum class Format { Empty, Program, Official };

    Format format = Format::Empty;
    std::vector<DrawRecord> draws;
    std::string error;

    bool ok() const { return error.empty(); }
};

ExistingHistory ReadExistingHistory(std::string_view bytes);
