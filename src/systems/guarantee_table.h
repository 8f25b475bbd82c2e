#pragma once

#include "play/play.h"
#include "systems/system_builder.h"
#include "systems/system_plays.h"
#include "work/long_work.h"

#include <array>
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

// How the columns meet the j drawn numbers, whatever the stakes: the counts of columns with 0 to 5
// hits, and in how many of the ways the j can fall they come out so.
struct HitPattern {
    std::array<std::int64_t, kNumbersPerWheel + 1> columns{};
    std::int64_t ways = 0;
};

struct DrawnCounts {
    int drawn = 0;          // j
    std::int64_t ways = 0;  // C(n, j)
    // By sort: the least count of columns with that many hits or more, and its total over the ways.
    std::array<std::int64_t, kNumbersPerWheel + 1> leastColumns{};
    std::array<std::int64_t, kNumbersPerWheel + 1> totalColumns{};
    std::vector<HitPattern> patterns;  // distinct
};

struct GuaranteeCounts {
    std::vector<DrawnCounts> drawn;  // j from the guaranteed sort (ambo for an integral) to 5
    bool stopped = false;            // by `work`: the counts are not whole, and not to be priced
};

// Worked out once per system, the long part of the table: the integral's in closed form (with j
// drawn, C(j, h) C(n - j, k - h) columns have h hits), a reduced system's over every j-subset of its
// massa, reporting "Garanzie: 312.000 combinazioni su 658.008".
GuaranteeCounts CountGuaranteeHits(const DevelopedSystem& system, const LongWork& work = {});

// The rows for the stakes of `plays`: a stake change reprices only the distinct patterns.
std::vector<GuaranteeRow> PriceGuaranteeTable(const DevelopedSystem& system, const GuaranteeCounts& counts,
                                              const SystemPlays& plays);

// Both at once. Rows for j from the guaranteed sort to 5, and on each the sorts from that one to j;
// none when stopped by `work`.
std::vector<GuaranteeRow> BuildGuaranteeTable(const DevelopedSystem& system, const SystemPlays& plays,
                                              const LongWork& work = {});

// "se escono 3 numeri: ambo in almeno 1 colonna (in media 2,4 colonne); vincita lorda minima
// 62,50 €", one line per j.
std::vector<std::string> GuaranteeLines(const std::vector<GuaranteeRow>& rows);
