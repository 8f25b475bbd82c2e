#pragma once

#include "play/play.h"
#include "systems/system_builder.h"

#include <cstdint>
#include <string>
#include <vector>

// What the system promises in wins: for j massa numbers drawn on one played wheel, over every way
// those j can fall among the massa, the least and the average count of columns winning each sort,
// and the least gross win the stakes bring.
struct GuaranteeRow {
    int drawn = 0;  // j
    int sort = 0;
    std::int64_t leastColumns = 0;
    std::int64_t averageColumnsPpm = 0;  // millionths of a column, rounded half up
    Cents leastGross = 0;                // the whole draw's least gross win, the same on each row of j

    friend bool operator==(const GuaranteeRow&, const GuaranteeRow&) = default;
};

// Rows for j from the guaranteed sort (ambo for an integral) to 5, and on each the sorts from that
// one to j; `plays` are the columns' plays in order.
std::vector<GuaranteeRow> BuildGuaranteeTable(const DevelopedSystem& system, const std::vector<Play>& plays);

// "se escono 3 numeri: ambo in almeno 1 colonna (in media 2,4 colonne); vincita lorda minima
// 62,50 €", one line per j.
std::vector<std::string> GuaranteeLines(const std::vector<GuaranteeRow>& rows);
