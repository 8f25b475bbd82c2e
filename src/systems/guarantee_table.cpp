/*
 * Counts how many columns of a system win when some numbers of its massa are drawn, prices those
 * counts at the stakes and words the result as text. For a reduced system, each way the drawn
 * numbers can fall goes through Tally, which keeps the least and the total per sort, and ways with
 * equal hit counts are gathered into one pattern. Pricing reads the patterns without walking the
 * subsets again, so one count serves any stakes on the same system. The text relies on the rows of
 * one j standing next to each other, as pricing leaves them.
 */
#include "systems/guarantee_table.h"

#include "systems/column_masks.h"
#include "text/italian_format.h"
#include "text/progress_text.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace {

constexpr std::int64_t kPartsPerMillion = 1'000'000;

int LeastSort(const SystemRequest& request) { return PromisedGuarantee(request).sort; }

using HitCounts = std::array<std::int64_t, kNumbersPerWheel + 1>;

// Equal hashes do no harm: the map still compares the whole arrays, so two different patterns
// never merge.
struct HitCountsHash {
    std::size_t operator()(const HitCounts& counts) const {
        std::uint64_t hash = 0xCBF2'9CE4'8422'2325ULL;
        for (const std::int64_t count : counts)
            hash = (hash ^ static_cast<std::uint64_t>(count)) * 0x100'0000'01B3ULL;
        return static_cast<std::size_t>(hash);
    }
};

// One more way the j can fall, with `columns` the columns it gives each count of hits.
void Tally(DrawnCounts& drawn, const HitCounts& columns, std::int64_t ways) {
    // Summing from the highest sort down turns exact hits into "that many or more": 4 columns with
    // one hit, 3 with two and 1 with three give 1 for sort 3, 4 for sort 2 and 8 for sort 1.
    std::int64_t atLeast = 0;
    for (int sort = kNumbersPerWheel; sort >= 1; --sort) {
        const auto s = static_cast<std::size_t>(sort);
        atLeast += columns[s];
        // While no way is counted, the zero in leastColumns is a blank and not a minimum, so the
        // first way is taken as it is. For this test to hold, ways may grow only after the loop.
        drawn.leastColumns[s] = drawn.ways == 0 ? atLeast : std::min(drawn.leastColumns[s], atLeast);
        drawn.totalColumns[s] += atLeast * ways;
    }
    drawn.ways += ways;
}

// "2,4": a count in millionths to one decimal, rounded half up.
std::string OneDecimal(std::int64_t partsPerMillion) {
    // 2,350,000 millionths round to 24 tenths, written "2,4".
    const std::int64_t tenths = RoundHalfUp(partsPerMillion, kPartsPerMillion / 10);
    return GroupedCount(tenths / 10) + "," + std::to_string(tenths % 10);
}

// Each column as bits of the massa's positions.
std::vector<ColumnMask> MassaMasks(const SystemRequest& request,
                                   const std::vector<std::vector<int>>& columns) {
    // The binary search needs the massa in ascending order and holding every number of the
    // columns. In a massa of 3, 8 and 20, the column 3, 20 becomes bits 0 and 2.
    std::vector<ColumnMask> masks;
    masks.reserve(columns.size());
    for (const auto& column : columns) {
        ColumnMask mask = 0;
        for (const int number : column)
            mask |= ColumnMask{1} << (std::lower_bound(request.massa.begin(), request.massa.end(), number) -
                                      request.massa.begin());
        masks.push_back(mask);
    }
    return masks;
}

}  // namespace

GuaranteeCounts CountGuaranteeHits(const DevelopedSystem& system, const LongWork& work) {
    GuaranteeCounts counts;
    const SystemRequest& request = system.request;
    const int n = static_cast<int>(request.massa.size());
    const int k = request.k;
    if (system.columns.empty()) return counts;
    const int lastDrawn = std::min(kNumbersPerWheel, n);
    if (request.kind == SystemKind::Integral) {
        // Every j numbers of the massa meet the integral's columns alike.
        for (int j = LeastSort(request); j <= lastDrawn; ++j) {
            DrawnCounts& drawn = counts.drawn.emplace_back();
            drawn.drawn = j;
            HitCounts columns{};
            // With n = 6, k = 5 and j = 2, C(2, 2) C(4, 3) = 4 columns have two hits and C(2, 1)
            // C(4, 4) = 2 have one, which makes up all 6.
            for (int h = 0; h <= std::min(j, k); ++h)
                columns[static_cast<std::size_t>(h)] = Combinations(j, h) * Combinations(n - j, k - h);
            // One way stands for all C(n, j), so ways stays 1 here and the average equals the
            // least.
            Tally(drawn, columns, 1);
            drawn.patterns.push_back({columns, 1});
        }
        return counts;
    }
    const std::vector<ColumnMask> masks = MassaMasks(request, system.columns);
    std::int64_t total = 0;
    for (int j = LeastSort(request); j <= lastDrawn; ++j) total += Combinations(n, j);
    std::int64_t done = 0;
    // A stop ends the walk of this j and keeps the next from starting; the entry already added
    // stays, partly counted.
    for (int j = LeastSort(request); j <= lastDrawn && !counts.stopped; ++j) {
        DrawnCounts& drawn = counts.drawn.emplace_back();
        drawn.drawn = j;
        std::unordered_map<HitCounts, std::int64_t, HitCountsHash> patterns;
        WithFastBitCount([&]() QUORVELA_COUNTING_LAMBDA {
            ForEachSubsetOf(n, j, [&](ColumnMask subset) QUORVELA_COUNTING_LAMBDA {
                if (work.StopRequested()) {
                    counts.stopped = true;
                    return false;
                }
                if (work.ReportDue())
                    work.Report(done, total, ProgressText("Garanzie", done, total, "combinazioni"));
                ++done;
                HitCounts columns{};
                // The subset has j numbers, at most kNumbersPerWheel, so the hits always fit the
                // array.
                for (const ColumnMask mask : masks) ++columns[static_cast<std::size_t>(Count(mask & subset))];
                Tally(drawn, columns, 1);
                ++patterns[columns];
                return true;
            });
        });
        // The map gives its patterns in no set order, which pricing can ignore because it only
        // takes their minimum.
        for (const auto& [columns, ways] : patterns) drawn.patterns.push_back({columns, ways});
    }
    return counts;
}

std::vector<GuaranteeRow> PriceGuaranteeTable(const DevelopedSystem& system, const GuaranteeCounts& counts,
                                              const SystemPlays& plays) {
    std::vector<GuaranteeRow> rows;
    if (counts.stopped || plays.empty()) return rows;
    const SystemRequest& request = system.request;
    for (const DrawnCounts& drawn : counts.drawn) {
        // Every column has k numbers and the same stakes: one column's win by its hits prices them all.
        Cents leastGross = std::numeric_limits<Cents>::max();
        // The least win needs whole patterns, not leastColumns: the way with the fewest winning
        // columns may pay more than another if its hits are of a higher sort.
        for (const HitPattern& pattern : drawn.patterns) {
            Cents gross = 0;
            for (std::size_t h = 0; h < pattern.columns.size(); ++h)
                gross += pattern.columns[h] * plays.play.wheelWinByHits[h];
            leastGross = std::min(leastGross, gross);
        }
        // A column of k numbers cannot have more than k hits, so higher sorts get no row.
        for (int sort = LeastSort(request); sort <= std::min(drawn.drawn, request.k); ++sort) {
            const auto s = static_cast<std::size_t>(sort);
            // Scaling comes before the division to keep the fraction: 24 columns over 10 ways give
            // 2,400,000.
            rows.push_back({drawn.drawn, sort, drawn.leastColumns[s],
                            RoundHalfUp(drawn.totalColumns[s] * kPartsPerMillion, drawn.ways), leastGross});
        }
    }
    return rows;
}

std::vector<GuaranteeRow> BuildGuaranteeTable(const DevelopedSystem& system, const SystemPlays& plays,
                                              const LongWork& work) {
    // Pricing would return no rows anyway; asking here spares the long count.
    if (plays.empty()) return {};
    return PriceGuaranteeTable(system, CountGuaranteeHits(system, work), plays);
}

std::vector<std::string> GuaranteeLines(const std::vector<GuaranteeRow>& rows) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GuaranteeRow& row = rows[i];
        // The first row of each j opens a new line, so lines is never empty when its last element
        // is taken below.
        const bool firstOfJ = i == 0 || rows[i - 1].drawn != row.drawn;
        if (firstOfJ) lines.push_back("se escono " + std::to_string(row.drawn) + " numeri: ");
        std::string& line = lines.back();
        if (!firstOfJ) line += "; ";
        // The counts are of columns (a column of three drawn wins three ambi), the win is in euros.
        line += SortName(row.sort) + " in almeno " + CountOf(row.leastColumns, "colonna", "colonne") +
                " (in media " + OneDecimal(row.averageColumnsPpm) + " colonne)";
        const bool lastOfJ = i + 1 == rows.size() || rows[i + 1].drawn != row.drawn;
        if (lastOfJ) line += "; vincita lorda minima " + ItalianMoney(row.leastGross) + " \xE2\x82\xAC";
    }
    return lines;
}
