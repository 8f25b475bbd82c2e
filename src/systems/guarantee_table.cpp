#include "systems/guarantee_table.h"

#include "systems/column_masks.h"
#include "text/italian_format.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t kPartsPerMillion = 1'000'000;

int LeastSort(const SystemRequest& request) { return PromisedGuarantee(request).sort; }

struct DrawnTally {
    std::array<std::int64_t, kSortCount + 1> least{};
    std::array<std::int64_t, kSortCount + 1> total{};
    Cents leastGross = std::numeric_limits<Cents>::max();
};

// Each column's hits among the drawn numbers, given as massa positions.
template <class HitsOf>
void TallyOne(const std::vector<Play>& plays, int columns, HitsOf&& hitsOf, DrawnTally& tally, bool first) {
    std::array<std::int64_t, kSortCount + 2> atLeast{};
    Cents gross = 0;
    for (int c = 0; c < columns; ++c) {
        const int hits = hitsOf(c);
        gross += plays[static_cast<std::size_t>(c)].wheelWinByHits[static_cast<std::size_t>(hits)];
        ++atLeast[static_cast<std::size_t>(hits)];
    }
    for (int s = kSortCount; s >= 1; --s)
        atLeast[static_cast<std::size_t>(s)] += atLeast[static_cast<std::size_t>(s + 1)];
    for (int s = 1; s <= kSortCount; ++s) {
        const auto i = static_cast<std::size_t>(s);
        tally.least[i] = first ? atLeast[i] : std::min(tally.least[i], atLeast[i]);
        tally.total[i] += atLeast[i];
    }
    tally.leastGross = std::min(tally.leastGross, gross);
}

std::vector<int> Positions(const std::vector<int>& massa, const std::vector<int>& column) {
    std::vector<int> positions;
    for (const int number : column)
        positions.push_back(
            static_cast<int>(std::lower_bound(massa.begin(), massa.end(), number) - massa.begin()));
    return positions;
}

// "2,4": a count in millionths to one decimal, rounded half up.
std::string OneDecimal(std::int64_t partsPerMillion) {
    const std::int64_t tenths = RoundHalfUp(partsPerMillion, kPartsPerMillion / 10);
    return GroupedCount(tenths / 10) + "," + std::to_string(tenths % 10);
}

}  // namespace

std::vector<GuaranteeRow> BuildGuaranteeTable(const DevelopedSystem& system, const std::vector<Play>& plays) {
    std::vector<GuaranteeRow> rows;
    const SystemRequest& request = system.request;
    const int n = static_cast<int>(request.massa.size());
    const int columns = static_cast<int>(std::min(system.columns.size(), plays.size()));
    if (columns == 0) return rows;
    std::vector<std::vector<int>> positions;
    for (const auto& column : system.columns) positions.push_back(Positions(request.massa, column));
    for (int j = LeastSort(request); j <= std::min(kNumbersPerWheel, n); ++j) {
        DrawnTally tally;
        std::int64_t ways = 0;
        if (request.kind == SystemKind::Integral) {
            // Every j numbers of the massa meet the integral's columns alike: the first j stand for all.
            ways = 1;
            TallyOne(
                plays, columns,
                [&](int c) {
                    const auto& column = positions[static_cast<std::size_t>(c)];
                    return static_cast<int>(
                        std::count_if(column.begin(), column.end(), [j](int at) { return at < j; }));
                },
                tally, true);
        } else {
            std::vector<ColumnMask> masks;
            for (const auto& column : positions) {
                ColumnMask mask = 0;
                for (const int at : column) mask |= ColumnMask{1} << at;
                masks.push_back(mask);
            }
            ForEachSubsetOf(n, j, [&](ColumnMask drawn) {
                TallyOne(
                    plays, columns, [&](int c) { return Count(masks[static_cast<std::size_t>(c)] & drawn); },
                    tally, ways == 0);
                ++ways;
                return true;
            });
        }
        for (int sort = LeastSort(request); sort <= std::min(j, request.k); ++sort) {
            const auto i = static_cast<std::size_t>(sort);
            rows.push_back({j, sort, tally.least[i], RoundHalfUp(tally.total[i] * kPartsPerMillion, ways),
                            tally.leastGross});
        }
    }
    return rows;
}

std::vector<std::string> GuaranteeLines(const std::vector<GuaranteeRow>& rows) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GuaranteeRow& row = rows[i];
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
